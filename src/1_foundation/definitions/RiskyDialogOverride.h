#pragma once

namespace Velmora {

// A debug override of risky dialog choices.
enum class RiskyDialogOverride { Normal = 0, AlwaysWin = 1, AlwaysFail = 2 };

}  // namespace Velmora
