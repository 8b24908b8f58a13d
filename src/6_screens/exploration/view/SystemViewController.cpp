/*
 * Decides which panels of the system view are visible and carries a point's event from its dialog
 * to its end. Setters for acting, the map and dropping store their flag and, if it changed, run
 * RefreshSystemView, which works out visibility again from the flags, the navigation context, the
 * dialog and the saved state. Init comes first, because it stores the flow handle that later calls
 * report to; without one those reports are skipped. An event goes from StartOrResumeEventDialog
 * through OnDialogCompletedCb and FinalizeDialog to the flow's EndingEvent, and EndEventDialog
 * then closes it on the point.
 */
#include "6_screens/exploration/view/SystemViewController.h"

#include "6_screens/exploration/view/ISystemViewHost.h"
#include "6_screens/exploration/view/SystemPOIVis.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/ui/CinemaMode.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/events/StoryDialogStarter.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/navigation/PotentialThreatStatus.h"
#include "2_rules/navigation/SystemType.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/profile/IStoryDialogController.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/profile/StoryProgression.h"
#include "4_game/diagnostics/AnalyticsHelper.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "4_game/root/RootScene.h"

namespace Velmora::Exploration {

namespace {

// Returned by reference so that Instance, ResetInstance, OnDestroy and the destructor all write
// the same pointer. It only caches the component and does not own it.
SystemViewController*& Slot() {
    static SystemViewController* instance = nullptr;
    return instance;
}

// The context is tested before Get(), so callers receive null when there is none and have to
// handle it.
Navigation::POI* CurrentPoi() {
    return Navigation::NavigationContext::HasContext() ? Navigation::NavigationContext::Get().CurrentPOI()
                                                       : nullptr;
}

Navigation::NavigationSystem* CurrentSystem() {
    return Navigation::NavigationContext::HasContext() ? Navigation::NavigationContext::Get().CurrentSystem()
                                                       : nullptr;
}

// A missing group counts as hidden, and so does one still on its way out. With no allUIGroup,
// UIHidden() is therefore true and the card, refuel panel and upgrade button stay hidden.
bool Hidden(const UI::UIGroupManager* _group) {
    return _group == nullptr || _group->IsHiddenOrHidding();
}

// Acts only when the wanted state differs from the present one, so repeated refreshes do not
// restart an animation. A group that is on its way out counts as hidden and is shown again when
// _shown is true.
void ShowGroup(UI::UIGroupManager* _group, bool _shown) {
    if (_group == nullptr) return;
    const bool hidden = _group->IsHiddenOrHidding();
    if (_shown && hidden) _group->Show(-1.0f);
    if (!_shown && !hidden) _group->Hide(0.0f);
}

}  // namespace

// The dialog controller as the story progression starts its dialogs on it.
SystemViewController::SystemViewController() = default;

// Only the base is copied. The members take their defaults, so the panel handles have to be handed
// over again and no subscription of the source is shared.
SystemViewController::SystemViewController(const SystemViewController& _other) : ComponentOf(_other) {}

// Defined here because the unique_ptr to StoryDialogStarter needs the complete type, which the
// header only declares. The slot is cleared only by the instance it names, so destroying a copy
// leaves the cached one in place.
SystemViewController::~SystemViewController() {
    if (Slot() == this) Slot() = nullptr;
}

// The first call searches the scene and the result is kept. A failed search leaves the slot null,
// so the next call searches again.
SystemViewController* SystemViewController::Instance() {
    if (Slot() == nullptr) Slot() = Engine::SceneManager::FindFirstActive<SystemViewController>();
    return Slot();
}

void SystemViewController::ResetInstance() {
    Slot() = nullptr;
}

void SystemViewController::OnDestroy() {
    uiShown.Reset();
    uiHidden.Reset();
    dialogCompleted.Reset();
    cinemaDeactivated.Reset();
    mapPoiClicked.Reset();
    dropPanelClosed.Reset();
    dropPanelShown.Reset();
    dropPanelHidden.Reset();
    // Done here as well as in the destructor, so Instance() stops returning this component from
    // the moment it is destroyed, even if its memory is released later.
    if (Slot() == this) Slot() = nullptr;
}

// Unlike the setters below, this has no equality test and does not refresh the view: the host is
// told on every call.
void SystemViewController::SetAllowHoverOnHero(bool _allow) {
    allowHoverOnHero = _allow;
    if (ISystemViewHost* host = SystemViewHost::Get()) host->RefreshOfficerHoverActivation();
}

void SystemViewController::SetUserCanAct(bool _value) {
    if (userCanAct == _value) return;
    userCanAct = _value;
    RefreshSystemView();
}

// The refresh does the actual opening and closing: RefreshPOINavigationButtonsState shows the map
// when this flag is true and hides it when it is false.
void SystemViewController::SetNavigationPoiButtonsDisplayed(bool _value) {
    if (navigationPoiButtonsDisplayed == _value) return;
    navigationPoiButtonsDisplayed = _value;
    RefreshSystemView();
}

void SystemViewController::SetSelectingDropable(bool _value) {
    if (selectingDropable == _value) return;
    selectingDropable = _value;
    RefreshSystemView();
}

// Overflow locks only while the shop flag is set, whereas choosing what to drop locks by itself.
// With the shop closed, an overflowing battleship and selectingDropable false, the result is
// false.
bool SystemViewController::ShopOrDropLock() const {
    bool overflowing = false;
    if (shopIsShown) {
        if (const auto battleship = RunState::PlayerBattleship())
            overflowing = battleship->HasOverflowingProp();
    }
    return (shopIsShown && overflowing) || selectingDropable;
}

// Looked up on first need and kept in a handle. It returns null while the scene has no active
// controller, so callers test the result.
Dialogs::DialogChoiceController* SystemViewController::DialogController() {
    if (!dialogController) {
        if (auto* found = Engine::SceneManager::FindFirstActive<Dialogs::DialogChoiceController>())
            dialogController = Engine::ObjectHandle<Dialogs::DialogChoiceController>(*found);
    }
    return dialogController.Get();
}

UI::CinemaMode* SystemViewController::CinemaModeController() {
    if (!cinemaModeController) {
        if (auto* found = Engine::SceneManager::FindFirstActive<UI::CinemaMode>())
            cinemaModeController = Engine::ObjectHandle<UI::CinemaMode>(*found);
    }
    return cinemaModeController.Get();
}

// The flow handle is stored before anything else because the refresh at the end reads the flow's
// state for the anomaly indicator. userCanAct starts out false, so SetUserCanAct(false) alone
// would return at its equality test.
void SystemViewController::Init(SystemViewFsmListener& _explorationController) {
    explorationControllerBehaviour = Engine::ObjectHandle<SystemViewFsmListener>(_explorationController);
    InitSystemMap();
    SubscribeToDropPanel();
    if (CurrentPoi() != nullptr) RebuildPOIActionsButtons();
    userCanAct = true;  // so that the write below refreshes
    SetUserCanAct(false);
    upgradeIsShown = false;
    shopIsShown = false;
}

bool SystemViewController::UIHidden() const {
    return Hidden(allUIGroup.Get());
}

// Not const, since asking may trigger the scene search in DialogController().
bool SystemViewController::DialogActive() {
    Dialogs::DialogChoiceController* dialog = DialogController();
    return dialog != nullptr && dialog->DialogIsActive();
}

// A step must not change a flag through a setter that refreshes, or it would re-enter this method.
// The map step may call SetAllowHoverOnHero because that one only informs the host.
void SystemViewController::RefreshSystemView() {
    ++refreshCount;
    RefreshBasicInfoState();
    RefreshRefuelPanelState();
    RefreshActionsPanelState();
    RefreshPOINavigationPanelState();
    RefreshPOINavigationButtonsState();
    RefreshUpgradeButton();
    RefreshBattleshipStateUi();
    RefreshAnomalyIndicator();
}

// One reason is enough to hide the card. If the player can act and no screen or map is open but a
// dialog is active, hide is true and the card goes.
void SystemViewController::RefreshBasicInfoState() {
    const bool panelOpen = upgradeIsShown || shopIsShown;
    const bool hide =
        !userCanAct || UIHidden() || DialogActive() || navigationPoiButtonsDisplayed || panelOpen;
    SystemPOIVis* card = systemPOIViz.Get();
    ShowGroup(card != nullptr ? card->uiGroupManager.Get() : nullptr, !hide);
}

void SystemViewController::RefreshActionsPanelState() {
    ShowGroup(poiActionbuttons.Get(), ActionsPanelShown());
}

// Uses the same test as ShowSystemNavigation, so the panel is offered exactly when opening the map
// would be accepted.
void SystemViewController::RefreshPOINavigationPanelState() {
    ShowGroup(poiNavigationPanel.Get(), CanNavigateBetweenPOI());
}

// False while the map is already open, which hides the navigation panel and stops a second
// opening. Having no current system also gives false, as do the Enter and Exit systems.
bool SystemViewController::CanNavigateBetweenPOI() const {
    if (!userCanAct || selectingDropable || upgradeIsShown || shopIsShown || navigationPoiButtonsDisplayed)
        return false;
    const Navigation::NavigationSystem* system = CurrentSystem();
    if (system == nullptr || system->Type() == Navigation::SystemType::Enter ||
        system->Type() == Navigation::SystemType::Exit)
        return false;
    // A missing point does not block navigation; a point blocks it only at the Hostile level, so a
    // lower alert still lets the player leave.
    const Navigation::POI* poi = CurrentPoi();
    return poi == nullptr || poi->AlertLevel() != Navigation::NavigationAlertLevel::Hostile;
}

// An open upgrade screen is not among the reasons to hide, so the button that toggles it can stay
// up. The later tests run only while nothing has hidden it yet.
void SystemViewController::RefreshUpgradeButton() {
    UI::UIGroupManager* group = upgradeButton.Get();
    if (group == nullptr) return;
    ISystemViewHost* host = SystemViewHost::Get();
    bool hide = !userCanAct || UIHidden() || DialogActive() || navigationPoiButtonsDisplayed || shopIsShown ||
                (host != nullptr && host->IsAuxiliarySystemsListOpen());
    const SaveState* profile = GameState::CurrentSaveState();
    if (!hide && profile != nullptr && profile->StoryProgression().IsInStoryPremises() &&
        !Root::RootScene::GameInConfinedMode())
        hide = true;
    const RunState* run = GameState::CurrentRunState();
    const Navigation::NavigationSystem* system = CurrentSystem();
    // Applies only before the first expedition is done, in chapter 1, sector 1. A system at
    // MapGridX 0 or 1 hides the button; from 2 on this rule no longer does.
    if (!hide && profile != nullptr && !profile->hasDoneFirstExpedition && run != nullptr &&
        GameState::CurrentChapterNumber() == 1 && run->SectorNumber() == 1 && system != nullptr &&
        system->MapGridX() < 2)
        hide = true;
    ShowGroup(group, !hide);
}

void SystemViewController::RefreshBattleshipStateUi() {
    if (ISystemViewHost* host = SystemViewHost::Get()) host->RefreshPlayerBattleshipStateUIAndResources();
}

void SystemViewController::RefreshAnomalyIndicator() {
    ISystemViewHost* host = SystemViewHost::Get();
    if (host == nullptr) return;
    bool shown = !navigationPoiButtonsDisplayed && !upgradeIsShown && !shopIsShown &&
                 GameState::MainScene() == SceneName::Exploration;
    if (shown) {
        if (SystemViewFsmListener* flow = explorationControllerBehaviour.Get()) {
            // Compared by text, so these must match the names the flow reports: renaming a state
            // there would make the indicator appear in it. With no flow, the flags and the scene
            // alone decide.
            const std::string_view state = flow->CurrentStateStr();
            shown = state != "TransitingBetweenPOI" && state != "Hidden" && state != "StartExpedition";
        }
    }
    host->RefreshAnomalyIndicator(shown);
}

void SystemViewController::ShowSystemUI() {
    UI::UIGroupManager* group = allUIGroup.Get();
    if (group != nullptr) {
        uiShown = group->OnGroupShown.Subscribe([this](UI::UIGroupManager&) {
            // Released before raising, which makes it one-shot. A listener that calls ShowSystemUI
            // again then keeps its new subscription, which a later reset would drop.
            uiShown.Reset();
            OnSystemViewShown.Raise();
        });
        group->Show(-1.0f);
    }
    // Has to follow Show: panels that depend on UIHidden() would be computed as hidden while the
    // group still reports itself hidden.
    RefreshSystemView();
    if (SystemViewFsmListener* flow = explorationControllerBehaviour.Get())
        flow->SendEvent("DisplaySystemView");
    // A group that is still appearing raises nothing here and leaves the event to the subscription
    // above. With no group there is nothing to wait for, so the event is raised at once.
    if (group == nullptr || !group->IsHiddenOrHidding()) {
        // Already shown: the group raises nothing more.
        if (group == nullptr || group->State() == UI::UIGroupManagerState::shown) {
            uiShown.Reset();
            OnSystemViewShown.Raise();
        }
    }
}

void SystemViewController::HideSystemUI(bool _instant) {
    UI::UIGroupManager* group = allUIGroup.Get();
    if (group != nullptr && group->State() == UI::UIGroupManagerState::appearing) group->InstantShow();
    // A refused hide returns before subscribing, so OnSystemViewHidden is not raised and callers
    // must not wait for it in confined mode.
    if (Root::RootScene::GameInConfinedMode()) {
        Engine::PlatformLog::Write(Engine::LogType::Warning, "Cannot leave system in Confined Mode.");
        return;
    }
    if (group == nullptr) {
        RefreshSystemView();
        OnSystemViewHidden.Raise();
        return;
    }
    // Read before the hide calls, because after an instant hide the state could no longer tell a
    // group that was hidden all along.
    const bool alreadyHidden = group->State() == UI::UIGroupManagerState::hidden;
    uiHidden = group->OnGroupHidden.Subscribe([this](UI::UIGroupManager&) {
        uiHidden.Reset();
        OnSystemViewHidden.Raise();
    });
    if (_instant) {
        group->InstantHide(false, false);
    } else {
        group->Hide(0.0f);
    }
    // Runs after the hide has begun, so UIHidden() is already true for a group still on its way
    // out and the dependent panels close with it.
    RefreshSystemView();
    CloseShopUI();
    if (ISystemViewHost* host = SystemViewHost::Get()) host->HideUpgradeView();
    // Covers a group that was hidden already and raised nothing. If the callback did run, it reset
    // uiHidden, so Active() is false and the event is not raised twice.
    if (alreadyHidden && uiHidden.Active()) {
        uiHidden.Reset();
        OnSystemViewHidden.Raise();
    }
}

void SystemViewController::ReturnToNavigationFSM() {
    if (SystemViewFsmListener* flow = explorationControllerBehaviour.Get())
        flow->SendEvent("ReturnToNavigation");
}

// A null point is passed on instead of skipped, so the card is emptied rather than left showing
// the previous point.
void SystemViewController::SetupViewFromCurrentPoi() {
    Navigation::POI* poi = CurrentPoi();
    if (SystemPOIVis* card = systemPOIViz.Get()) card->InitFromPoi(poi);
    SetupMapAndRefuelFromPoi(poi);
    RebuildPOIActionsButtons();
}

// Tries four sources in order: a saved bookmark, a dialog waiting on a deferred outcome, a story
// dialog, then the point's own event. The first that applies wins.
void SystemViewController::StartOrResumeEventDialog() {
    LockRefuelDuringEvent();
    Navigation::POI* poi = CurrentPoi();
    if (poi != nullptr) poi->eventInProgress = true;
    Dialogs::DialogChoiceController* dialog = DialogController();
    if (dialog != nullptr) {
        // Subscribed before any dialog starts, so one that completes at once is heard. Assigning
        // replaces the subscription of an earlier call, so a resume does not finish the event
        // twice.
        dialogCompleted = dialog->OnDialogCompletedEvent().Subscribe([this] { OnDialogCompletedCb(); });
    }
    const Events::EventDefinition* event = poi != nullptr ? poi->EventDefinition() : nullptr;
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    const bool afterFight = backFromFight;
    // Cleared whichever branch follows, so the hold applies to this call at most and cannot reach
    // a later, unrelated dialog.
    backFromFight = false;
    if (dialog != nullptr && player != nullptr && player->dialogBookmark) {
        // Copied because reset() destroys the stored string. Resetting before the jump also means
        // a bookmark set during GoToBookmark is not wiped.
        const std::string bookmark = *player->dialogBookmark;
        player->dialogBookmark.reset();
        if (afterFight) dialog->HoldPlayerInput(AFTER_FIGHT_INPUT_HOLD);
        dialog->GoToBookmark(bookmark);
    } else if (dialog != nullptr && dialog->WaitingForDeferred()) {
        // The outcome panel still up (the view was left and came back over it) resumes the dialog
        // itself once acknowledged: resuming here too would continue it twice.
        const ISystemViewHost* host = SystemViewHost::Get();
        if (host == nullptr || !host->IsOutcomeAwaited()) {
            if (afterFight) dialog->HoldPlayerInput(AFTER_FIGHT_INPUT_HOLD);
            dialog->Continue(true);
        }
    } else {
        SaveState* profile = GameState::CurrentSaveState();
        bool story = false;
        if (profile != nullptr && dialog != nullptr) {
            // The story progression keeps the starter until the story dialog ends.
            if (storyStarter == nullptr)
                storyStarter = std::make_unique<Dialogs::StoryDialogStarter>(*dialog);
            story = profile->StoryProgression().TryStartingStoryDialog(*storyStarter);
        }
        // A story dialog takes the event's place: the event is then neither marked as seen nor
        // played. poi needs no test below, because event is non-null only when poi is.
        if (!story && event != nullptr) {
            if (profile != nullptr) profile->MarkEventAsSeen(event->Id());
            ISystemViewHost* host = SystemViewHost::Get();
            if (host != nullptr) {
                host->PlayEventDialog(
                    event->Id(), std::make_shared<Tools::SeededRandomizer>(poi->Randomizer().CreateChild()));
            } else if (dialog != nullptr) {
                dialog->StartWithDialogId(event->DialogLocalizerId());
            }
        }
    }
    // A story dialog at a point without an event (the opening's waiting dialog) shows no event:
    // telemetry hears of events only, so a normal story start reports no fault.
    if (event != nullptr) Platform::AnalyticsHelper::EventShown(event);
    // Comes last so that DialogActive() sees the dialog just started and hides the card and the
    // upgrade button.
    RefreshSystemView();
}

// A next dialog id means the conversation goes on, so the subscription is kept and the end of the
// following dialog arrives here again.
void SystemViewController::OnDialogCompletedCb() {
    Dialogs::DialogChoiceController* dialog = DialogController();
    if (dialog != nullptr && !dialog->NextDialogId().empty()) return;
    UI::CinemaMode* cinema = CinemaModeController();
    // The hub hears the same end first and sends the letterbox away: bars still going out count
    // as on, so the event ends once they are gone.
    if (cinema == nullptr ||
        (!cinema->IsActivated() && cinema->State() != UI::CinemaModeState::deactivating)) {
        FinalizeDialog();
        return;
    }
    // Dropped while waiting for the bars, so another completion cannot finalize the same event a
    // second time.
    dialogCompleted.Reset();
    cinemaDeactivated = cinema->OnCinemaModeDeactivated.Subscribe([this] { FinalizeDialog(); });
}

// Reached from a completed dialog, from the letterbox going away and from ForceDialogEnd. Dropping
// the letterbox subscription keeps a forced end from being followed by a second one when the bars
// finish.
void SystemViewController::FinalizeDialog() {
    cinemaDeactivated.Reset();
    StartRoutine(FinalizeAtEndOfFrame());
}

// The wait takes EndingEvent out of the callback that triggered it. The flow handle is read only
// afterwards, so a flow gone by then is skipped.
Engine::Routine SystemViewController::FinalizeAtEndOfFrame() {
    co_await Engine::WaitForEndOfFrame();
    if (SystemViewFsmListener* flow = explorationControllerBehaviour.Get()) flow->EndingEvent();
}

// Skips the tests for a next dialog and for the letterbox, so the event ends even in the middle of
// a conversation.
void SystemViewController::ForceDialogEnd() {
    if (Dialogs::DialogChoiceController* dialog = DialogController()) dialog->ClearDialogInProgress();
    FinalizeDialog();
}

// The completion subscription goes first, so clearing the dialog further down cannot lead back
// into OnDialogCompletedCb.
void SystemViewController::EndEventDialog() {
    dialogCompleted.Reset();
    if (ISystemViewHost* host = SystemViewHost::Get()) host->LightenCommandCenter();
    Navigation::POI* poi = CurrentPoi();
    if (poi != nullptr) {
        poi->eventInProgress = false;
        // With a run, the run closes the event on the point; without one, the point is marked as
        // processed directly.
        if (RunState* run = GameState::CurrentRunState())
            run->EndPointEvent(*poi);
        else
            poi->EventProcessed();
    }
    if (Dialogs::DialogChoiceController* dialog = DialogController()) dialog->ClearDialogInProgress();
    // Follows the closing of the event, so the buttons are built from the point's state after it.
    // The overflow check comes after that.
    RebuildPOIActionsButtons();
    CheckForOverflowingBattleshipProps();
}

}  // namespace Velmora::Exploration
