#pragma once

namespace Velmora::Core {

// Which content update a returning player's save or run predates, for the prompts that tell them.
enum class BetaInformationLevel { None = 0, BeforeBigUpdate = 1, BeforeBrenvale = 2 };

}  // namespace Velmora::Core
