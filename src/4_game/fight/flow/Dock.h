#pragma once

#include "2_rules/playerstatus/DeployableType.h"
#include "2_rules/playerstatus/IDock.h"

#include "1_foundation/core/ModelState.h"
#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Velmora::Fight {

class FightDeployable;

// One slot of a battleship holding at most one deployable: a squadron dock launches squadrons, a
// weapon dock arms a battleship weapon, a support dock seats an officer acting on a room. A small
// state machine with a progress timer: it deploys over a fixed duration, keeps the deployable
// deployed (stepping it in a fight), and undeploys over its timer or, for a squadron on the field,
// while the squadron flies home. Locks, a breach, a tutorial hold, critical recovery and damage
// block it; it tells when its ability to deploy, to undeploy or to act changes. It holds its
// deployable strongly and is held by its battleship state; deployables hold it weakly.
class Dock : public IDock,
             public Core::ModelState<DockState>,
             public PlayerStatus::ITeamed,
             public std::enable_shared_from_this<Dock> {
public:
    static constexpr float DURATION_DEPLOY = 3.0f;
    static constexpr float DURATION_UNDEPLOY = 3.0f;
    static constexpr float DURATION_DEPLOY_PREPAREONLY = 0.3f;
    static constexpr float DURATION_UNDEPLOY_PREPAREONLY = 0.3f;

    Engine::Event<Dock&> OnDeployabilityChange;
    Engine::Event<Dock&> OnActabilityChanged;
    Engine::Event<Dock&> OnUnDeployabilityChange;
    // (dock, previous, current); either may be null.
    Engine::Event<Dock&, AbstractDeployable*, AbstractDeployable*> OnDeployableChanged;

    Dock(std::shared_ptr<const DeployableCandidates> _deployableCandidates, DockType _dockType,
         PlayerStatus::Team _team);
    ~Dock() override;

    // Readiness granted at fight start back to 0; the dock stops listening to its own state.
    void Reset();
    std::string ToString() const override;
    PlayerStatus::Team Team() const override { return team; }

    // IDock.
    DockType GetDockType() const override { return dockType; }
    DockState GetState() const override { return State(); }
    IDock::StateChangedEvent& OnDockStateChanged() override { return OnStateChanged(); }
    Engine::Event<IDock&, AbstractDeployable&>& OnDeployableDied() override { return onDeployableDied; }
    void SetDeployableCandidates(std::shared_ptr<const DeployableCandidates> _candidates) override {
        deployableCandidates = std::move(_candidates);
    }
    const DeployableCandidates* Candidates() const override { return deployableCandidates.get(); }
    AbstractDeployable* CurrentDeployable() const override { return currentDeployable.get(); }
    const std::shared_ptr<AbstractDeployable>& CurrentDeployableHandle() const { return currentDeployable; }
    // The current deployable's fight face, or null.
    FightDeployable* CurrentFightDeployable() const { return currentFight; }
    float DockStartupLoadedPercent() const override { return dockStartupLoadedPercent; }
    void SetDockStartupLoadedPercent(float _percent) override { dockStartupLoadedPercent = _percent; }
    bool IsLockForTutorial() const override { return isLockForTutorial; }
    void SetIsLockForTutorial(bool _locked) override { isLockForTutorial = _locked; }
    bool IsRecoveringFromCritical() const override { return isRecoveringFromCritical; }
    void SetIsRecoveringFromCritical(bool _recovering) override;
    void SetSquadronLockTime(float _baseLockTime, float _factor) override;
    void StartLockTimer(bool _fromOtherDock, float _overridenLockTime = -1.0f) override;
    void RemoveLockTimer() override { lockedTime = 0.0f; }
    void ResetLockCount() override { lockCount = 0.0f; }
    bool IsLocked() const override { return lockedTime > 0.0f; }
    void StartDeploying(const std::shared_ptr<AbstractDeployable>& _deployable, bool _instantaneously = false,
                        bool _isDeployingByUser = true) override;
    void FinalizeUndeploying() override;
    void Update(float _time) override;

    // Queries.
    bool CanDeploy() const;
    bool ValidatesConditionsForDeploy() const;
    bool CanUnDeploy() const;
    bool CanAct() const;
    bool HasParasite() const;
    float TimerPercent() const;
    bool HasActionDelay() const;
    bool HasAutoAction() const;
    bool IsDeployingOrDeployed() const {
        return State() == DockState::deployed || State() == DockState::deploying;
    }
    bool IsUndeployingOrUndeployed() const {
        return State() == DockState::undeployed || State() == DockState::undeploying;
    }
    // 0 when the lock duration is 0: a dock with no lock time left counts as fully locked then.
    float LockedPercent() const;
    float SquadronLockDuration() const;
    bool IsNotInteractable() const;
    DeployableType GetDeployableType() const { return deployableType; }
    bool UsesTimerForUnDeploying() const { return useTimerForUnDeploying; }

    // Commands.
    bool TryDeploying(const std::shared_ptr<AbstractDeployable>& _deployable, bool _instantaneously = false,
                      bool _isDeployingByUser = true);
    void FinalizeDeployment();
    void StartUndeploying();
    void SetTimerPercent(float _percent) { timerPercent = _percent; }
    void ResetDeploymentTimer() { timerPercent = 0.0f; }
    void ResetTimers();
    void CheckUnDeployabilityChange();
    void CheckDeployabilityChange();
    void CheckActabilityChange();

    bool Damaged() const { return damaged; }
    bool IsAutoDeploying() const { return isAutoDeploying; }
    float LockedTime() const { return lockedTime; }
    float LockCount() const { return lockCount; }
    float BaseSquadronLockDuration() const { return baseSquadronLockDuration; }
    float SquadronLockFactor() const { return squadronLockFactor; }
    bool IsBreached() const { return isBreached; }
    // A breach resets the running timers.
    void SetIsBreached(bool _breached);

    // Whether the exploration screen lets the player arrange the ship (none: it does); a change of
    // dock state there schedules a save.
    static std::function<bool()>& UserCanArrangeCheck();

private:
    void SetCurrentDeployable(const std::shared_ptr<AbstractDeployable>& _deployable);
    void OnStateChangedCb();
    void OnUnDeployingCompletedFromDeployable();
    void OnDeployableOutOfCombatCb();
    void OnForcedUndeployCb();
    float InFightDuration(float _inFight, float _outside) const;
    static bool UserCanArrange();

    std::shared_ptr<AbstractDeployable> currentDeployable;
    FightDeployable* currentFight = nullptr;
    std::shared_ptr<const DeployableCandidates> deployableCandidates;
    Engine::Event<IDock&, AbstractDeployable&> onDeployableDied;
    float timerDuration = DURATION_DEPLOY;
    float timerPercent = 0.0f;
    bool useTimerForUnDeploying = true;
    DeployableType deployableType;
    DockType dockType;
    bool couldDeployPreviously = true;
    bool couldUnDeployPreviously = false;
    bool couldActPreviously = false;
    bool damaged = false;
    bool isAutoDeploying = false;
    PlayerStatus::Team team;
    float lockedTime = 0.0f;
    float lockCount = 0.0f;
    float baseSquadronLockDuration = 0.0f;
    float squadronLockFactor = 1.0f;
    bool isBreached = false;
    bool isLockForTutorial = false;
    bool isRecoveringFromCritical = false;
    float dockStartupLoadedPercent = 0.0f;
    Engine::Subscription ownStateSubscription;
    // On the current deployable: forced undeploy, its unit out of combat, a weapon's readiness.
    std::array<Engine::Subscription, 3> deployableSubscriptions;
    Engine::Subscription asyncCompletion;
};

}  // namespace Velmora::Fight
