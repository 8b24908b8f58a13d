#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Root {

// The reloading screen, shown on the root event "restart": on its first frame it carries out the
// game state's reloading strategy. Unless the run goes on (ContinueGame) the current run ends with
// the stored game-over type; RestartGame then starts a new run; both continue and restart send
// "restartGame", ReturnToMenu sends "returnToMenu", None does nothing.
class ReloadingScreenController : public Engine::ComponentOf<ReloadingScreenController> {
public:
    // A new run with the root's RunSeedConfig seed (random when -1 or without one).
    static void StartNewRun();
    static void Register();

protected:
    void Start() override;
};

}  // namespace Velmora::Root
