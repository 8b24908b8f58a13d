#pragma once

namespace Velmora {

// The kind of build: the full game, the demo, or the beta.
enum class PlayMode { Normal = 0, Demo = 1, Beta = 2 };

}  // namespace Velmora
