/*
 * Takes the hub into a story cutscene run by the root scene and back out of it. Launch and Hide
 * hand the loading and quitting to the root, and in its callback switch the in-game controls
 * before calling their own caller's continuation. ReturnToSystemViewFromCutscene then sets the
 * system up again, switches the hub to the system view and starts the dialog waiting in the run
 * state, or ends the dialog there. The callbacks hold the hub by handle and do nothing to it once
 * it is gone.
 */
#include "7_shell/commandcenter/CutsceneMode.h"

#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterModeSwitch.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/events/DialogChoiceController.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "4_game/root/RootScene.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/space/StellarSystemController.h"

#include <string>

namespace Velmora::CommandCenter {

namespace {

bool InConfinedMode() {
    return Root::RootScene::GameInConfinedMode();
}

}  // namespace

// --- Mode

void CutsceneMode::Launch(SceneName _scene, Callback _onLaunched) {
    // Recorded before the confined check, so the current scene changes even where no cutscene can
    // be launched; `_onLaunched` is not run in that case.
    GameState::SetCurrentScene(_scene);
    // Alone, without a root scene, there is no cutscene to show.
    if (InConfinedMode()) return;
    Engine::ObjectHandle<CommandCenterController> self(hub);
    Root::RootScene::LaunchCutscene(_scene, [self, callback = std::move(_onLaunched)] {
        // The mode is reached through the hub's handle rather than `this`, because the callback
        // may run after the hub is destroyed. The caller's callback runs either way.
        if (CommandCenterController* owner = self.Get()) owner->GetCutsceneMode().DeactivateInGameControls();
        if (callback) callback();
    });
}

void CutsceneMode::Enter(Callback _onShown) {
    (void)_onShown;
    Engine::PlatformLog::Assert("A cutscene is entered with its scene");
}

void CutsceneMode::Hide(Callback _continuation) {
    if (InConfinedMode()) {
        // The continuation still runs, so the caller's flow goes on without a cutscene to quit.
        // Without a continuation nothing is reported.
        if (_continuation) {
            Engine::PlatformLog::Assert("game in confined mode, can’t handle cutscenes");
            _continuation();
        }
        return;
    }
    Engine::ObjectHandle<CommandCenterController> self(hub);
    Root::RootScene::QuitCutscene(false, [self, callback = std::move(_continuation)] {
        if (CommandCenterController* owner = self.Get()) owner->GetCutsceneMode().ActivateInGameControls();
        if (callback) callback();
    });
}

void CutsceneMode::DeactivateInGameControls() {
    if (Exploration::SystemViewController* systemView = Exploration::SystemViewController::Instance())
        systemView->HideSystemUI(false);
    if (CommandCenterView* view = hub.View()) {
        view->Hide();
        view->HidePlayerBattleshipStateUI();
        // The cutscene covers the bridge: its canvas is switched off until the cutscene is quit.
        view->SetBridgeVisible(false);
    }
}

void CutsceneMode::ActivateInGameControls() {
    if (CommandCenterView* view = hub.View()) {
        view->Show(true);
        view->SetBridgeVisible(true);
    }
    // Stands outside the view check, so it runs even when the hub has no view.
    hub.RefreshPlayerBattleshipStateUIAndResources();
}

// --- Back from the cutscene

void CutsceneMode::ReturnToSystemViewFromCutscene() {
    // Done before the switch, so the system view is entered with the system already set up.
    if (Space::StellarSystemController* system = Space::StellarSystemController::Instance())
        system->InitSystemFromCurrentSystem(true);
    Engine::ObjectHandle<CommandCenterController> self(hub);
    hub.Modes().SwitchTo(HubMode::SystemView, [self] {
        CommandCenterController* owner = self.Get();
        if (owner == nullptr) return;
        RunState* run = GameState::CurrentRunState();
        Dialogs::DialogChoiceController* dialog = owner->DialogController();
        if (run != nullptr && !run->NextCutsceneDialogId.empty() && dialog != nullptr) {
            // Copied before it is cleared, as clearing would empty the id about to be used. It is
            // cleared before the start, so the same dialog does not start again on the next return
            // and an id set by the new dialog is not wiped.
            const std::string next = run->NextCutsceneDialogId;
            run->NextCutsceneDialogId.clear();
            dialog->StartWithDialogId(next);
            return;
        }
        // Reached with no run, no waiting id or no dialog controller.
        owner->GetCutsceneMode().ForceSystemViewDialogEnd();
    });
}

void CutsceneMode::ForceSystemViewDialogEnd() {
    if (Exploration::SystemViewController* systemView = Exploration::SystemViewController::Instance())
        systemView->ForceDialogEnd();
}

}  // namespace Velmora::CommandCenter
