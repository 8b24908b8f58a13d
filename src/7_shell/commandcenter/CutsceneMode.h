#pragma once

#include "1_foundation/core/SceneName.h"
#include "4_game/root/ICutsceneReturn.h"
#include "7_shell/commandcenter/IHubMode.h"

#include <functional>

namespace Velmora::CommandCenter {

class CommandCenterController;

// The hub's cutscene mode: a story cutscene's scene loads beside the hub behind the root's
// transition, the hub's in-game controls are switched off under it and on again when it is quit,
// and the run comes back to the system view with the dialog that follows (ICutsceneReturn,
// registered with the root scene while the hub lives).
class CutsceneMode final : public IHubMode, public Root::ICutsceneReturn {
public:
    using Callback = std::function<void()>;

    explicit CutsceneMode(CommandCenterController& _hub) : hub(_hub) {}
    CutsceneMode(const CutsceneMode&) = delete;
    CutsceneMode& operator=(const CutsceneMode&) = delete;

    // --- Mode
    // Records `_scene` as the main screen and launches it; `_onLaunched` runs once it covers the hub.
    void Launch(SceneName _scene, Callback _onLaunched);
    // A cutscene is entered with its scene (Launch): entered without one it is reported and nothing changes.
    void Enter(Callback _onShown) override;
    // Quits the cutscene and gives the in-game controls back, then continues.
    void Hide(Callback _continuation) override;

    // --- Back from the cutscene
    void ReturnToSystemViewFromCutscene() override;
    void ForceSystemViewDialogEnd() override;

private:
    void DeactivateInGameControls();
    void ActivateInGameControls();

    CommandCenterController& hub;
};

}  // namespace Velmora::CommandCenter
