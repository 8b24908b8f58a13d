/*
 * Runs the flow inside a star system as a set of handlers that the state graph calls, which answer
 * by sending events that move the graph on. An arrival leads either to a scan and its event or to
 * the wait for the player; the wait hands over control or, in an exit system, ends the chapter or
 * leads to the next sector. The run, player, profile and view host are looked up again in each
 * handler, since they may be absent or change between states. Callbacks that can fire late reach
 * the listener through a handle, while the fight subscription and the sector delay are released in
 * OnDestroy.
 */
#include "6_screens/exploration/view/SystemViewFsmListener.h"

#include "6_screens/exploration/view/AnomalyIndicator.h"
#include "6_screens/exploration/view/ISystemViewHost.h"
#include "6_screens/exploration/view/SystemViewController.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/OutcomeContext.h"
#include "1_foundation/definitions/OutcomeItemType.h"
#include "1_foundation/definitions/POICategory.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/HostSlots.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/navigation/SystemType.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "2_rules/profile/AchievementsModel.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/profile/StoryProgression.h"
#include "2_rules/profile/UnlocksModel.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "4_game/root/RootScene.h"
#include "6_screens/space/StellarSystemController.h"

#include <functional>

namespace Velmora::Exploration {

namespace {

// The profile gains a battleship its faction's story grants, once, with its achievement.
void GrantStoryBattleship(std::string_view _unlockKey, const std::string& _achievementId) {
    SaveState* profile = GameState::CurrentSaveState();
    // The unlock itself records that the grant was made. The callers can therefore ask again at a
    // later event: a second call leaves here, before the achievement and the unlock date are
    // touched.
    if (profile == nullptr || profile->UnlocksModel().IsUnlocked(_unlockKey)) return;
    profile->AchievementsModel().Achieve(_achievementId);
    profile->UnlocksModel().AddUnlocked(std::string(_unlockKey), Engine::DateTime::UtcNow());
}

// At a chapter's end the bridge's wall opens onto space and the space camera dives into the sun's
// folder; `_then` runs once the dive is over. False without a space scene (nothing is called).
bool DiveIntoTheSunFolder(std::function<void()> _then) {
    Space::StellarSystemController* space = Space::StellarSystemController::Instance();
    if (space == nullptr) return false;
    space->HideCCWall({});
    space->MoveIntoSunFolder().AppendCallback(std::move(_then));
    return true;
}

// The next sector's title over the bridge; the run moves on to that sector once the title covers
// the screen, and `_then` runs when the title has gone.
void ShowNextSector(std::function<void()> _then) {
    RunState* current = GameState::CurrentRunState();
    // Without a run no title shows and `_then` is not called.
    if (current == nullptr) return;
    // The title's number is worked out before the run moves: in sector 2 it reads 3, while the run
    // itself stays in sector 2 until the first callback.
    Root::RootScene::ShowSector(
        current->SectorNumber() + 1, GameState::CurrentChapterNumber(),
        [] {
            // The run is fetched again because this callback fires later, when the run seen above
            // may have ended.
            if (RunState* next = GameState::CurrentRunState()) next->NextSector(-1);
        },
        std::move(_then));
}

// Null stands both for a missing navigation context and for a context without a current point, so
// callers test the result once. The context is checked first because Get is meant for an existing
// one.
Navigation::POI* CurrentPoi() {
    return Navigation::NavigationContext::HasContext() ? Navigation::NavigationContext::Get().CurrentPOI()
                                                       : nullptr;
}

Navigation::NavigationSystem* CurrentSystem() {
    return Navigation::NavigationContext::HasContext() ? Navigation::NavigationContext::Get().CurrentSystem()
                                                       : nullptr;
}

// Without a profile the answer is false, which callers treat like a story past its premises:
// OnAwaitingActionExited, for example, then stops the star map's glow.
bool InStoryPremises() {
    const SaveState* profile = GameState::CurrentSaveState();
    return profile != nullptr && profile->StoryProgression().IsInStoryPremises();
}

}  // namespace

void SystemViewFsmListener::Read(Engine::FieldReader& _fields) {
    FsmListenerBehaviour::Read(_fields);
    _fields.Read("debugArriveOnNewPoi", debugArriveOnNewPoi);
}

void SystemViewFsmListener::Register() {
    Engine::ComponentRegistry::Register<SystemViewFsmListener>("SystemViewFsmListener");
    // The test reads the host when it is called, not at registration, so a host set later still
    // counts.
    Engine::HostSlots::Declare("SystemViewHost", [] { return SystemViewHost::Get() != nullptr; });
}

// Ties each handler to a state and a phase by name. The state names are plain strings that must
// match the graph's: the compiler can't notice a state renamed there and not here, and its handler
// would no longer be reached. A new handler needs an entry here as well as its declaration.
void SystemViewFsmListener::DeclareFsmListenerMethods(MethodList& _methods) {
    using C = SystemViewFsmListener;
    constexpr Phase entered = Phase::OnEntered;
    constexpr Phase exited = Phase::OnExited;
    constexpr Phase update = Phase::OnUpdate;
    _methods.Add("OnStartEntered", &C::OnStartEntered, {{"Start", entered}});
    _methods.Add("OnTransitingBetweenPOIEntered", &C::OnTransitingBetweenPOIEntered,
                 {{"TransitingBetweenPOI", entered}});
    _methods.Add("OnTransitingBetweenPOIExited", &C::OnTransitingBetweenPOIExited,
                 {{"TransitingBetweenPOI", exited}});
    _methods.Add("OnArrivalOnPOI", &C::OnArrivalOnPOI, {{"ArrivalOnPOI", entered}});
    _methods.Add("OnEventInProgressEntered", &C::OnEventInProgressEntered, {{"EventInProgress", entered}});
    _methods.Add("OnEventInProgressExited", &C::OnEventInProgressExited, {{"EventInProgress", exited}});
    _methods.Add("OnEndingEventEnter", &C::OnEndingEventEnter, {{"EndingEvent", entered}});
    _methods.Add("OnAwaitingActionEntered", &C::OnAwaitingActionEntered, {{"AwaitingAction", entered}});
    _methods.Add("OnAwaitingActionUpdated", &C::OnAwaitingActionUpdated, {{"AwaitingAction", update}});
    _methods.Add("OnAwaitingActionExited", &C::OnAwaitingActionExited, {{"AwaitingAction", exited}});
    _methods.Add("OnGotoFight", &C::OnGotoFight, {{"GoToFight", entered}});
}

void SystemViewFsmListener::Awake() {
    // The copy constructor leaves this handle out, so a copied listener starts empty and finds the
    // controller on its own object instead of driving the original's. A handle that is already set
    // is kept. The lookup comes before the base's Awake, so the controller is in place for
    // whatever the base starts.
    if (!explorationControllerUI) {
        if (auto* controller = gameObject().GetComponent<SystemViewController>())
            explorationControllerUI = Engine::ObjectHandle<SystemViewController>(*controller);
    }
    FsmListenerBehaviour::Awake();
}

void SystemViewFsmListener::OnDestroy() {
    // The subscription's callback holds a bare `this`, so it must not outlive the listener. The
    // delay has to be killed too: its callback doesn't need the listener to start the jump and
    // move the run to the next sector.
    fightGenerated.Reset();
    if (nextSectorDelay.IsActive()) nextSectorDelay.Kill();
    FsmListenerBehaviour::OnDestroy();
}

SystemViewController* SystemViewFsmListener::Controller() {
    return explorationControllerUI.Get();
}

// --- Moving between points of interest

void SystemViewFsmListener::TryMoveBetweenPOI(Navigation::POI* _newPOI, bool _lastFuelTriggerConfirm) {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (player == nullptr || _newPOI == nullptr) return;
    // Choosing the point the player is already at costs nothing and asks nothing. Before the first
    // arrival the current point is not settled, so the comparison is skipped.
    if (player->CurrentPOIInitialized() && player->CurrentPOI() == _newPOI) return;
    // An empty tank ends the attempt here, before any confirmation is asked.
    if (!player->HasFuel()) return;
    Engine::ObjectHandle<SystemViewFsmListener> self(*this);
    // The answer may come later: the point is held weakly, through the system that owns it.
    std::weak_ptr<Navigation::POI> target;
    if (Navigation::NavigationSystem* system = _newPOI->ParentSystem()) {
        for (const std::shared_ptr<Navigation::POI>& poi : system->PointsOfInterest())
            if (poi.get() == _newPOI) target = poi;
    }
    // This step obtains the answer; the fuel itself is taken in MoveToPOI once the answer is yes.
    // A refusal leaves the player at the current point and brings the officer's hover panel back.
    player->CheckFuelBeforeConsumption(
        [self, target](bool _confirmed) {
            SystemViewFsmListener* flow = self.Get();
            if (flow == nullptr) return;
            if (_confirmed) {
                // A point destroyed while the question was open, or one not found in a parent
                // system, locks to null. The confirmed move is then dropped before any fuel is
                // spent.
                if (const std::shared_ptr<Navigation::POI> poi = target.lock()) flow->MoveToPOI(poi.get());
                return;
            }
            if (ISystemViewHost* host = SystemViewHost::Get()) host->ActivateOfficerHoverPanel();
        },
        FUEL_COST_PER_POI_CHANGE, _lastFuelTriggerConfirm);
}

// Changes the point without touching the fuel, which is why the first arrival in a system calls it
// directly, while a paid move comes through MoveToPOI. The player's point is set before the event
// goes out, so the states that react to it already read the new point.
void SystemViewFsmListener::GoToPOI(Navigation::POI* _newPOI) {
    if (PlayerStatus::PlayerState* player = GameState::PlayerState()) player->ChangeCurrentPOI(_newPOI);
    SendEvent("ChangingPOI");
}

void SystemViewFsmListener::MoveToPOI(Navigation::POI* _newPOI) {
    if (_newPOI == nullptr) return;
    // The cost is applied as an outcome of -1 fuel, so it goes through the run like other gains
    // and losses. No fuel check is made here; that belongs to TryMoveBetweenPOI. Without a run the
    // move still takes place, free of charge.
    if (RunState* run = GameState::CurrentRunState())
        run->CreateSimpleOutcomeAndApply(Outcomes::OutcomeContext::MoveBetweenPoi,
                                         Outcomes::OutcomeItemType::Fuel, -FUEL_COST_PER_POI_CHANGE);
    GoToPOI(_newPOI);
}

void SystemViewFsmListener::EndingEvent() {
    SendEvent("EndingEvent");
}

// The fight's data is not read: the fact that a fight was generated is enough to move the graph
// on.
void SystemViewFsmListener::OnFightGeneratedCb(const std::string&) {
    SendEvent("FightAcknowledged");
}

void SystemViewFsmListener::OnPOITransitionEndedCb() {
    // The indicator is refreshed before the event goes out, ahead of any scan that the next
    // arrival starts on it.
    if (ISystemViewHost* host = SystemViewHost::Get()) host->RefreshAnomalyIndicator(true);
    SendEvent("POITransitionDone");
}

void SystemViewFsmListener::FadeToBlackAndEnd() {
    // Without a fade effect the screen goes straight to the closing disclaimer.
    SendEvent("displayDisclaimerEvent");
}

// --- States

void SystemViewFsmListener::OnStartEntered(Phase, std::string_view, std::string_view) {
    SystemViewController* controller = Controller();
    // The controller receives this listener before any event is sent, because the states that
    // follow drive the view through it.
    if (controller != nullptr) controller->Init(*this);
    if (Root::RootScene::GameInConfinedMode()) {
        if (ISystemViewHost* host = SystemViewHost::Get()) host->SetSystemViewMode({});
        SendEvent("DisplaySystemView");
        return;
    }
    // Back from a fight, the system view is displayed at once. After any other scene no event is
    // sent here, and the graph stays in this state until something else moves it.
    if (GameState::PreviousMainScene() == SceneName::Fight) SendEvent("DisplaySystemView");
}

// After a move the player's point is already set, so this state just reports the transition as
// done. On the first arrival in a system no point has been chosen yet: it is picked here and set
// through GoToPOI, which is what makes that arrival free.
void SystemViewFsmListener::OnTransitingBetweenPOIEntered(Phase, std::string_view, std::string_view) {
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Travel_In_System_Start,
                                                    &gameObject());
    if (ISystemViewHost* host = SystemViewHost::Get()) host->OnTransitingBetweenPOI();
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    // Without a stellar scene there is no camera to re-place and no transition to wait for.
    if (player != nullptr && !player->CurrentPOIInitialized()) {
        Navigation::NavigationSystem* system = CurrentSystem();
        Navigation::POI* arrival = nullptr;
        const int chapter = GameState::CurrentChapterNumber();
        // Two cases replace the sun with a new beacon as the entry point: the debug flag, which
        // counts in confined mode alone, and the end of chapter 5 or 6. At the end of chapter 4,
        // for example, the fleet still arrives at the sun.
        const bool beacon = (Root::RootScene::GameInConfinedMode() && debugArriveOnNewPoi) ||
                            ((chapter == 6 || chapter == 5) && GameState::IsEndOfChapter());
        if (system != nullptr && beacon) {
            const std::string name = "non sun system entry poi";
            auto poi = std::make_shared<Navigation::POI>(Navigation::POICategory::Beacon, system,
                                                         system->Randomizer().CreateChild(-1), &name, false);
            // The raw pointer is taken before the shared one is moved into the system, which then
            // keeps the point alive. Reading `poi` after the move would give null.
            arrival = poi.get();
            system->AddPointOfInterest(std::move(poi));
        } else if (system != nullptr) {
            arrival = system->Sun();
        }
        if (arrival != nullptr) {
            GoToPOI(arrival);
        }
    }
    // Reported even when no arrival point was found, so the graph is not left waiting in this
    // state. It must come after GoToPOI, since the transition counts as done once the point is
    // set.
    OnPOITransitionEndedCb();
}

