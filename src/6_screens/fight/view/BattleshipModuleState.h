#pragma once

namespace Velmora::Fight {

// The state of one hull module of a battleship's top view. Only Intact and Damaged are set by the
// module's operations; Destroyed is kept for the rigs that mark a module as gone for good.
enum class BattleshipModuleState { Intact = 0, Damaged = 1, Destroyed = 2 };

}  // namespace Velmora::Fight
