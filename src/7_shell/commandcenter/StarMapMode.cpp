/*
 * Opens and closes the star map for the hub and answers the calls the map makes back to it.
 * Entering runs as a chain of callbacks: the previous mode hides, the glass darkens, the map
 * shows, and only then is input enabled. The chain's links share the hub's mode switch, which
 * holds the one-shot subscriptions to the map's shown and hidden events. The later methods mostly
 * forward to the hub, its view or a singleton, apart from the story dialog that can play over the
 * map.
 */
#include "7_shell/commandcenter/StarMapMode.h"

#include "6_screens/events/view/DialogScreen.h"

#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterModeSwitch.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/events/StoryDialogStarter.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/profile/StoryProgression.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "6_screens/navigation/view/NavigationControllerBehaviour.h"
#include "6_screens/space/IStellarSystem.h"

namespace Velmora::CommandCenter {

namespace {

// Looked up afresh at each use and may be null, so Show and Hide both test it.
Navigation::NavigationControllerBehaviour* StarMap() {
    return Navigation::NavigationControllerBehaviour::Instance();
}

bool Confined() {
    return Root::RootScene::GameInConfinedMode();
}

void ReportMissing() {
    Engine::PlatformLog::Assert("Unable to find needed controllers");
}

}  // namespace

StarMapMode::StarMapMode(CommandCenterController& _hub) : hub(_hub) {}

StarMapMode::~StarMapMode() = default;

// --- Mode

void StarMapMode::Enter(Callback _onShown) {
    if (GameState::IsInScene(SceneName::Navigation)) {
        Engine::PlatformLog::Assert("Main scene should not be Navigation");
        return;
    }
    // Read before the scene is set to Navigation, because HidePrevious needs the scene being left.
    const SceneName previous = GameState::MainScene();
    GameState::SetCurrentScene(SceneName::Navigation);
    // The steps below may run after the hub is gone, so they hold this handle and stop when it
    // yields null.
    Engine::ObjectHandle<CommandCenterController> self(hub);
    // Sector loading is finished before the caller hears that the map is shown. A named callback,
    // since both the darkening step and the direct paths hand it to Show.
    const Callback end = [self, onShown = std::move(_onShown)] {
        if (CommandCenterController* owner = self.Get()) owner->Modes().FinishSectorLoading();
        if (onShown) onShown();
    };
    hub.PlayerHudDockVisibility(false);
    hub.Modes().HidePrevious(previous, [self, end] {
        CommandCenterController* owner = self.Get();
        if (owner == nullptr) return;
        CommandCenterView* view = owner->View();
        // Without a view there is no glass to darken, so the map is shown directly.
        if (view == nullptr) {
            owner->GetStarMapMode().Show(end);
            return;
        }
        view->Show(true);
        // The glass darkens; broken, it never answers, so the map opens at once.
        const bool broken = view->State() == GlassState::broken;
        view->DarkenCommandCenter([self, end] {
            if (CommandCenterController* darkened = self.Get()) darkened->GetStarMapMode().Show(end);
        });
        if (broken) owner->GetStarMapMode().Show(end);
    });
    hub.RefreshToggleStarMap();
}

// Input goes off first. The continuation runs once the map reports itself hidden, or at once when
// there is no map or the game is confined; it is called untested, so it must not be empty.
void StarMapMode::Hide(Callback _continuation) {
    CommandCenterModeSwitch& modes = hub.Modes();
    modes.DisableInput();
    Navigation::NavigationControllerBehaviour* map = StarMap();
    if (map == nullptr || Confined()) {
        ReportMissing();
        _continuation();
        return;
    }
    modes.screenHidden = map->OnNavigationHidden.Subscribe([this, callback = std::move(_continuation)] {
        // Dropped before the callback runs: if that starts another switch which stores a new
        // subscription here, a later reset would cancel it.
        hub.Modes().screenHidden.Reset();
        if (CommandCenterView* view = hub.View()) {
            view->SetHolopodCameraState(false);
            view->SetBridgeVisible(true);
        }
        callback();
    });
    map->HideNavigation();
}

void StarMapMode::Show(Callback _callback) {
    Navigation::NavigationControllerBehaviour* map = StarMap();
    // With no map the shown event can't come, so the callback and the input are released here;
    // otherwise the switch would wait forever.
    if (map == nullptr) {
        ReportMissing();
        _callback();
        hub.Modes().EnableInput();
        return;
    }
    if (CommandCenterView* view = hub.View()) {
        view->SetHolopodCameraState(true);
        view->RefreshAnomalyIndicator(false);
        // The map draws its own space over the darkened bridge.
        view->SetBridgeVisible(false);
    }
    hub.PlayerHudToCommandCenterMode();
    // Subscribed before ShowNavigation, so an event raised during that call is still caught. The
    // callback finishes the loading, then input returns, then the tutorials are tried.
    hub.Modes().screenShown = map->OnNavigationShown.Subscribe([this, callback = std::move(_callback)] {
        hub.Modes().screenShown.Reset();
        callback();
        hub.Modes().EnableInput();
        const SaveState* profile = GameState::CurrentSaveState();
        if (profile != nullptr && !profile->StoryProgression().IsInStoryPremises() && !Confined()) {
            for (const char* key : {"navigation_all", "navigation_legend", "navigation_alert"})
                TutorialController::TryStartTutorial(key, 0.0f, false);
        }
    });
    map->ShowNavigation();
}

void StarMapMode::Release() {
    // Ends the wait for a story dialog over the map; its completion callback is then not called.
    mapStoryCompleted.Reset();
}

// --- Star-map host

void StarMapMode::SetSystemViewMode(Callback _onShown) {
    hub.Modes().SwitchTo(HubMode::SystemView, std::move(_onShown));
}

void StarMapMode::SetNavigationMode() {
    hub.Modes().SwitchTo(HubMode::StarMap);
}

void StarMapMode::LightenCommandCenter(Callback _onDone) {
    hub.LightenCommandCenter(std::move(_onDone));
}

void StarMapMode::MoveIntoInterstice() {
    if (Space::IStellarSystem* system = Space::IStellarSystem::Get()) system->MoveIntoInterstice();
}

void StarMapMode::MoveFromInterstice() {
    if (Space::IStellarSystem* system = Space::IStellarSystem::Get()) system->MoveFromInterstice();
}

// No dialog controller counts as no dialog.
bool StarMapMode::HasDialogActiveOrPending() const {
    const Dialogs::DialogChoiceController* dialog = hub.DialogController();
    return dialog != nullptr && (dialog->DialogIsActive() || dialog->DialogIsPending());
}

// True means a dialog has started and `_onCompleted` will follow its last part. On false the
// callback is discarded uncalled, so the caller must carry on itself.
bool StarMapMode::TryStartingStoryDialog(Callback _onCompleted) {
    // A story event that may start on the star map (the arrival in the first sector) plays over it;
    // the map goes on once its last dialog completes.
    SaveState* profile = GameState::CurrentSaveState();
    Dialogs::DialogChoiceController* dialog = hub.DialogController();
    if (profile == nullptr || dialog == nullptr) return false;
    // A dialog whose outcome panel is still up (the map opened over it) goes on once the panel is
    // acknowledged: its story started again here would take that acknowledgement as its own.
    if (dialog->WaitingForDeferred() && hub.IsOutcomeAwaited()) return false;
    if (mapStoryDialog == nullptr) mapStoryDialog = std::make_unique<Dialogs::StoryDialogStarter>(*dialog);
    if (!profile->StoryProgression().TryStartingStoryDialog(*mapStoryDialog)) return false;
    // The map's systems reach down to the dialog's hint row: it stands in the bottom bar meanwhile.
    if (Dialogs::DialogScreen* screen = hub.dialogScreen.Get()) screen->SetHintsAtTheFoot(true);
    // Subscribed after the story progression, so the event has ended when the map goes on.
    mapStoryCompleted = dialog->OnDialogCompletedEvent().Subscribe([this, done = std::move(_onCompleted)] {
        const Dialogs::DialogChoiceController* current = hub.DialogController();
        // A next id means the story continues. In a chain of three dialogs, the first two
        // completions return here and the third restores the hints and calls `done`.
        if (current != nullptr && !current->NextDialogId().empty()) return;
        mapStoryCompleted.Reset();
        if (Dialogs::DialogScreen* screen = hub.dialogScreen.Get()) screen->SetHintsAtTheFoot(false);
        if (done) done();
    });
    return true;
}

void StarMapMode::RefreshStarMapButton() {
    hub.RefreshToggleStarMap();
}

bool StarMapMode::IsStarMapButtonActive() const {
    return hub.IsToggleStarMapButtonActive();
}

void StarMapMode::LockStarMap(const void* _lock) {
    hub.LockStarMap(_lock);
}

void StarMapMode::UnlockStarMap(const void* _lock) {
    hub.UnlockStarMap(_lock);
}

void StarMapMode::RefreshPlayerBattleshipStateUIAndResources() {
    hub.RefreshPlayerBattleshipStateUIAndResources();
}

void StarMapMode::RefreshOfficerHoverActivation() {
    if (BridgeCrew* crew = BridgeCrew::Instance()) crew->RefreshOfficerHoverActivation();
}

// Without a view this reads as not blocked, and the setter below drops its value.
bool StarMapMode::RefuelBlockedByPropagation() const {
    const CommandCenterView* view = hub.View();
    return view != nullptr && view->RefuelBlockedByPropagation();
}

void StarMapMode::SetRefuelBlockedByPropagation(bool _blocked) {
    if (CommandCenterView* view = hub.View()) view->SetRefuelBlockedByPropagation(_blocked);
}

bool StarMapMode::IsInGameMenuOpen() const {
    return Root::RootScene::MenuIsOpen();
}

}  // namespace Velmora::CommandCenter
