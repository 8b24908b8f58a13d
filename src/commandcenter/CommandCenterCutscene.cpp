// The command centre around a story cutscene: the cutscene's scene is loaded beside the hub behind
// the root's transition, the hub's in-game controls are switched off under it and on again when the
// cutscene is quit, and the run comes back to the system view with the dialog that follows.
#include "commandcenter/CommandCenterController.h"

#include "commandcenter/CommandCenterView.h"

#include "core/gamestate/GameState.h"
#include "core/gamestate/RunState.h"
#include "core/root/RootScene.h"
#include "engine/PlatformLog.h"
#include "events/DialogChoiceController.h"
#include "exploration/view/SystemViewController.h"
#include "space/StellarSystemController.h"

#include <string>

namespace Velmora::CommandCenter {

namespace {

bool InConfinedMode() {
    return Root::RootScene::GameInConfinedMode();
}

}  // namespace

void CommandCenterController::SetCutsceneMode(SceneName _scene, Callback _callback) {
    GameState::SetCurrentScene(_scene);
    // Alone, without a root scene, there is no cutscene to show.
    if (InConfinedMode()) return;
    Engine::ObjectHandle<CommandCenterController> self(*this);
    Root::RootScene::LaunchCutscene(_scene, [self, callback = std::move(_callback)] {
        if (CommandCenterController* hub = self.Get()) hub->DeactivateInGameControls();
        if (callback) callback();
    });
}

void CommandCenterController::HideCutScene(Callback _callback) {
    if (InConfinedMode()) {
        if (_callback) {
            Engine::PlatformLog::Assert("game in confined mode, can’t handle cutscenes");
            _callback();
        }
        return;
    }
    Engine::ObjectHandle<CommandCenterController> self(*this);
    Root::RootScene::QuitCutscene(false, [self, callback = std::move(_callback)] {
        if (CommandCenterController* hub = self.Get()) hub->ActivateInGameControls();
        if (callback) callback();
    });
}

void CommandCenterController::DeactivateInGameControls() {
    if (Exploration::SystemViewController* systemView = Exploration::SystemViewController::Instance())
        systemView->HideSystemUI(false);
    if (CommandCenterView* view = View()) {
        view->Hide();
        view->HidePlayerBattleshipStateUI();
        // The cutscene covers the bridge: its canvas is switched off until the cutscene is quit.
        view->SetBridgeVisible(false);
    }
}

void CommandCenterController::ActivateInGameControls() {
    if (CommandCenterView* view = View()) {
        view->Show(true);
        view->SetBridgeVisible(true);
    }
    RefreshPlayerBattleshipStateUIAndResources();
}

void CommandCenterController::ReturnToSystemViewFromCutscene() {
    if (Space::StellarSystemController* system = Space::StellarSystemController::Instance())
        system->InitSystemFromCurrentSystem(true);
    Engine::ObjectHandle<CommandCenterController> self(*this);
    SetSystemViewMode([self] {
        CommandCenterController* hub = self.Get();
        if (hub == nullptr) return;
        RunState* run = GameState::CurrentRunState();
        Dialogs::DialogChoiceController* dialog = hub->DialogController();
        if (run != nullptr && !run->NextCutsceneDialogId.empty() && dialog != nullptr) {
            const std::string next = run->NextCutsceneDialogId;
            run->NextCutsceneDialogId.clear();
            dialog->StartWithDialogId(next);
            return;
        }
        hub->ForceSystemViewDialogEnd();
    });
}

void CommandCenterController::ForceSystemViewDialogEnd() {
    if (Exploration::SystemViewController* systemView = Exploration::SystemViewController::Instance())
        systemView->ForceDialogEnd();
}

}  // namespace Velmora::CommandCenter
