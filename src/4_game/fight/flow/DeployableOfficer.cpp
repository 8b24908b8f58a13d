/*
 * Runs an officer's part in a fight: its life, its ability and the room action it drives.
 * DeployUnit builds officerAction for the linked dock and StartUnDeployingUnit drops it; in
 * between, the timed-action methods forward to it, and without one they answer zero or false or do
 * nothing. Update settles a copycat's ability before it advances the action, as a change of
 * ability rebuilds that action. Damage passes through SetLife, which puts the unit state out of
 * combat at zero, and the state's event then leads to RemoveDeployable.
 */
#include "4_game/fight/flow/DeployableOfficer.h"

#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/Dock.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerConfiguration.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/DockTypeExtension.h"

namespace Velmora::Fight {

using InfoPanels::OfficerAbilityType;

DeployableOfficer::DeployableOfficer(std::shared_ptr<PlayerStatus::OfficerState> _state)
    : Deployable(std::move(_state)) {
    // ActionSpeedFactor multiplies by this attribute, so a base of 1 leaves the speed inherited
    // from FightDeployable unchanged until a modifier is added.
    attributes.SetBaseValue(OfficerAttributes::ActionSpeed, 1.0f);
    removalSubscription =
        state->OnOutOfCombat.Subscribe([this](PlayerStatus::FleetUnitState&) { RemoveDeployable(); });
    // A copycat starts with copycat itself as its effective ability; TryRefreshCopyCat replaces it
    // once a seated officer before it offers another.
    effectiveOfficerAbilityType = GetOfficerAbilityType();
}

DeployableOfficer::~DeployableOfficer() = default;

// The map is a function-local static, built on first use, so makers can be registered during
// static initialisation whatever the order of the source files.
std::map<DockType, DeployableOfficer::ActionMaker>& DeployableOfficer::ActionMakers() {
    static std::map<DockType, ActionMaker> makers;
    return makers;
}

void DeployableOfficer::SetActionMaker(DockType _dockType, ActionMaker _maker) {
    ActionMakers()[_dockType] = std::move(_maker);
}

void DeployableOfficer::ResetActionMakers() {
    ActionMakers().clear();
}

OfficerAbilityType DeployableOfficer::GetOfficerAbilityType() const {
    const OfficerDefinition* definition = state->GetDefinition();
    return definition != nullptr ? definition->OfficerAbillity() : OfficerAbilityType::none;
}

// Life.

float DeployableOfficer::FullLife() const {
    const OfficerDefinition* definition = state->GetDefinition();
    return definition != nullptr ? definition->FullLife() : 0.0f;
}

float DeployableOfficer::HurtLife() const {
    const OfficerDefinition* definition = state->GetDefinition();
    return definition != nullptr ? definition->HurtLife() : 0.0f;
}

// The maximum depends on the state: zero out of combat, the hurt life once damaged, the full life
// otherwise. With a full life of 100 and a hurt life of 60, a damaged officer has a maximum of 60.
float DeployableOfficer::LifeMax() const {
    if (state->IsOutOfCombat()) return 0.0f;
    return state->Damaged() ? HurtLife() : FullLife();
}

// Listeners get the signed change, so going from 50 to 30 raises -20. They hear it before the
// state goes out of combat, and setting the same life again raises nothing.
void DeployableOfficer::SetLife(float _life) {
    const float previous = state->Life();
    if (_life == previous) return;
    state->SetLife(_life);
    onLifeChanged.Raise(*this, _life - previous);
    if (_life <= 0.0f) state->SetOutOfCombat();
}

// Going out of combat is not always death, so the removal request waits until the state says the
// officer has died. Dropping the subscription afterwards keeps the request from being repeated.
void DeployableOfficer::RemoveDeployable() {
    if (!state->HasDied()) return;
    OnDeployableShouldBeRemoved.Raise(*this);
    removalSubscription.Reset();
}

void DeployableOfficer::ReactToCritical(CriticalEffectType) {
    // The test uses the effective ability, so a copycat that has taken on speedUpCriticalRepair is
    // spared the loss as well.
    if (effectiveOfficerAbilityType == OfficerAbilityType::speedUpCriticalRepair) return;
    const Configuration* configuration = GameConfig::Configuration();
    const int lost =
        configuration != nullptr ? configuration->OfficerConfiguration().OfficerHealthLostByCritics() : 0;
    SetLife(Life() - static_cast<float>(lost));
}

// The factor multiplies the configured time: a base of 10 and a factor of 0.5 give 5. Without a
// configuration the time is zero.
float DeployableOfficer::RepairTime() const {
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return 0.0f;
    float time = configuration->FightConfiguration().CriticalRepairTime();
    if (effectiveOfficerAbilityType == OfficerAbilityType::speedUpCriticalRepair) {
        time *= configuration->OfficerConfiguration().SpecialistOfficerCriticalRepairTimeFactor();
    }
    return time;
}

// The timed action, through the room action.

float DeployableOfficer::ActionSpeedFactor() const {
    return FightDeployable::ActionSpeedFactor() * attributes.GetValue(OfficerAttributes::ActionSpeed);
}

float DeployableOfficer::ActionDelay() const {
    return officerAction ? officerAction->GetActionDelay() : 0.0f;
}
bool DeployableOfficer::HasAutoAction() const {
    return officerAction && officerAction->HasAutoAction();
}
float DeployableOfficer::ActionTimer() const {
    return officerAction ? officerAction->ActionTimer() : 0.0f;
}
void DeployableOfficer::SetActionTimer(float _timer) {
    if (officerAction) officerAction->SetActionTimer(_timer);
}
bool DeployableOfficer::CanDoTimedAction() const {
    return officerAction && officerAction->CanDoTimedAction();
}
bool DeployableOfficer::CanUpdateTimedAction() const {
    return officerAction && officerAction->CanUpdateTimedAction();
}
void DeployableOfficer::DoTimedAction() {
    if (officerAction) officerAction->DoTimedAction();
}

std::string DeployableOfficer::DebugName() const {
    return state->Id() + (state->Damaged() ? " (bleeding)" : "");
}

void DeployableOfficer::SetHovered(bool _hovered) {
    if (Hovered() == _hovered) return;
    state->SetHovered(_hovered);
    FightDeployable::SetHovered(_hovered);
}

// Seating.

void DeployableOfficer::DeployUnit() {
    Deployable::DeployUnit();
    const Dock* dock = LinkedFightDock();
    if (dock == nullptr) {
        Engine::PlatformLog::Assert("Calling DeployUnit on an officer with a null LinkedDock : " +
                                    ToString());
        return;
    }
    // The old action is told that its officer is leaving before it is replaced, since the
    // assignment below destroys it.
    if (officerAction) officerAction->OnOfficerNotReady();
    // A registered but empty maker counts as none, so the base action of the room is used. A maker
    // may itself return null, hence the test before RefreshReadyness.
    const auto maker = ActionMakers().find(dock->GetDockType());
    if (maker != ActionMakers().end() && maker->second) {
        officerAction = maker->second(*this);
    } else {
        officerAction =
            std::make_unique<OfficerAction>(*this, DockTypeExtension::GetSupportedRoom(dock->GetDockType()));
    }
    if (officerAction) officerAction->RefreshReadyness();
}

bool DeployableOfficer::StartUnDeployingUnit() {
    if (officerAction) officerAction->OnOfficerNotReady();
    officerAction.reset();
    // True means there is nothing to wait for; the squadron's version returns false when its unit
    // first has to travel home.
    return true;
}

void DeployableOfficer::Update(float _time) {
    Deployable::Update(_time);
    TryRefreshCopyCat();
    if (officerAction) officerAction->Update(_time);
}

// Walks the room's docks in order up to the officer's own, and the last deployed officer met wins.
// Effective abilities are read, so copying chains: with a repair specialist in the first dock and
// copycats in the next two, the second takes the specialist's ability and the third takes it from
// the second. Docks that are not deployed are passed over, and with nobody before it the answer
// stays copycat.
OfficerAbilityType DeployableOfficer::GetAbilityOnPreviousDock() const {
    if (GetOfficerAbilityType() != OfficerAbilityType::copycat) return GetOfficerAbilityType();
    const Dock* own = LinkedFightDock();
    const auto battleship = state->Battleship();
    if (own == nullptr || battleship == nullptr) return OfficerAbilityType::copycat;
    const auto* docks =
        battleship->GetSupportDocksOfRoom(DockTypeExtension::GetSupportedRoom(own->GetDockType()));
    OfficerAbilityType answer = OfficerAbilityType::copycat;
    if (docks == nullptr) return answer;
    for (const auto& dock : *docks) {
        if (dock.get() == own) break;
        if (dock->GetState() != DockState::deployed) continue;
        if (const auto* seated = dynamic_cast<const DeployableOfficer*>(dock->CurrentDeployable())) {
            answer = seated->EffectiveOfficerAbilityType();
        }
    }
    return answer;
}

void DeployableOfficer::TryRefreshCopyCat() {
    if (GetOfficerAbilityType() != OfficerAbilityType::copycat) return;
    const OfficerAbilityType previous = GetAbilityOnPreviousDock();
    if (previous == effectiveOfficerAbilityType) return;
    // The old action is ended while the old ability is still in effect; DeployUnit then builds the
    // new one with the new ability already set.
    if (officerAction) StartUnDeployingUnit();
    effectiveOfficerAbilityType = previous;
    DeployUnit();
    OnEffectiveAbilityChanged.Raise(*this);
}

void DeployableOfficer::OnRecoveringFromCriticalChanged() {
    if (officerAction) officerAction->RefreshReadyness();
}

void DeployableOfficer::CleanAfterFight() {
    Deployable::CleanAfterFight();
    ResetTimer();
    attributes.ClearModifiers();
    // This has to follow the base cleanup, which restores an officer that is out of combat. Before
    // that LifeMax would be zero, and SetLife would put the officer out of combat again.
    SetLife(LifeMax());
}

}  // namespace Velmora::Fight
