/*
 * Couples the expedition graph to the scene controller. Entering a state calls the handler bound
 * to it in DeclareFsmListenerMethods, which starts one piece of work on the controller and returns
 * without waiting. When the controller later raises one of its events, the relays set up in
 * SubscribeToController send the matching event name back to the graph. That wiring is made on
 * entry to "Init", after the model has been initialized, and lasts until OnDestroy. Handlers that
 * need the controller check for it first and do nothing without one, while leaving the expedition
 * goes through the host.
 */
#include "6_screens/expedition/view/ExpeditionSceneFsmListener.h"

#include "6_screens/expedition/view/ExpeditionOfficerChoiceScreen.h"
#include "6_screens/expedition/view/ExpeditionSceneController.h"
#include "6_screens/expedition/view/IExpeditionHost.h"
#include "6_screens/expedition/view/TransmissionModuleUI.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"

#include <string>

namespace Velmora::Expedition {

void ExpeditionSceneFsmListener::Register() {
    Engine::ComponentRegistry::Register<ExpeditionSceneFsmListener>("ExpeditionSceneFsmListener");
}

void ExpeditionSceneFsmListener::Awake() {
    // A handle that is already set wins; the lookup on the own game object is a fallback. It runs
    // before the base class's Awake, so anything done there already finds the controller.
    if (!expeditionSceneController) {
        if (auto* controller = gameObject().GetComponent<ExpeditionSceneController>())
            expeditionSceneController = Engine::ObjectHandle<ExpeditionSceneController>(*controller);
    }
    FsmListenerBehaviour::Awake();
}

void ExpeditionSceneFsmListener::OnDestroy() {
    // The callbacks behind these subscriptions capture this, so they are dropped while the
    // listener is still whole and before the base class tears down.
    subscriptions.clear();
    aborted.Reset();
    FsmListenerBehaviour::OnDestroy();
}

// Ties a method name and member function to the state whose entry calls it. The state names are
// compared as text with those of the graph, so renaming a state there needs the same change here.
// Handler names do not have to match: "ExitingExpedition", for example, leads to
// OnExpeditionExitEntered.
void ExpeditionSceneFsmListener::DeclareFsmListenerMethods(MethodList& _methods) {
    using C = ExpeditionSceneFsmListener;
    // All the bindings use this phase, and each handler serves a single state, which is why the
    // handlers leave their parameters unnamed and unread.
    constexpr Phase entered = Phase::OnEntered;
    _methods.Add("OnExpeditionInitEntered", &C::OnExpeditionInitEntered, {{"Init", entered}});
    _methods.Add("OnOfficerSelectionEntered", &C::OnOfficerSelectionEntered, {{"OfficerSelection", entered}});
    _methods.Add("OnStartingBriefEntered", &C::OnStartingBriefEntered, {{"StartingBrief", entered}});
    _methods.Add("OnOfficerLeavingCommandCenterEntered", &C::OnOfficerLeavingCommandCenterEntered,
                 {{"OfficerLeavingCommandCenter", entered}});
    _methods.Add("OnTroopersGoingToExpedition", &C::OnTroopersGoingToExpedition,
                 {{"TroopersGoingToExpedition", entered}});
    _methods.Add("OnShowingExpeditionMapEntered", &C::OnShowingExpeditionMapEntered,
                 {{"ShowingExpeditionMap", entered}});
    _methods.Add("OnMovingTeamEntered", &C::OnMovingTeamEntered, {{"MovingTeam", entered}});
    _methods.Add("OnSituationInProgressEntered", &C::OnSituationInProgressEntered,
                 {{"SituationInProgress", entered}});
    _methods.Add("OnSituationOutcomeEntered", &C::OnSituationOutcomeEntered, {{"SituationOutcome", entered}});
    _methods.Add("OnListeningToOrders", &C::OnListeningToOrders, {{"ListeningToOrders", entered}});
    _methods.Add("OnTroopersReturningToCommandCenterEntered", &C::OnTroopersReturningToCommandCenterEntered,
                 {{"TroopersReturningToCommandCenter", entered}});
    _methods.Add("OnExpeditionEndEntered", &C::OnExpeditionEndEntered, {{"ExpeditionEnd", entered}});
    _methods.Add("OnExpeditionExitEntered", &C::OnExpeditionExitEntered, {{"ExitingExpedition", entered}});
}

void ExpeditionSceneFsmListener::SubscribeToController() {
    ExpeditionSceneController* controller = Controller();
    // A filled list means the wiring exists already. Without this test a second entry to "Init"
    // would subscribe again, and one controller event would reach the graph twice.
    if (controller == nullptr || !subscriptions.empty()) return;
    // The name is captured as a view, not a copy. That holds because the names passed in are
    // static constexpr constants; a view of a temporary string would dangle by the time the event
    // fires.
    const auto relay = [this](Engine::Event<>& _event, std::string_view _name) {
        subscriptions.push_back(_event.Subscribe([this, _name] { SendEvent(_name); }));
    };
    relay(controller->OnOfficerChosen, EVENT_NAME_OFFICER_SELECTED);
    relay(controller->OnBriefEnded, EVENT_NAME_BRIEF_ENDED);
    relay(controller->OnOfficerGone, EVENT_NAME_OFFICER_GONE);
    relay(controller->OnTransportArrived, EVENT_NAME_TRANSPORT_ARRIVED);
    // The return of the officer sends the same graph event as the arrival of the transport, so the
    // graph has to tell the two apart by the state it is in.
    relay(controller->OnOfficerReturned, EVENT_NAME_TRANSPORT_ARRIVED);
    relay(controller->OnMapShown, EVENT_NAME_EXPEDITION_MAP_SHOWN);
    // The start of a situation doubles as the sign that the team's move is over.
    relay(controller->OnSituationStarting, EVENT_NAME_TEAM_MOVED);
    relay(controller->OnSituationOccurred, EVENT_NAME_SITUATION_OCCURED);
    relay(controller->OnOutcomeUpdated, EVENT_NAME_OUTCOME_ENDED);
    relay(controller->OnContinueExpedition, EVENT_NAME_CONTINUE_EXPEDITION);
    relay(controller->OnRetreatFromExpedtion, EVENT_NAME_RETREAT_FROM_EXPEDITION);
    relay(controller->OnEnded, EVENT_NAME_END_REACHED);
    relay(controller->OnFailed, EVENT_NAME_FAILED);
    // Not a plain relay: the profile is marked and a save scheduled before the graph moves on.
    // Without a current save state the marking is skipped, but the event is still sent, so the
    // graph does not get stuck on the result.
    subscriptions.push_back(controller->OnFinalResultAcknowledged.Subscribe([this] {
        if (SaveState* profile = GameState::CurrentSaveState()) {
            profile->hasDoneFirstExpedition = true;
            GameState::ScheduleSave();
        }
        SendEvent(EVENT_NAME_END_ACKNOWLEDGED);
    }));
    // The abort comes from the officer choice screen, not the controller, and is kept in its own
    // subscription. If the panel handle is empty at this moment, no abort is relayed later, since
    // the guard above stops a second pass.
    if (ExpeditionOfficerChoiceScreen* screen = controller->officerChoicePanel.Get())
        aborted = screen->OnAborted.Subscribe([this] { SendEvent(EVENT_NAME_FORCE_EXIT); });
}

void ExpeditionSceneFsmListener::OnExpeditionInitEntered(Phase, std::string_view, std::string_view) {
    // The model is set up before the subscriptions exist, so on the first entry nothing the
    // controller raises during the setup is passed to the graph. The event that leaves "Init"
    // comes last, once the relays are in place, and is sent even without a controller.
    if (ExpeditionSceneController* controller = Controller()) controller->InitializeExpeditionModel(false);
    SubscribeToController();
    SendEvent(EVENT_NAME_START_CHOOSE_OFFICER);
}

void ExpeditionSceneFsmListener::OnOfficerSelectionEntered(Phase, std::string_view, std::string_view) {
    if (ExpeditionSceneController* controller = Controller()) controller->StartChoosingOfficer();
}

void ExpeditionSceneFsmListener::OnStartingBriefEntered(Phase, std::string_view, std::string_view) {
    if (ExpeditionSceneController* controller = Controller()) controller->StartExpeditionBrief();
}

void ExpeditionSceneFsmListener::OnOfficerLeavingCommandCenterEntered(Phase, std::string_view,
                                                                      std::string_view) {
    if (ExpeditionSceneController* controller = Controller()) controller->StartOfficerLeaveAnimation();
}

void ExpeditionSceneFsmListener::OnTroopersGoingToExpedition(Phase, std::string_view, std::string_view) {
    if (ExpeditionSceneController* controller = Controller()) controller->StartTransportLeavingAnimation();
}

void ExpeditionSceneFsmListener::OnShowingExpeditionMapEntered(Phase, std::string_view, std::string_view) {
    if (ExpeditionSceneController* controller = Controller()) controller->StartShowingExpeditionMap();
}

void ExpeditionSceneFsmListener::OnMovingTeamEntered(Phase, std::string_view, std::string_view) {
    if (ExpeditionSceneController* controller = Controller()) controller->StartMoving();
}

void ExpeditionSceneFsmListener::OnSituationInProgressEntered(Phase, std::string_view, std::string_view) {
    if (ExpeditionSceneController* controller = Controller()) controller->StartApplyingNextSituation();
}

void ExpeditionSceneFsmListener::OnSituationOutcomeEntered(Phase, std::string_view, std::string_view) {
    if (ExpeditionSceneController* controller = Controller()) controller->StartUpdatingSituationOutcome();
}

// The player's answer comes back through one of two relays, continueExpedition or
// retreatFromExpedition, so this state can branch.
void ExpeditionSceneFsmListener::OnListeningToOrders(Phase, std::string_view, std::string_view) {
    if (ExpeditionSceneController* controller = Controller()) controller->ListenToOrders();
}

void ExpeditionSceneFsmListener::OnTroopersReturningToCommandCenterEntered(Phase, std::string_view,
                                                                           std::string_view) {
    if (ExpeditionSceneController* controller = Controller()) {
        // The return is started first and the transmission module hidden right after, without
        // waiting for the animation to end.
        controller->StartOfficerReturnAnimation();
        controller->HideTransmissionModule();
    }
}

void ExpeditionSceneFsmListener::OnExpeditionEndEntered(Phase, std::string_view, std::string_view) {
    if (ExpeditionSceneController* controller = Controller()) controller->ShowFinalResult();
}

void ExpeditionSceneFsmListener::OnExpeditionExitEntered(Phase, std::string_view, std::string_view) {
    // Leaving needs the host rather than the controller, so it still works when the controller is
    // gone. Without a host nothing is undone here.
    if (IExpeditionHost* host = ExpeditionHost::Get()) {
        host->DisableOfficerSelection();
        host->SetSystemViewModeFromExpedition();
    }
}

}  // namespace Velmora::Expedition
