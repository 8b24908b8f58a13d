#pragma once

namespace Velmora {

// What the reloading screen does after the root event "restart": nothing, keep the prepared run
// and go on playing it, end the run and start a new one, or end the run and return to the menu.
enum class ReloadingStrategy { None = 0, ContinueGame = 1, RestartGame = 2, ReturnToMenu = 3 };

}  // namespace Velmora
