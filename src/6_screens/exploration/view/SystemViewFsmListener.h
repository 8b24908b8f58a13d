#pragma once

#include "1_foundation/core/FsmListenerBehaviour.h"

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"

#include <string>

namespace Velmora::Navigation {
class POI;
}

namespace Velmora::Exploration {

class SystemViewController;

// The flow inside a star system, bound to the states of its graph (content/fsm/SystemView.json):
// the arrival at a point of interest, its anomaly scan, its event played as a dialog (and the
// fight it may start), the wait for the player and the way out of the system. It owns the rules
// of moving between points: one fuel per move, a confirmation before the last unit, and the free
// first arrival at the sun of a new system.
class SystemViewFsmListener : public Core::FsmListenerBehaviour {
public:
    static constexpr int FUEL_COST_PER_POI_CHANGE = 1;

    Engine::ObjectHandle<SystemViewController> explorationControllerUI;
    bool debugArriveOnNewPoi = false;

    SystemViewFsmListener() = default;
    SystemViewFsmListener(const SystemViewFsmListener& _other)
        : FsmListenerBehaviour(_other), debugArriveOnNewPoi(_other.debugArriveOnNewPoi) {}

    void TryMoveBetweenPOI(Navigation::POI* _newPOI, bool _lastFuelTriggerConfirm);
    void GoToPOI(Navigation::POI* _newPOI);
    void MoveToPOI(Navigation::POI* _newPOI);
    void EndingEvent();
    void OnFightGeneratedCb(const std::string& _fightData);
    void OnPOITransitionEndedCb();
    void FadeToBlackAndEnd();
    // Hands the holds' overflow to the system view (the drop panel calls it when it closes).
    void CheckForOverflowingBattleshipProps();

    std::string ListenerTypeName() const override { return "SystemViewFsmListener"; }
    void Read(Engine::FieldReader& _fields) override;
    static void Register();

protected:
    void DeclareFsmListenerMethods(MethodList& _methods) override;
    void Awake() override;
    void OnDestroy() override;

private:
    using Phase = Core::FsmListenerPhase;
    void OnStartEntered(Phase, std::string_view, std::string_view);
    void OnTransitingBetweenPOIEntered(Phase, std::string_view, std::string_view);
    void OnTransitingBetweenPOIExited(Phase, std::string_view, std::string_view);
    void OnArrivalOnPOI(Phase, std::string_view, std::string_view);
    void OnEventInProgressEntered(Phase, std::string_view, std::string_view);
    void OnEventInProgressExited(Phase, std::string_view, std::string_view);
    void OnEndingEventEnter(Phase, std::string_view, std::string_view);
    void OnAwaitingActionEntered(Phase, std::string_view, std::string_view);
    void OnAwaitingActionUpdated(Phase, std::string_view, std::string_view);
    void OnAwaitingActionExited(Phase, std::string_view, std::string_view);
    void OnGotoFight(Phase, std::string_view, std::string_view);
    SystemViewController* Controller();

    Engine::Subscription fightGenerated;
    Engine::TweenHandle nextSectorDelay;
    bool leavingSector = false;
};

}  // namespace Velmora::Exploration