void SystemViewFsmListener::OnTransitingBetweenPOIExited(Phase, std::string_view, std::string_view) {
    // Counterpart of the start link fired on entry, on the same game object.
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Travel_In_System_Stop,
                                                    &gameObject());
    if (ISystemViewHost* host = SystemViewHost::Get()) host->TryResetMusicAtMove();
}

void SystemViewFsmListener::OnArrivalOnPOI(Phase, std::string_view, std::string_view) {
    SystemViewController* controller = Controller();
    // The view is set up from the new point first, so that the scan or the wait below starts on
    // the right one.
    if (controller != nullptr) controller->SetupViewFromCurrentPoi();
    Navigation::POI* poi = CurrentPoi();
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    const SaveState* profile = GameState::CurrentSaveState();
    // A waiting story dialog takes the event path even at a point that has no event of its own.
    const bool storyWaiting = profile != nullptr && profile->StoryProgression().HasStoryDialogWaiting();
    if ((poi != nullptr && poi->HasEvent()) || storyWaiting) {
        // OnGotoFight set this flag before the fight. The arrival that follows is the return to
        // the same event, so the controller is told and the dialog's views are started again ahead
        // of the scan.
        if (player != nullptr && player->returnsFromFight && controller != nullptr) {
            controller->MarkBackFromFight();
            if (Dialogs::DialogChoiceController* dialog = controller->DialogController())
                dialog->TriggerEventOnViews("startDialog");
        }
        // The scan can end after this listener is gone, so its callback goes through a handle and
        // then does nothing. Without an indicator the same callback runs at once: the event starts
        // either way, with or without a scan.
        Engine::ObjectHandle<SystemViewFsmListener> self(*this);
        auto triggerEvent = [self] {
            if (SystemViewFsmListener* flow = self.Get()) flow->SendEvent("TriggerEvent");
        };
        ISystemViewHost* host = SystemViewHost::Get();
        AnomalyIndicator* indicator = host != nullptr ? host->Anomaly() : nullptr;
        if (indicator != nullptr) {
            indicator->StartScan(poi, triggerEvent);
        } else {
            triggerEvent();
        }
    } else {
        SendEvent("WaitForPOISelection");
    }
    // Cleared on both paths, so that one fight marks one arrival as a return. It must stay after
    // the test above, which still needs the value.
    if (player != nullptr) player->returnsFromFight = false;
}

