/*
 * Brings the system view onto the bridge, takes it off again, and answers the system view's
 * requests by passing them on to the hub. Entering is a chain of callbacks: the scene is recorded,
 * the previous screen hides, the glass clears, and then Show starts the system view's UI. Hide and
 * Show each finish on an event of the system view, through a subscription kept in the hub's mode
 * switch. Requests that need the command centre's view or the crew do nothing, or return null or
 * false, while that object is absent.
 */
#include "7_shell/commandcenter/SystemViewMode.h"

#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterInfoPanels.h"
#include "7_shell/commandcenter/CommandCenterModeSwitch.h"
#include "7_shell/commandcenter/CommandCenterView.h"
#include "7_shell/commandcenter/ToggleStarMap.h"

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "6_screens/events/view/DialogScreen.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/infopanels/AuxiliarySystemsListUI.h"

namespace Velmora::CommandCenter {

namespace {

Exploration::SystemViewController* SystemView() {
    return Exploration::SystemViewController::Instance();
}

bool Confined() {
    return Root::RootScene::GameInConfinedMode();
}

void ReportMissing() {
    Engine::PlatformLog::Assert("Unable to find needed controllers");
}

}  // namespace

// --- Mode

void SystemViewMode::Enter(Callback _onShown) {
    // Read before the scene is set below, so that it still names the screen being left.
    const SceneName recorded = GameState::MainScene();
    GameState::SetCurrentScene(SceneName::Exploration);
    // Already in the system view, the screen recorded before is hidden again.
    const SceneName previous = recorded == SceneName::Exploration ? GameState::PreviousMainScene() : recorded;
    bool instant = true;
    if (previous == SceneName::Navigation) Root::RootScene::TriggerEvent("explorationEnter");
    if (previous == SceneName::Fight) instant = false;
    // The steps below may run after this call has returned, so they hold a handle instead of a
    // bare pointer. If the controller is gone by then, the chain stops and the caller's callback
    // is not run.
    Engine::ObjectHandle<CommandCenterController> self(hub);
    // Wraps a callback that may be empty, because Show calls what it is given unchecked.
    const Callback end = [callback = std::move(_onShown)] {
        if (callback) callback();
    };
    hub.Modes().HidePrevious(previous, [self, end, instant] {
        CommandCenterController* controller = self.Get();
        if (controller == nullptr) return;
        // The last part of the entry, which needs the glass out of the way. It looks the
        // controller up again, since the lightening can outlast it.
        const auto onClear = [self, end] {
            CommandCenterController* owner = self.Get();
            if (owner == nullptr) return;
            owner->PlayerHudToCommandCenterMode();
            if (CommandCenterInfoPanels* panels =
                    owner->View() != nullptr ? owner->View()->BridgeInfoPanels() : nullptr)
                panels->SetInCCmode();
            // In confined mode a missing system view is accepted: the entry ends here without the
            // report from Show, the caller's callback or the end of the sector loading.
            if (Confined() && SystemView() == nullptr) return;
            owner->GetSystemViewMode().Show(end);
            owner->Modes().FinishSectorLoading();
        };
        CommandCenterView* view = controller->View();
        // With no view there is no glass to clear, so the entry goes straight to its last part.
        if (view == nullptr) {
            onClear();
            return;
        }
        view->SetHolopodCameraState(true);
        view->Show(instant);
        // Taken before the lightening starts, so the choice below rests on the glass as it was
        // found. Broken glass has the last part run directly instead of waiting for the
        // lightening.
        const bool broken = view->State() == GlassState::broken;
        view->LightenCommandCenter(onClear);
        if (broken) onClear();
    });
    // Follows as soon as HidePrevious returns, which need not be after the steps handed to it have
    // run.
    hub.RefreshToggleStarMap();
}

// Turns input off first, then waits for the system view to report itself hidden before continuing.
// The continuation must not be empty, as both paths call it unchecked. Without a system view it
// runs at once, so the mode switch is not left waiting, and input stays off as far as this method
// is concerned.
void SystemViewMode::Hide(Callback _continuation) {
    CommandCenterModeSwitch& modes = hub.Modes();
    modes.DisableInput();
    Exploration::SystemViewController* systemView = SystemView();
    if (systemView == nullptr) {
        ReportMissing();
        _continuation();
        return;
    }
    // Subscribed before HideSystemUI is called, so that an event raised during that call is not
    // missed.
    modes.screenHidden =
        systemView->OnSystemViewHidden.Subscribe([this, callback = std::move(_continuation)] {
            hub.Modes().screenHidden.Reset();
            // Undoes the holopod camera state that Enter turned on.
            if (CommandCenterView* view = hub.View()) view->SetHolopodCameraState(false);
            // The scene is checked when the hidden event arrives, not when Hide starts. It
            // therefore counts on the next mode having recorded its scene before hiding this one,
            // the order Enter follows too.
            if (!GameState::IsInScene(SceneName::Expedition)) {
                if (Exploration::SystemViewController* view = SystemView()) view->ReturnToNavigationFSM();
            }
            callback();
        });
    systemView->SetNavigationPoiButtonsDisplayed(false);
    systemView->HideSystemUI(false);
}

// The callback runs before input is turned on, with or without a system view, so the caller's step
// is done before this method lets the player act.
void SystemViewMode::Show(Callback _callback) {
    Exploration::SystemViewController* systemView = SystemView();
    if (systemView == nullptr) {
        ReportMissing();
        _callback();
        hub.Modes().EnableInput();
        return;
    }
    // The subscription is in place before ShowSystemUI, in case the event comes during that call,
    // and it resets itself so that a later showing does not run this callback again.
    hub.Modes().screenShown =
        systemView->OnSystemViewShown.Subscribe([this, callback = std::move(_callback)] {
            hub.Modes().screenShown.Reset();
            callback();
            hub.Modes().EnableInput();
        });
    systemView->ShowSystemUI();
}

// --- System-view host

void SystemViewMode::SetSystemViewMode(Callback _onShown) {
    // Goes through the hub's switch instead of calling Enter directly, so the request takes the
    // same route as the other modes.
    hub.Modes().SwitchTo(HubMode::SystemView, std::move(_onShown));
}

void SystemViewMode::SetNavigationMode() {
    hub.Modes().SwitchTo(HubMode::StarMap);
}

void SystemViewMode::SetExpeditionMode(Callback _callback) {
    hub.Modes().SwitchTo(HubMode::Expedition, std::move(_callback));
}

void SystemViewMode::RefreshPlayerBattleshipStateUIAndResources() {
    hub.RefreshPlayerBattleshipStateUIAndResources();
}

void SystemViewMode::RefreshToggleStarMap() {
    hub.RefreshToggleStarMap();
}

bool SystemViewMode::IsToggleStarMapButtonActive() const {
    return hub.IsToggleStarMapButtonActive();
}

void SystemViewMode::ActivateOfficerHoverPanel() {
    if (BridgeCrew* crew = BridgeCrew::Instance()) crew->ActivateOfficerHoverPanel();
}

void SystemViewMode::RefreshOfficerHoverActivation() {
    if (BridgeCrew* crew = BridgeCrew::Instance()) crew->RefreshOfficerHoverActivation();
}

void SystemViewMode::DarkenCommandCenter() {
    hub.DarkenCommandCenter();
}

void SystemViewMode::LightenCommandCenter() {
    hub.LightenCommandCenter();
}

void SystemViewMode::TryResetMusicAtMove() {
    hub.Music().TryResetMusicAtMove();
}

Exploration::AnomalyIndicator* SystemViewMode::Anomaly() {
    CommandCenterView* view = hub.View();
    return view != nullptr ? view->Anomaly() : nullptr;
}

void SystemViewMode::RefreshAnomalyIndicator(bool _shown) {
    if (CommandCenterView* view = hub.View()) view->RefreshAnomalyIndicator(_shown);
}

void SystemViewMode::OnTransitingBetweenPOI() {
    if (CommandCenterView* view = hub.View()) view->OnTransitingBetweenPOI();
}

void SystemViewMode::TryShowRefuellingElements() {
    if (CommandCenterView* view = hub.View()) view->TryShowRefuellingElements();
}

void SystemViewMode::HideRefuellingElements() {
    if (CommandCenterView* view = hub.View()) view->HideRefuellingElements();
}

void SystemViewMode::StopStarMapGlowing() {
    CommandCenterView* view = hub.View();
    if (ToggleStarMap* toggle = view != nullptr ? view->StarMapToggle() : nullptr) toggle->StopGlowing();
}

void SystemViewMode::PlayEventDialog(const std::string& _eventId,
                                     std::shared_ptr<Tools::SeededRandomizer> _randomizer) {
    // With no dialog screen the event is dropped, and the caller is not told.
    if (Dialogs::DialogScreen* screen = hub.dialogScreen.Get())
        screen->PlayEvent(_eventId, std::move(_randomizer));
}

void SystemViewMode::ToggleUpgradeView(Callback _onClosed) {
    // Without a view the closing callback is dropped, not called, so a caller can't rely on it to
    // carry on.
    if (CommandCenterView* view = hub.View()) view->ToggleUpgradeView(std::move(_onClosed));
}

void SystemViewMode::HideUpgradeView() {
    if (CommandCenterView* view = hub.View()) view->HideUpgradeView();
}

bool SystemViewMode::IsAuxiliarySystemsListOpen() const {
    const CommandCenterView* view = hub.View();
    const InfoPanels::AuxiliarySystemsListUI* list =
        view != nullptr ? view->AuxiliarySystemsListUI() : nullptr;
    // A missing view or list counts as closed.
    return list != nullptr && list->IsOpen();
}

bool SystemViewMode::IsOutcomeAwaited() const {
    return hub.IsOutcomeAwaited();
}

}  // namespace Velmora::CommandCenter
