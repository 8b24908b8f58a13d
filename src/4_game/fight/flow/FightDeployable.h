#pragma once

#include "2_rules/playerstatus/AbstractDeployable.h"
#include "2_rules/playerstatus/DockState.h"
#include "2_rules/playerstatus/DockType.h"

#include "1_foundation/definitions/Team.h"
#include "1_foundation/engine/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace Velmora::Fight {

class Dock;

// The face a fight-side deployable shows its dock, the admirals and the views, whatever unit it
// wraps: its link to a dock (held weakly: a dock that is gone reads as none), the type of that
// dock, the hover flag, the timed action that fills over a delay and fires, and the steps of
// deploying and undeploying. Every deployable the fight flow makes is one.
class FightDeployable {
public:
    // Asks the linked dock to undeploy at once.
    Engine::Event<FightDeployable&> OnForceUndeployRequested;
    // The answer of CanDeploy may have changed.
    Engine::Event<FightDeployable&> OnDeployabilityChanged;
    // The unit is gone for good (an officer who died).
    Engine::Event<FightDeployable&> OnDeployableShouldBeRemoved;
    // The linked dock changed state (previous, new).
    Engine::Event<DockState, DockState> OnDockStateChanged;
    Engine::Event<FightDeployable&> OnHoveredChanged;
    // The unit finished coming home (an undeploy that is not timed).
    Engine::Event<> OnAsyncUnDeployCompleted;

    FightDeployable() = default;
    FightDeployable(const FightDeployable&) = delete;
    FightDeployable& operator=(const FightDeployable&) = delete;
    virtual ~FightDeployable() = default;

    // The wrapper as the battleship state sees it.
    virtual AbstractDeployable& Generic() = 0;
    // The same, shared: what a dock is given.
    virtual std::shared_ptr<AbstractDeployable> SharedGeneric() = 0;
    virtual PlayerStatus::Team DeployableTeam() const = 0;

    Dock* LinkedFightDock() const { return linkedDock.lock().get(); }
    std::shared_ptr<Dock> LinkedDockHandle() const { return linkedDock.lock(); }
    const std::optional<DockType>& CurrentDockType() const { return dockType; }
    void SetCurrentDockType(std::optional<DockType> _type) { dockType = _type; }

    virtual bool Hovered() const { return hovered; }
    virtual void SetHovered(bool _hovered);
    // Remaining share of the way home of a squadron flying back, 1 to 0.
    virtual float PercentAsyncUnDeploying() const { return 0.0f; }
    virtual float ActionDelay() const { return 0.0f; }
    float ActionPercent() const;
    virtual bool HasAutoAction() const { return false; }
    virtual bool HasAction() const = 0;
    virtual std::string DebugName() const = 0;
    // The sprite of the unit's definition (its resource path), empty without one.
    virtual std::string GetIcon() const { return {}; }
    virtual void ResetTimer() { SetActionTimer(0.0f); }
    virtual float ActionTimer() const { return actionTimer; }
    virtual void SetActionTimer(float _timer) { actionTimer = _timer; }
    virtual void InstantCharge(float _percent) { SetActionTimer(ActionDelay() * _percent); }
    // Half speed while the own battleship's hull room suffers a damages critical effect.
    virtual float ActionSpeedFactor() const { return HasHullDamages() ? 0.5f : 1.0f; }
    bool HasHullDamages() const;
    bool TimerIsReadyToAct() const { return ActionTimer() >= ActionDelay(); }

    // Dock-driven steps.
    virtual void StartDeployingFrom(Dock& _dock);
    virtual void DeployUnit();
    // True when the dock undeploys over its timer, false when the unit flies home.
    virtual bool StartUnDeployingUnit() { return true; }
    virtual void UnDeployUnit();
    DockState GetDockState() const;
    virtual void OnRecoveringFromCriticalChanged() {}
    // The timed action, stepped by the linked dock while deployed in a fight.
    virtual void Update(float _time);
    virtual void UnDeployFightSpecifics() {}
    virtual void DeployForFight() {}
    virtual bool CanDoTimedAction() const { return false; }
    virtual bool CanUpdateTimedAction() const { return true; }
    virtual void DoTimedAction() {}
    // A fight in progress, and a linked dock that is not damaged.
    bool ShouldUpdate() const;
    void CallTimedActionOutOfUpdate() { DoTimedActionAndMoveTimer(); }

    // Untimed undeploy: the unit reached home; the dock listens.
    void CompleteAsyncUndeploy();

protected:
    void DoTimedActionAndMoveTimer();
    void DeployabilityChanged() { OnDeployabilityChanged.Raise(*this); }
    void ClearDockLink();

private:
    std::weak_ptr<Dock> linkedDock;
    std::optional<DockType> dockType;
    Engine::Subscription dockStateRelay;
    float actionTimer = 0.0f;
    bool hovered = false;
};

}  // namespace Velmora::Fight