void SystemViewFsmListener::OnEventInProgressEntered(Phase, std::string_view, std::string_view) {
    SystemViewController* controller = Controller();
    if (controller != nullptr) {
        controller->EventInProgress = true;
        controller->StartOrResumeEventDialog();
        // Hovering stays off during the dialog; OnAwaitingActionEntered allows it again.
        controller->SetAllowHoverOnHero(false);
    }
    // The subscription lasts from here to OnEventInProgressExited, so a fight generated outside an
    // event does not send FightAcknowledged.
    if (RunState* run = GameState::CurrentRunState())
        fightGenerated =
            run->OnFightGenerated.Subscribe([this](const std::string& _data) { OnFightGeneratedCb(_data); });
    if (ISystemViewHost* host = SystemViewHost::Get()) host->RefreshPlayerBattleshipStateUIAndResources();
}

void SystemViewFsmListener::OnEventInProgressExited(Phase, std::string_view, std::string_view) {
    if (SystemViewController* controller = Controller()) controller->EventInProgress = false;
    fightGenerated.Reset();
}

void SystemViewFsmListener::OnEndingEventEnter(Phase, std::string_view, std::string_view) {
    // Without a run none of the closing steps is taken, neither for the scan and the dialog nor
    // for the reward.
    if (GameState::CurrentRunState() == nullptr) return;
    Navigation::POI* poi = CurrentPoi();
    ISystemViewHost* host = SystemViewHost::Get();
    // The empty callback means that nothing here waits for the indicator: the dialog is ended
    // right after.
    if (AnomalyIndicator* indicator = host != nullptr ? host->Anomaly() : nullptr)
        indicator->FinishScanning(poi, {});
    if (SystemViewController* controller = Controller()) controller->EndEventDialog();
    // Every trial of the Phalanx system passed earns the Phalanx's battleship.
    const Navigation::NavigationSystem* system = CurrentSystem();
    // Tested at the end of every event, so the reward comes with the one that completes the last
    // point. Further events in the same system pass the test again, and GrantStoryBattleship turns
    // them away.
    if (system != nullptr && system->IsPhalanxSystem() && system->AllPOIVisited())
        GrantStoryBattleship(SaveState::UNLOCKABLE_BATTLESHIP_PHALANX, "achievement_battleship_phalanx");
}

