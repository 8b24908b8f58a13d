/*
 * Takes the hub into a story cutscene and back out. Launch and Hide ask the root scene to load or
 * quit the cutscene, and their continuations switch the hub's controls off and on before running
 * the caller's callback. ReturnToSystemViewFromCutscene then rebuilds the system and starts the
 * waiting dialog, if there is one. Continuations reach this mode through a handle to the
 * controller, because the controller may be gone by then.
 */
#include "commandcenter/CutsceneMode.h"

#include "commandcenter/CommandCenterController.h"
#include "commandcenter/CommandCenterModeSwitch.h"
#include "commandcenter/CommandCenterView.h"

#include "core/gamestate/GameState.h"
#include "core/gamestate/RunState.h"
#include "core/root/RootScene.h"
#include "engine/ObjectHandle.h"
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

// --- Mode

void CutsceneMode::Launch(SceneName _scene, Callback _onLaunched) {
    // Set ahead of the confined check, so the current scene changes even when no cutscene is
    // loaded. In that case _onLaunched is not called.
    GameState::SetCurrentScene(_scene);
    // Alone, without a root scene, there is no cutscene to show.
    if (InConfinedMode()) return;
    Engine::ObjectHandle<CommandCenterController> self(hub);
    Root::RootScene::LaunchCutscene(_scene, [self, callback = std::move(_onLaunched)] {
        if (CommandCenterController* owner = self.Get()) owner->GetCutsceneMode().DeactivateInGameControls();
        if (callback) callback();
    });
}

// A scene name is needed and this signature has none, so the call just logs an assert and drops
// the callback. Launch is the way in.
void CutsceneMode::Enter(Callback _onShown) {
    (void)_onShown;
    Engine::PlatformLog::Assert("A cutscene is entered with its scene");
}

// In confined mode the continuation still runs, so the flow that follows is not held up.
void CutsceneMode::Hide(Callback _continuation) {
    if (InConfinedMode()) {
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

// Counterpart of ActivateInGameControls: the view and bridge hidden here are shown again there.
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
    hub.RefreshPlayerBattleshipStateUIAndResources();
}

// --- Back from the cutscene

void CutsceneMode::ReturnToSystemViewFromCutscene() {
    // The system is set up before the switch, so the system view opens on current data.
    if (Space::StellarSystemController* system = Space::StellarSystemController::Instance())
        system->InitSystemFromCurrentSystem(true);
    Engine::ObjectHandle<CommandCenterController> self(hub);
    hub.Modes().SwitchTo(HubMode::SystemView, [self] {
        CommandCenterController* owner = self.Get();
        if (owner == nullptr) return;
        RunState* run = GameState::CurrentRunState();
        Dialogs::DialogChoiceController* dialog = owner->DialogController();
        if (run != nullptr && !run->NextCutsceneDialogId.empty() && dialog != nullptr) {
            // Copied before the clear, which would empty it, and cleared before the start, so an
            // id set while the dialog starts is kept. Without a dialog controller the id stays in
            // the run and the dialog end is forced instead.
            const std::string next = run->NextCutsceneDialogId;
            run->NextCutsceneDialogId.clear();
            dialog->StartWithDialogId(next);
            return;
        }
        owner->GetCutsceneMode().ForceSystemViewDialogEnd();
    });
}

void CutsceneMode::ForceSystemViewDialogEnd() {
    if (Exploration::SystemViewController* systemView = Exploration::SystemViewController::Instance())
        systemView->ForceDialogEnd();
}

}  // namespace Velmora::CommandCenter
