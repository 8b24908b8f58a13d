/*
 * Passes each request to change mode on to the hub's object for that mode, and gives those objects
 * the steps they share: hiding the previous screen, blocking input and ending the loading screen.
 * Which mode is active is not stored here but derived from the main screen in the game state. A
 * subscription made at construction watches that screen; once it is cleared, new switches are
 * refused and the loading screen is left alone. Release has to run when the hub goes, to drop the
 * subscriptions and any input block still held.
 */
#include "7_shell/commandcenter/CommandCenterModeSwitch.h"

#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterView.h"
#include "7_shell/commandcenter/IHubMode.h"

#include "1_foundation/core/SceneNameExtensions.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/ui/InputManager.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "4_game/root/RootScene.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

#include <string>

namespace Velmora::CommandCenter {

namespace {

// A cutscene scene has to be listed here to count as one: ModeOf finds no mode for an unlisted
// scene, and HidePrevious then reports it instead of hiding it through the cutscene mode.
bool IsCutscene(SceneName _scene) {
    switch (_scene) {
        case SceneName::CS100_Vidiza:
        case SceneName::CS002_Jail:
        case SceneName::CS004_Master_Node_Terminal:
        case SceneName::CS004_Master_Node_Terminal_part_2:
        case SceneName::CS005_Dedirir_Cryoprison:
        case SceneName::CS003_Awakening_Scene:
            return true;
        default:
            return false;
    }
}

}  // namespace

CommandCenterModeSwitch::CommandCenterModeSwitch(CommandCenterController& _hub) : hub(_hub) {
    // The way out of a run clears the main screen under its black screen, while the hub's screens
    // still play on until the next screen replaces them: a star map jump landing then would take
    // the hub back into the system view, over the way out.
    mainSceneCleared =
        GameState::OnMainSceneChanged().Subscribe([this](SceneName _previous, SceneName _current) {
            // Both ends of the change matter: Navigation to none marks the run as left, while none
            // to Navigation, the first screen of a run, does not. Nothing sets the flag back, so
            // it holds for the life of this object.
            if (_current == SceneName::none && _previous != SceneName::none) runLeft = true;
        });
}

void CommandCenterModeSwitch::SwitchTo(HubMode _mode, Callback _onShown) {
    // A refused request drops its callback without running it, so a caller cannot rely on
    // `_onShown` to finish its own work.
    if (runLeft) return;
    Mode(_mode).Enter(std::move(_onShown));
}

void CommandCenterModeSwitch::SwitchToCutscene(SceneName _scene, Callback _onLaunched) {
    if (runLeft) return;
    hub.GetCutsceneMode().Launch(_scene, std::move(_onLaunched));
}

std::optional<HubMode> CommandCenterModeSwitch::ModeOf(SceneName _scene) {
    switch (_scene) {
        case SceneName::Navigation:
            return HubMode::StarMap;
        case SceneName::Exploration:
            return HubMode::SystemView;
        case SceneName::Fight:
            return HubMode::Fight;
        case SceneName::Expedition:
            return HubMode::Expedition;
        default:
            break;
    }
    if (IsCutscene(_scene)) return HubMode::Cutscene;
    return std::nullopt;
}

std::optional<HubMode> CommandCenterModeSwitch::ActiveMode() const {
    return ModeOf(GameState::MainScene());
}

// Cutscene leaves the switch for the shared return at the end, so a reference comes back on every
// path.
IHubMode& CommandCenterModeSwitch::Mode(HubMode _mode) const {
    switch (_mode) {
        case HubMode::StarMap:
            return hub.GetStarMapMode();
        case HubMode::SystemView:
            return hub.GetSystemViewMode();
        case HubMode::Fight:
            return hub.GetFightMode();
        case HubMode::Expedition:
            return hub.GetExpeditionMode();
        case HubMode::Cutscene:
            break;
    }
    return hub.GetCutsceneMode();
}

void CommandCenterModeSwitch::HidePrevious(SceneName _previous, Callback _continuation) {
    // The popup belongs to no single mode, so it is closed here, before the cases below split,
    // even when there is no screen to hide.
    if (CommandCenterView* view = hub.View()) {
        if (InfoPanels::UnitInfoPopupUI* popup = view->UnitInfoPopupUI()) popup->Hide(0.0f);
    }
    // These two have no mode to hide them. Without this early return RunCustomization would fall
    // through to the report below. The continuation runs inside this call.
    if (_previous == SceneName::none || _previous == SceneName::RunCustomization) {
        _continuation();
        return;
    }
    if (const std::optional<HubMode> mode = ModeOf(_previous)) {
        Mode(*mode).Hide(std::move(_continuation));
        return;
    }
    Engine::PlatformLog::Assert("Unandheld hiding of scene " +
                                std::string(SceneNameExtensions::ToString(_previous)));
    // Continuing after the report keeps the switch from stalling halfway with input still blocked.
    _continuation();
}

void CommandCenterModeSwitch::DisableInput() {
    // A flag, not a count: after two calls to DisableInput, one EnableInput clears it and hides
    // the overlay.
    inputBlocked = true;
    if (Engine::GameObject* overlay = hub.blockingOverlay.Get()) overlay->SetActive(true);
    UI::InputManager::DisableInputs();
}

void CommandCenterModeSwitch::EnableInput() {
    inputBlocked = false;
    if (Engine::GameObject* overlay = hub.blockingOverlay.Get()) overlay->SetActive(false);
    UI::InputManager::EnableInputs();
}

void CommandCenterModeSwitch::FinishSectorLoading() {
    // A mode that finishes opening once the run is being left (the game menu's way back to the
    // main menu clears the main screen) must not take down the loading screen of what comes next.
    if (runLeft || GameState::MainScene() == SceneName::none) return;
    if (Root::RootScene::GameInConfinedMode()) return;
    // Without a current run the loading screen is finished as for sector 1.
    const RunState* run = GameState::CurrentRunState();
    Root::RootScene::FinishLoading(run != nullptr ? run->SectorNumber() : 1,
                                   GameState::CurrentChapterNumber(), {});
}

void CommandCenterModeSwitch::Release() {
    mainSceneCleared.Reset();
    screenShown.Reset();
    screenHidden.Reset();
    // Input is given back only if this switch blocked it, so a block set elsewhere is not lifted
    // by the hub going away.
    if (inputBlocked) EnableInput();
}

}  // namespace Velmora::CommandCenter
