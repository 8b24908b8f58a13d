/*
 * Takes one deployable through undeployed, deploying, deployed and undeploying, and times each
 * step. The start methods open a move, Update advances it each frame, and the finalize methods
 * close it and change the state. An undeployment runs either on the dock's timer or on the
 * deployable's own progress, which ends with an event; useTimerForUnDeploying tells which. The Can
 * methods work out their answer on every call, while the Check methods compare it with the last
 * one announced and raise an event only when it differs.
 */
#include "4_game/fight/flow/Dock.h"

#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/FightDeployable.h"

#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/playerstatus/DockTypeExtension.h"
#include "2_rules/playerstatus/FleetUnitState.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/gamestate/GameState.h"

namespace Velmora::Fight {

namespace {

bool InFight() {
    return GameState::IsInFight();
}

// The squadron deployable in the dock, when it holds one.
DeployableSquadron* SquadronIn(FightDeployable* _deployable) {
    return dynamic_cast<DeployableSquadron*>(_deployable);
}

}  // namespace

Dock::Dock(std::shared_ptr<const DeployableCandidates> _deployableCandidates, DockType _dockType,
           PlayerStatus::Team _team)
    : deployableCandidates(std::move(_deployableCandidates)),
      deployableType(DockTypeExtension::GetDeployableType(_dockType)),
      dockType(_dockType),
      team(_team) {
    // The dock listens to its own state, so every ChangeState also runs OnStateChangedCb. The
    // callback captures this, so the subscription must not outlive the dock.
    ownStateSubscription = OnStateChanged().Subscribe(
        [this](Core::ModelState<DockState>&, DockState, DockState) { OnStateChangedCb(); });
}

Dock::~Dock() = default;

// From here on, state changes no longer lead to the actability check or the save in
// OnStateChangedCb.
void Dock::Reset() {
    dockStartupLoadedPercent = 0.0f;
    ownStateSubscription.Reset();
}

std::string Dock::ToString() const {
    return "[" + std::string(Fight::ToString(dockType)) + " dock(" +
           std::string(PlayerStatus::TeamExtensions::Name(team)) + ") - " +
           (currentDeployable ? currentDeployable->ToString() : std::string()) + "]";
}

float Dock::InFightDuration(float _inFight, float _outside) const {
    return InFight() ? _inFight : _outside;
}

// Queries.

bool Dock::CanDeploy() const {
    if (const DeployableSquadron* squadron = SquadronIn(currentFight)) {
        const std::shared_ptr<HcoSquadron>& unit = squadron->Unit();
        // Flying home: the dock waits for the unit (its path was set towards the deploy cell; a new
        // order may already have changed it when this is asked).
        const bool flyingHome = State() == DockState::undeploying && !useTimerForUnDeploying;
        // HasSquadronDeployed comes first because the unit can be null; it is only read once the
        // squadron is known to be on the field.
        if (squadron->HasSquadronDeployed() && (flyingHome || unit->IsUnDeploying())) {
            // A squadron on its way home may be sent out again, unless the quick undeploy modifier
            // is on it.
            return !unit->HasModifiersFrom(HcoAttributeModifierExtensions::EGetStringName(
                       HcoAttributeModifierName::AuxSysQuickUndeploy)) &&
                   ValidatesConditionsForDeploy();
        }
    }
    return ValidatesConditionsForDeploy();
}

bool Dock::ValidatesConditionsForDeploy() const {
    // Undeploying counts as a state to deploy from, which is what lets StartDeploying turn a
    // returning squadron round.
    return !damaged && lockedTime <= 0.0f && !isBreached && !isLockForTutorial &&
           (State() == DockState::undeployed || State() == DockState::undeploying) &&
           !isRecoveringFromCritical;
}

// Deploying is accepted too, so a deployment can be called off halfway. A parasite on the unit in
// the field holds it there.
bool Dock::CanUnDeploy() const {
    if (!currentDeployable || damaged || HasParasite()) return false;
    const DockState current = State();
    return (current == DockState::deploying || current == DockState::deployed ||
            current == DockState::unusable) &&
           !isRecoveringFromCritical;
}

bool Dock::HasParasite() const {
    const DeployableSquadron* squadron = SquadronIn(currentFight);
    return squadron != nullptr && squadron->HasSquadronDeployed() &&
           squadron->Unit()->ParasitedHco() != nullptr;
}

bool Dock::CanAct() const {
    if (damaged || isRecoveringFromCritical || currentFight == nullptr) return false;
    if (const DeployableSquadron* squadron = SquadronIn(currentFight)) {
        // Asked before HasAction and the charge, so a squadron can take orders while its dock is
        // still deploying, or while it flies home.
        if (squadron->DockStateAllowsFreeAction()) return true;
    }
    if (!currentFight->HasAction()) return false;
    // No delay means ready at once; otherwise the charge must be full, so 0.9 does not pass here.
    if (State() == DockState::deployed &&
        (currentFight->ActionDelay() <= 0.0f || currentFight->ActionPercent() >= 1.0f)) {
        return true;
    }
    // A deployable that is already waiting for its action's target stays able to act even if the
    // test above fails.
    const auto* selectable = dynamic_cast<const ISelectable*>(currentFight);
    return selectable != nullptr && selectable->IsSelectable() && selectable->HasPendingAction();
}

float Dock::TimerPercent() const {
    // During a flight home the stored percentage is only refreshed by Update, so the deployable is
    // asked directly.
    if (State() == DockState::undeploying && !useTimerForUnDeploying && currentFight != nullptr) {
        return currentFight->PercentAsyncUnDeploying();
    }
    return timerPercent;
}

bool Dock::HasActionDelay() const {
    return currentFight != nullptr && currentFight->ActionDelay() > 0.0f;
}

bool Dock::HasAutoAction() const {
    return currentFight != nullptr && currentFight->HasAutoAction();
}

// For the enemy, each counted lock lasts longer than the one before. With a base of 10, an
// addition of 2 and a factor of 0.5, the first lock lasts 5 and the third (10 + 2 * 2) * 0.5 = 7.
float Dock::SquadronLockDuration() const {
    float extra = 0.0f;
    if (team == PlayerStatus::Team::enemy) {
        const float additional = FightTuning::Fight().AdditionalEnemySquadronLockDuration();
        extra = (lockCount - 1.0f) * additional;
    }
    return (baseSquadronLockDuration + extra) * squadronLockFactor;
}

// The share of the lock already served: with a duration of 10 and 4 left it is 0.6. A duration of
// zero gives 0 and avoids the division.
float Dock::LockedPercent() const {
    const float duration = SquadronLockDuration();
    if (duration <= 0.0f) return 0.0f;
    return 1.0f - lockedTime / duration;
}

bool Dock::IsNotInteractable() const {
    return isBreached || isLockForTutorial || lockedTime > 0.0f || isRecoveringFromCritical;
}

// Locks.

void Dock::SetSquadronLockTime(float _baseLockTime, float _factor) {
    baseSquadronLockDuration = _baseLockTime;
    squadronLockFactor = _factor;
}

void Dock::StartLockTimer(bool _fromOtherDock, float _overridenLockTime) {
    if (!(baseSquadronLockDuration > 0.0f)) {
        Engine::PlatformLog::Assert("Squadron Lock time should always be greater than zero");
    }
    // Counted before the duration is worked out, so this lock is included in it. A lock passed on
    // from another dock does not lengthen later ones.
    if (!_fromOtherDock) lockCount += 1.0f;
    // Exactly -1 asks for the computed duration; any other value is taken as it is, so 0 means no
    // lock.
    lockedTime = _overridenLockTime == -1.0f ? SquadronLockDuration() : _overridenLockTime;
}

// Flags.

void Dock::SetIsRecoveringFromCritical(bool _recovering) {
    const bool changed = isRecoveringFromCritical != _recovering;
    isRecoveringFromCritical = _recovering;
    // The deployable follows its dock's recovery (an officer's readiness).
    if (changed && currentFight != nullptr) currentFight->OnRecoveringFromCriticalChanged();
    CheckDeployabilityChange();
    CheckUnDeployabilityChange();
    CheckActabilityChange();
}

void Dock::SetIsBreached(bool _breached) {
    isBreached = _breached;
    // A breach throws away the progress of the current step, and Update then holds a timed step
    // until the breach ends. Lifting the breach does not bring the progress back.
    if (_breached) ResetTimers();
}

// Commands.

void Dock::StartDeploying(const std::shared_ptr<AbstractDeployable>& _deployable, bool _instantaneously,
                          bool _isDeployingByUser) {
    auto* fight = dynamic_cast<FightDeployable*>(_deployable.get());
    if (fight != nullptr) fight->SetCurrentDockType(dockType);
    timerDuration = InFightDuration(DURATION_DEPLOY, DURATION_DEPLOY_PREPAREONLY);
    if (State() == DockState::undeploying && !useTimerForUnDeploying) {
        // The squadron flying home turns back.
        asyncCompletion.Reset();
        useTimerForUnDeploying = true;
        // Both changes are made so that listeners see the usual order of states. The deployable
        // and its unit are already in place, so neither is set up again.
        ChangeState(DockState::deploying);
        ChangeState(DockState::deployed);
        timerPercent = 1.0f;
    } else {
        SetCurrentDeployable(_deployable);
        // The deployable is installed before it is told to start, so it finds itself current in
        // the dock.
        if (currentFight != nullptr) currentFight->StartDeployingFrom(*this);
        isAutoDeploying = !_isDeployingByUser;
        ChangeState(DockState::deploying);
        const Battlefield* battlefield = Battlefield::Instance();
        // During the battlefield's first pause an officer skips the timer and is deployed at once.
        const bool openingPause = deployableType == DeployableType::officer && battlefield != nullptr &&
                                  battlefield->IsDuringFirstPause();
        if (_instantaneously || openingPause) FinalizeDeployment();
    }
    CheckUnDeployabilityChange();
}

// The result says whether the dock could deploy, not whether a deployment began: it is also true
// when the deployable is null or refuses.
bool Dock::TryDeploying(const std::shared_ptr<AbstractDeployable>& _deployable, bool _instantaneously,
                        bool _isDeployingByUser) {
    if (!CanDeploy()) return false;
    if (_deployable && _deployable->CanDeploy())
        StartDeploying(_deployable, _instantaneously, _isDeployingByUser);
    return true;
}

void Dock::FinalizeDeployment() {
    // The calls below run listeners that may release the last owner of the dock, so it holds
    // itself until the end. weak_from_this gives null instead of throwing when no shared pointer
    // owns the dock.
    const std::shared_ptr<Dock> keep = weak_from_this().lock();
    timerPercent = 1.0f;
    // The unit goes out before the state changes, so listeners to deployed find it already there.
    if (currentFight != nullptr) currentFight->DeployUnit();
    ChangeState(DockState::deployed);
    CheckActabilityChange();
}

void Dock::StartUndeploying() {
    // Calling off a deployment keeps timerPercent and counts it back down: stopped at 0.3 with a
    // duration of 2, the return takes 0.6. The unit was not deployed yet, so the deployable is not
    // asked.
    if (State() == DockState::deploying) {
        useTimerForUnDeploying = true;
        timerDuration = InFightDuration(DURATION_UNDEPLOY, DURATION_UNDEPLOY_PREPAREONLY);
        ChangeState(DockState::undeploying);
    } else if (currentDeployable) {
        // True leaves the return to the dock's timer; false means the deployable reports its own
        // end. False can only come from a fight deployable, so currentFight is not null in the
        // branch that subscribes.
        const bool timed = currentFight == nullptr || currentFight->StartUnDeployingUnit();
        if (timed) {
            useTimerForUnDeploying = true;
            timerDuration = InFightDuration(DURATION_UNDEPLOY, DURATION_UNDEPLOY_PREPAREONLY);
        } else {
            useTimerForUnDeploying = false;
            asyncCompletion = currentFight->OnAsyncUnDeployCompleted.Subscribe(
                [this]() { OnUnDeployingCompletedFromDeployable(); });
        }
        ChangeState(DockState::undeploying);
    } else {
        Engine::PlatformLog::Assert("Dock.CurrentDeployable: CurrentDeployable must not be null");
        ChangeState(DockState::undeploying);
    }
    CheckActabilityChange();
}

void Dock::OnUnDeployingCompletedFromDeployable() {
    if (!currentDeployable) {
        Engine::PlatformLog::Assert(
            "OnUnDeployingCompletedFromDeployable called with a null deployable for dock " + ToString());
    }
    FinalizeUndeploying();
}

void Dock::FinalizeUndeploying() {
    const std::shared_ptr<Dock> keep = weak_from_this().lock();
    // Also covers a forced end during a flight home: the unit's later arrival must not finish the
    // undeployment a second time.
    asyncCompletion.Reset();
    useTimerForUnDeploying = true;
    timerPercent = 0.0f;
    // Keeps the deployable alive after the dock lets go of it, since formerFight is a raw pointer
    // into the same object.
    const std::shared_ptr<AbstractDeployable> former = currentDeployable;
    FightDeployable* formerFight = currentFight;
    if (formerFight != nullptr) formerFight->SetCurrentDockType(std::nullopt);
    // The dock is emptied and its subscriptions dropped before UnDeployUnit, so events raised in
    // there do not come back to this dock.
    SetCurrentDeployable(nullptr);
    if (formerFight != nullptr) formerFight->UnDeployUnit();
    ChangeState(DockState::undeployed);
    CheckUnDeployabilityChange();
}

void Dock::ResetTimers() {
    switch (State()) {
        case DockState::deploying:
            timerPercent = 0.0f;
            break;
        case DockState::undeploying:
            // Undeploying counts down from 1 to 0, so its start is 1.
            timerPercent = 1.0f;
            break;
        case DockState::deployed:
            if (currentFight != nullptr) currentFight->ResetTimer();
            break;
        default:
            break;
    }
    CheckUnDeployabilityChange();
}

// The per-frame step.

void Dock::Update(float _time) {
    if (isRecoveringFromCritical) {
        const auto* officer = dynamic_cast<const DeployableOfficer*>(currentFight);
        const bool repairer =
            DockTypeExtension::IsSupport(dockType) && officer != nullptr &&
            officer->EffectiveOfficerAbilityType() == InfoPanels::OfficerAbilityType::speedUpCriticalRepair;
        // Recovery freezes the lock time as well as the steps. A support dock whose officer speeds
        // up the repair is the exception and keeps running.
        if (!repairer) return;
    }
    // Not stopped at zero, which is why locks are tested with a comparison and not for equality.
    // In the frame where the lock ends, the step below still gets the full time: 0.01 left and a
    // frame of 0.02 move it on by 0.02.
    lockedTime -= _time;
    if (lockedTime > 0.0f) return;
    const std::shared_ptr<Dock> keep = weak_from_this().lock();  // a step may drop the dock's owner
    switch (State()) {
        case DockState::deploying:
            if (isBreached || isLockForTutorial) return;
            // The percentage grows by the frame's share of the duration: with a duration of 4, a
            // frame of 0.02 adds 0.005.
            timerPercent += _time / timerDuration;
            if (timerPercent >= 1.0f) {
                timerPercent = 1.0f;
                FinalizeDeployment();
            }
            return;
        case DockState::deployed:
            // Outside a fight a deployed deployable stays as it is and does not charge.
            if (!InFight()) return;
            if (currentFight == nullptr) {
                if (!currentDeployable) Engine::PlatformLog::Assert("Current Deployable is null");
                return;
            }
            currentFight->Update(_time);
            return;
        case DockState::undeploying:
            if (isBreached || isLockForTutorial) return;
            if (useTimerForUnDeploying) {
                timerPercent -= _time / timerDuration;
                if (timerPercent <= 0.0f) {
                    timerPercent = 0.0f;
                    FinalizeUndeploying();
                }
            } else if (currentFight == nullptr) {
                Engine::PlatformLog::Assert("Current deployable is null");
            } else {
                // Only mirrors the progress. The end comes from the deployable's event, not from
                // this value reaching zero.
                timerPercent = currentFight->PercentAsyncUnDeploying();
            }
            return;
        case DockState::undeployed:
        case DockState::unusable:
            return;
    }
}

// Change detectors.

void Dock::CheckDeployabilityChange() {
    const bool now = CanDeploy();
    if (now == couldDeployPreviously) return;
    // Stored before the event, so a listener that leads back to this check does not raise it
    // again. The two checks below work the same way.
    couldDeployPreviously = now;
    OnDeployabilityChange.Raise(*this);
}

void Dock::CheckUnDeployabilityChange() {
    const bool now = CanUnDeploy();
    if (now == couldUnDeployPreviously) return;
    couldUnDeployPreviously = now;
    OnUnDeployabilityChange.Raise(*this);
}

void Dock::CheckActabilityChange() {
    const bool now = CanAct();
    if (now == couldActPreviously) return;
    couldActPreviously = now;
    OnActabilityChanged.Raise(*this);
}

void Dock::OnStateChangedCb() {
    CheckActabilityChange();
    // Only a rearrangement in the exploration scene is worth saving, and only while the user may
    // arrange docks.
    if (GameState::MainScene() == SceneName::Exploration && UserCanArrange()) GameState::ScheduleSave();
}

// One check shared by all docks, handed out by reference so that it can be set from outside. While
// it is empty, arranging is allowed.
std::function<bool()>& Dock::UserCanArrangeCheck() {
    static std::function<bool()> check;
    return check;
}

bool Dock::UserCanArrange() {
    const std::function<bool()>& check = UserCanArrangeCheck();
    return !check || check();
}

// The current deployable.

void Dock::SetCurrentDeployable(const std::shared_ptr<AbstractDeployable>& _deployable) {
    // Setting the same deployable again keeps its subscriptions and raises nothing.
    if (_deployable == currentDeployable) return;
    // All slots are cleared, since the new deployable may not fill the ones the old one used: only
    // a weapon takes the third.
    for (Engine::Subscription& subscription : deployableSubscriptions) subscription.Reset();
    AbstractDeployable* previous = currentDeployable.get();
    // The dock may hold the last reference, and the event below still passes the previous
    // deployable as a raw pointer.
    const std::shared_ptr<AbstractDeployable> keepPrevious = currentDeployable;
    currentDeployable = _deployable;
    currentFight = dynamic_cast<FightDeployable*>(_deployable.get());
    if (currentFight != nullptr) {
        deployableSubscriptions[0] = currentFight->OnForceUndeployRequested.Subscribe(
            [this](FightDeployable&) { OnForcedUndeployCb(); });
    }
    if (_deployable) {
        if (PlayerStatus::FleetUnitState* unit = _deployable->DeployableGenericState()) {
            deployableSubscriptions[1] = unit->OnOutOfCombat.Subscribe(
                [this](PlayerStatus::FleetUnitState&) { OnDeployableOutOfCombatCb(); });
        }
    }
    if (auto* weapon = dynamic_cast<DeployableWeapon*>(currentFight)) {
        // A weapon becomes ready while the dock's state stays deployed, so its readiness has to
        // trigger the check itself.
        deployableSubscriptions[2] =
            weapon->GetWeapon().OnReadynessChanged.Subscribe([this](Weapon&) { CheckActabilityChange(); });
    }
    OnDeployableChanged.Raise(*this, previous, currentDeployable.get());
}

void Dock::OnDeployableOutOfCombatCb() {
    // Finalizing empties the dock, so the deployable is held for the event that follows. Outside a
    // fight it stays in the dock and only the event is raised.
    const std::shared_ptr<AbstractDeployable> dead = currentDeployable;
    const std::shared_ptr<Dock> keep = weak_from_this().lock();
    if (InFight()) FinalizeUndeploying();
    if (dead) onDeployableDied.Raise(*this, *dead);
}

// Runs the normal start, so the deployable and the state listeners see the undeployment begin,
// then ends it at once without waiting for the timer or the flight home.
void Dock::OnForcedUndeployCb() {
    StartUndeploying();
    FinalizeUndeploying();
}

}  // namespace Velmora::Fight