// First settles what the previous states left behind: shields, save, earned battleship, tutorials.
// Then the system's type decides. In an ordinary system the player gets control; in an exit system
// the end of the game is tested first, then the end of the chapter, and what remains is the way to
// the next sector.
void SystemViewFsmListener::OnAwaitingActionEntered(Phase, std::string_view, std::string_view) {
    RunState* run = GameState::CurrentRunState();
    // A missing run means there is nothing left to play here, so the graph is sent to the
    // chapter's end.
    if (run == nullptr) {
        SendEvent("endOfChapter");
        return;
    }
    const auto battleship = RunState::PlayerBattleship();
    if (battleship != nullptr) {
        if (PlayerStatus::BattleshipLife* life = battleship->BattleshipLife())
            life->TryRepairRegenShieldBar();
    }
    // Scheduled after the shield repair, so that the save can include it.
    GameState::ScheduleSave();
    // The Pragmah flagship beaten before its inhibitor charged yields the Pragmah's battleship.
    if (run->didWonZavozadWith0BossPowerCharge) {
        // Cleared before the grant, because this state is entered many times in a run and one
        // victory must count once.
        run->didWonZavozadWith0BossPowerCharge = false;
        GrantStoryBattleship(SaveState::UNLOCKABLE_BATTLESHIP_ZAVOZAD, "achievement_battleship_pragmah");
    }
    const bool confined = Root::RootScene::GameInConfinedMode();
    const bool premises = InStoryPremises();
    Navigation::POI* poi = CurrentPoi();
    const SaveState* profile = GameState::CurrentSaveState();
    // Without a profile the expedition counts as not done: the first expedition's tutorial may
    // then start, while the star map's stays closed outside confined mode.
    const bool firstExpeditionDone = profile != nullptr && profile->hasDoneFirstExpedition;
    // RefreshDockAvailablity stands on the left of the `||` so that it runs in confined mode too.
    // With the operands swapped, confined mode would skip the refresh.
    if ((battleship != nullptr && battleship->RefreshDockAvailablity()) || confined)
        CommandCenter::TutorialController::TryStartTutorial("seconddock", 0.0f, false);
    if (premises && poi != nullptr && poi->Category() == Navigation::POICategory::Sun)
        CommandCenter::TutorialController::TryStartTutorial("refuel", 0.0f, false);
    if ((!premises || confined) && poi != nullptr && poi->HasExpedition() && !firstExpeditionDone)
        CommandCenter::TutorialController::TryStartTutorial("first_expedition", 0.0f, false);
    // Outside confined mode this tutorial and the first expedition's exclude each other, since one
    // needs the expedition done and the other not done. Confined mode lifts the conditions on the
    // story, so both can be asked for in one pass.
    if ((!premises && firstExpeditionDone) || confined)
        CommandCenter::TutorialController::TryStartTutorial("starmap", 0.0f, false);

    ISystemViewHost* host = SystemViewHost::Get();
    SystemViewController* controller = Controller();
    const Navigation::NavigationSystem* system = CurrentSystem();
    // A missing system is treated as an ordinary one: the player gets control and the run does not
    // move on.
    if (system == nullptr || system->Type() != Navigation::SystemType::Exit) {
        if (host != nullptr) host->TryShowRefuellingElements();
        if (controller != nullptr) {
            // OnAwaitingActionExited takes back what is granted here: control, hovering, the
            // refuelling elements and the debug selector. Anything added to this branch that must
            // not outlast the wait needs its counterpart there.
            controller->SetUserCanAct(true);
            controller->RefreshSystemView();
            controller->SetAllowHoverOnHero(true);
        }
        if (host != nullptr) host->RefreshToggleStarMap();
        if (controller != nullptr) controller->CheckForOverflowingBattleshipProps();
        if (controller != nullptr) controller->RefreshDebugEventSelector();
        if (host != nullptr) host->RefreshPlayerBattleshipStateUIAndResources();
        return;
    }
    // An exit system moves the run on.
    if (GameState::IsEndGame()) {
        // The end of the game skips the dive into the sun and goes straight to the disclaimer.
        Root::RootScene::EndCurrentChapter(false);
        SendEvent("displayDisclaimerEvent");
        return;
    }
    if (GameState::IsEndOfChapter()) {
        if (controller != nullptr) controller->HideSystemUI(true);
        // The chapter ends once on either path. With a space scene the dive's callback ends it;
        // without one the function returns false, having called nothing, and the direct call does
        // it.
        if (!DiveIntoTheSunFolder([] { Root::RootScene::EndCurrentChapter(true); }))
            Root::RootScene::EndCurrentChapter(true);
        // Sent at once, while the dive may still be running: the chapter's end waits for the
        // camera, this graph does not.
        SendEvent("endOfChapter");
        // The run ends with the dive: neither its star map nor the game menu opens any more.
        if (host != nullptr) host->RefreshToggleStarMap();
        Root::RootScene::ActivateGameMenu(false);
        return;
    }
    // After 3 s the fleet leaves the sector: the space scene jumps into the interstice, the next
    // sector's title shows (the run moves on to it behind the title), and the jump comes out in the
    // new sector's entrance before the system view goes on. Without a space scene the title follows
    // the wait at once.
    if (nextSectorDelay.IsActive()) nextSectorDelay.Kill();
    // The jump and the title can outlast this listener, so the last step looks it up through a
    // handle and sends nothing when it is gone.
    Engine::ObjectHandle<SystemViewFsmListener> self(*this);
    auto goOn = [self] {
        if (SystemViewFsmListener* flow = self.Get()) flow->SendEvent("ChangingPOI");
    };
    // The handle covers the 3 s wait alone. Once the callback has run, killing it no longer stops
    // the jump or the title, which carry on by their own callbacks.
    nextSectorDelay = Engine::Tweens::DelayedCall(
        3.0f,
        [goOn] {
            // The space scene is looked up when the wait is over and again when the title has
            // gone, not carried along in the captures, because it can disappear or be replaced
            // between these steps.
            Space::StellarSystemController* space = Space::StellarSystemController::Instance();
            if (space == nullptr) {
                ShowNextSector(goOn);
                return;
            }
            space->MoveIntoInterstice(
                [goOn] {
                    ShowNextSector([goOn] {
                        // An exit outside a jump never calls back, so without one the flow goes on.
                        Space::StellarSystemController* out = Space::StellarSystemController::Instance();
                        // Example: the jump began, but the scene that performed it is gone by now.
                        // The new instance is then not in the interstice, and the flow goes on
                        // directly instead of waiting for an exit that won't come.
                        if (out != nullptr && out->InInterstice()) {
                            out->MoveFromInterstice(goOn);
                        } else {
                            goOn();
                        }
                    });
                },
                0.0f);
        },
        true);
}

