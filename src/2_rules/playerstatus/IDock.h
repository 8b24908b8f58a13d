#pragma once

#include "2_rules/playerstatus/AbstractDeployable.h"
#include "2_rules/playerstatus/DockState.h"
#include "2_rules/playerstatus/DockType.h"

#include "1_foundation/core/IUpdatable.h"
#include "1_foundation/core/ModelState.h"
#include "1_foundation/engine/Event.h"

#include <memory>

namespace Velmora::Fight {

// One dock of a battleship, as the battleship state creates, steps and drives it: its kind, its
// candidates, the deployable it holds, the tutorial and critical-recovery holds, the squadron
// lock, and deployment. The fight flow implements it as a model state over DockState.
class IDock : public IUpdatable {
public:
    using StateChangedEvent = Core::ModelState<DockState>::StateChangedEvent;

    virtual DockType GetDockType() const = 0;
    virtual DockState GetState() const = 0;
    // (model, previous state, new state)
    virtual StateChangedEvent& OnDockStateChanged() = 0;
    // (dock, deployable whose unit died)
    virtual Engine::Event<IDock&, AbstractDeployable&>& OnDeployableDied() = 0;

    virtual void SetDeployableCandidates(std::shared_ptr<const DeployableCandidates> _candidates) = 0;
    // The candidate list, or null.
    virtual const DeployableCandidates* Candidates() const = 0;
    // The deployable in the dock, or null.
    virtual AbstractDeployable* CurrentDeployable() const = 0;

    virtual float DockStartupLoadedPercent() const = 0;
    virtual void SetDockStartupLoadedPercent(float _percent) = 0;
    virtual bool IsLockForTutorial() const = 0;
    virtual void SetIsLockForTutorial(bool _locked) = 0;
    virtual bool IsRecoveringFromCritical() const = 0;
    // Re-checks whether the dock can deploy, undeploy and act.
    virtual void SetIsRecoveringFromCritical(bool _recovering) = 0;

    // --- Squadron lock
    virtual void SetSquadronLockTime(float _baseLockTime, float _factor) = 0;
    // Adds 1 to the lock count unless `_fromOtherDock`, then locks for `_overridenLockTime`, or
    // for the computed lock duration when it is -1.
    virtual void StartLockTimer(bool _fromOtherDock, float _overridenLockTime = -1.0f) = 0;
    virtual void RemoveLockTimer() = 0;
    virtual void ResetLockCount() = 0;
    virtual bool IsLocked() const = 0;

    // --- Deployment
    virtual void StartDeploying(const std::shared_ptr<AbstractDeployable>& _deployable, bool _instantaneously,
                                bool _isDeployingByUser) = 0;
    // Empties the dock at once.
    virtual void FinalizeUndeploying() = 0;
};

}  // namespace Velmora::Fight
