/*
 * Declares the listener that carries control between the expedition graph and its scene
 * controller. The event names are the vocabulary it shares with the graph, the private handlers
 * are the way in from the graph, and the subscriptions are the way back. Both directions depend on
 * the controller handle, which Awake fills if nothing else has.
 */
#pragma once

#include "1_foundation/core/FsmListenerBehaviour.h"

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <string_view>
#include <vector>

namespace Velmora::Expedition {

class ExpeditionSceneController;

// The glue between the expedition screen's graph (content/fsm/Expedition.json) and its controller:
// entering a state starts one step of the controller, and each of the controller's events goes back
// to the graph as the event that leads to the next state.
class ExpeditionSceneFsmListener : public Core::FsmListenerBehaviour {
public:
    // Sent by the listener itself at the end of the "Init" handler, not in answer to a controller
    // event. Like the names below, it is matched as text, so a changed spelling must be changed in
    // the graph too.
    static constexpr std::string_view EVENT_NAME_START_CHOOSE_OFFICER = "startChooseOfficer";
    static constexpr std::string_view EVENT_NAME_OFFICER_SELECTED = "officerSelected";
    static constexpr std::string_view EVENT_NAME_BRIEF_ENDED = "startingBriefEnded";
    static constexpr std::string_view EVENT_NAME_OFFICER_GONE = "officerGone";
    // Serves two controller events, the transport's arrival and the officer's return.
    static constexpr std::string_view EVENT_NAME_TRANSPORT_ARRIVED = "transportArrived";
    static constexpr std::string_view EVENT_NAME_EXPEDITION_MAP_SHOWN = "expeditionMapShown";
    static constexpr std::string_view EVENT_NAME_TEAM_MOVED = "teamMoved";
    static constexpr std::string_view EVENT_NAME_SITUATION_OCCURED = "situationOccured";
    static constexpr std::string_view EVENT_NAME_OUTCOME_ENDED = "outcomeEnded";
    static constexpr std::string_view EVENT_NAME_CONTINUE_EXPEDITION = "continueExpedition";
    static constexpr std::string_view EVENT_NAME_RETREAT_FROM_EXPEDITION = "retreatFromExpedition";
    static constexpr std::string_view EVENT_NAME_END_REACHED = "endReached";
    static constexpr std::string_view EVENT_NAME_FAILED = "expeditionFailed";
    static constexpr std::string_view EVENT_NAME_END_ACKNOWLEDGED = "expeditionEndAcknowledged";
    // Sent by the hub when the expedition mode has taken over; leads from "Idle" to "Init".
    static constexpr std::string_view EVENT_NAME_EXPEDITION_ENTER = "expeditionEnter";
    // Sent when the officer choice screen reports an abort.
    static constexpr std::string_view EVENT_NAME_FORCE_EXIT = "forceExit";

    // May be set from outside before Awake, which then leaves it alone.
    Engine::ObjectHandle<ExpeditionSceneController> expeditionSceneController;

    ExpeditionSceneFsmListener() = default;
    // Copies the base part and nothing else. The subscriptions' callbacks point at the original
    // listener, so a copy starts without them, and with an empty handle it looks for the
    // controller on its own game object.
    ExpeditionSceneFsmListener(const ExpeditionSceneFsmListener& _other) : FsmListenerBehaviour(_other) {}

    // Must stay equal to the name passed to ComponentRegistry in Register.
    std::string ListenerTypeName() const override { return "ExpeditionSceneFsmListener"; }
    static void Register();

protected:
    void DeclareFsmListenerMethods(MethodList& _methods) override;
    void Awake() override;
    void OnDestroy() override;

private:
    using Phase = Core::FsmListenerPhase;
    void OnExpeditionInitEntered(Phase, std::string_view, std::string_view);
    void OnOfficerSelectionEntered(Phase, std::string_view, std::string_view);
    void OnStartingBriefEntered(Phase, std::string_view, std::string_view);
    void OnOfficerLeavingCommandCenterEntered(Phase, std::string_view, std::string_view);
    void OnTroopersGoingToExpedition(Phase, std::string_view, std::string_view);
    void OnShowingExpeditionMapEntered(Phase, std::string_view, std::string_view);
    void OnMovingTeamEntered(Phase, std::string_view, std::string_view);
    void OnSituationInProgressEntered(Phase, std::string_view, std::string_view);
    void OnSituationOutcomeEntered(Phase, std::string_view, std::string_view);
    void OnListeningToOrders(Phase, std::string_view, std::string_view);
    void OnTroopersReturningToCommandCenterEntered(Phase, std::string_view, std::string_view);
    void OnExpeditionEndEntered(Phase, std::string_view, std::string_view);
    void OnExpeditionExitEntered(Phase, std::string_view, std::string_view);
    void SubscribeToController();

    // Null when no controller was found or the handle no longer resolves, so callers test the
    // result each time instead of keeping it.
    ExpeditionSceneController* Controller() const { return expeditionSceneController.Get(); }
    // Also serves as the flag for "already wired": SubscribeToController returns early when it is
    // not empty.
    std::vector<Engine::Subscription> subscriptions;
    Engine::Subscription aborted;
};

}  // namespace Velmora::Expedition