void SystemViewFsmListener::OnAwaitingActionUpdated(Phase, std::string_view, std::string_view) {
    const auto battleship = RunState::PlayerBattleship();
    const PlayerStatus::BattleshipLife* life = battleship != nullptr ? battleship->BattleshipLife() : nullptr;
    // No battleship or no life data is not taken for a death: defeat needs a life that reports
    // itself over.
    if (life != nullptr && !life->IsAlive()) {
        Engine::PlatformLog::Assert("Player got Killed by an event: this should never happen");
        // The event goes out twice because it has two receivers, this listener's own graph and the
        // root scene. The return keeps a lost run from asking for the star map below.
        SendEvent("defeat");
        Root::RootScene::TriggerEvent("defeat");
        return;
    }
    // Either condition is enough: with 0 changes registered but alertChangesSeen still false, the
    // map is asked for all the same. As this runs on every update, the tests on the main scene are
    // what stop the request from repeating.
    const RunState* run = GameState::CurrentRunState();
    // The star map is asked for once: while it opens the system view still awaits an action for a
    // few frames, and the map already under way must not be asked for again.
    if (run != nullptr && (run->alertChangesRegistered > 0 || !run->alertChangesSeen) &&
        GameState::MainScene() != SceneName::Credits && GameState::MainScene() != SceneName::Navigation &&
        !Root::RootScene::GameInConfinedMode()) {
        if (ISystemViewHost* host = SystemViewHost::Get()) host->SetNavigationMode();
    }
}

void SystemViewFsmListener::OnAwaitingActionExited(Phase, std::string_view, std::string_view) {
    ISystemViewHost* host = SystemViewHost::Get();
    SystemViewController* controller = Controller();
    if (controller != nullptr) controller->HideDebugEventSelector();
    if (host != nullptr) host->RefreshToggleStarMap();
    // The debug selector and the star map toggle are brought up to date even when the run is over,
    // so they stand before this test. The rest concerns a run that goes on and is skipped after
    // its end.
    if (!Root::RootScene::RunIsActive()) return;
    if (controller != nullptr) controller->SetUserCanAct(false);
    if (host != nullptr) host->HideRefuellingElements();
    if (controller != nullptr) {
        controller->SetNavigationPoiButtonsDisplayed(false);
        controller->SetAllowHoverOnHero(false);
    }
    if (host != nullptr) {
        // During the story premises the glow is left as it is, so leaving the wait does not end
        // it.
        if (!InStoryPremises()) host->StopStarMapGlowing();
        host->RefreshPlayerBattleshipStateUIAndResources();
    }
}

void SystemViewFsmListener::OnGotoFight(Phase, std::string_view, std::string_view) {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    // Set before the scene changes; the arrival after the fight reads it in OnArrivalOnPOI and
    // clears it.
    if (player != nullptr) player->returnsFromFight = true;
    // This test and the one below report the problem and send no event, so neither diverts the
    // graph.
    if (player == nullptr || player->CurrentFightDescriptor() == nullptr)
        Engine::PlatformLog::Assert(
            "The fight Description should not be null before going to the fight Scene");
    if (Root::RootScene::GameInConfinedMode())
        Engine::PlatformLog::Write(Engine::LogType::Warning, "Cannot start a fight in confined mode.");
}

}  // namespace Velmora::Exploration
