/*
 * Carries out the ability of an officer who supports the squadrons, choosing by ability type in
 * each method. Two abilities are timed: a delay is given, the action is checked for a purpose,
 * then it is done. The others last while the officer is ready: OnOfficerReady puts modifiers on
 * units and OnOfficerNotReady takes them off. Modifiers carry a key and the officer as their
 * source, so one officer's bonuses can be found and removed without touching another's. The mint
 * killer also follows individual units through battlefield and unit events.
 */
#include "fight/flow/OfficerActionOnSquadronRoom.h"

#include "fight/flow/Battlefield.h"
#include "fight/flow/BattleshipStateForFight.h"
#include "fight/flow/DeployableOfficer.h"
#include "fight/flow/Dock.h"
#include "fight/flow/FightDeployable.h"
#include "fight/flow/FightTuning.h"
#include "fight/model/HcoBattleshipPart.h"
#include "fight/model/HcoSquadron.h"
#include "fight/model/HexGrid.h"

#include "definitions/FightConfiguration.h"
#include "definitions/OfficerConfiguration.h"
#include "playerstatus/BattleshipState.h"
#include "playerstatus/TeamExtensions.h"
#include "tools/WwiseEventLinks.h"

#include <limits>

namespace Velmora::Fight {

namespace {

using InfoPanels::OfficerAbilityType;

// Gives the modifier key of the two side-wide boosts and nothing for other abilities. Adding and
// removing must agree on this key, or a boost would stay after the officer has left.
std::optional<HcoAttributeModifierName> BoostKey(OfficerAbilityType _type) {
    switch (_type) {
        case OfficerAbilityType::boostSquadronFire: return HcoAttributeModifierName::OfficerBoostRateOfFire;
        case OfficerAbilityType::boostSquadronSpeed: return HcoAttributeModifierName::OfficerBoostSpeed;
        default: return std::nullopt;
    }
}

}  // namespace

OfficerActionOnSquadronRoom::~OfficerActionOnSquadronRoom() = default;

bool OfficerActionOnSquadronRoom::HasAutoAction() const {
    switch (AbilityType()) {
        case OfficerAbilityType::speedUpCriticalRepair:
        case OfficerAbilityType::weaponDestroyer: return true;
        // An ability without a timed action of its own still runs automatically when there is
        // something to repair.
        default: return MustRepair();
    }
}

bool OfficerActionOnSquadronRoom::CanUpdateRoomAction() const {
    const OfficerAbilityType type = AbilityType();
    if (Battlefield::Instance() != nullptr &&
        (type == OfficerAbilityType::weaponDestroyer || type == OfficerAbilityType::speedUpCriticalRepair)) {
        // During a battle these two timers may advance just while their action has a purpose.
        // Without a battlefield the answer falls to HasAutoAction, which is true for both.
        return CanDoRoomAction();
    }
    return HasAutoAction();
}

// Tells whether the timed action would have an effect now: a critical effect to repair, or a unit
// close enough to the enemy's weapon part. Other abilities and a missing battlefield or battleship
// give false.
bool OfficerActionOnSquadronRoom::CanDoRoomAction() const {
    Battlefield* battlefield = Battlefield::Instance();
    const BattleshipStateForFight* battleship = FightBattleship();
    if (battlefield == nullptr || battleship == nullptr) return false;
    const PlayerStatus::Team team = Officer().DeployableTeam();
    switch (AbilityType()) {
        case OfficerAbilityType::speedUpCriticalRepair: return battleship->HasAnyCriticalEffect();
        case OfficerAbilityType::weaponDestroyer: {
            const auto* enemy = dynamic_cast<const BattleshipStateForFight*>(battlefield->GetEnemyBattleship(team));
            // The enemy is tested for null first, since the later tests read through it. An enemy
            // without a weapon part or without weapons offers nothing to reset.
            if (enemy == nullptr || enemy->WeaponBattleshipPart() == nullptr || enemy->BattleshipState().Weapons().empty()) {
                return false;
            }
            return battlefield->Grid().AtLeastOneHcoNeighbour(
                enemy->WeaponBattleshipPart()->MainCell(),
                [team](IHexCellObject& _occupant) {
                    // One occupant allied with the officer's team is enough; the enemy's own units
                    // near the part do not count.
                    return PlayerStatus::TeamExtensions::IsAllyOf(_occupant.Team(), team);
                },
                0, FightTuning::Officers().WeaponDestroyerDistanceFromEnemiWeaponSystem());
        }
        default: return false;
    }
}

float OfficerActionOnSquadronRoom::GetRoomActionDelay() const {
    switch (AbilityType()) {
        case OfficerAbilityType::speedUpCriticalRepair:
            // The officer scales the normal repair time: a time of 20 with a factor of 0.5 gives
            // 10.
            return FightTuning::Fight().CriticalRepairTime() * FightTuning::Officers().SpecialistOfficerCriticalRepairTimeFactor();
        case OfficerAbilityType::weaponDestroyer: return FightTuning::Officers().WeaponDestroyerDelay();
        // A timer measured against infinity never fills, so abilities without a timed action
        // cannot fire through this delay.
        default: return std::numeric_limits<float>::infinity();
    }
}

// Checks the battlefield and the ships again by itself instead of relying on an earlier
// CanDoRoomAction, as the state may have changed since then.
void OfficerActionOnSquadronRoom::DoRoomAutoAction() {
    Battlefield* battlefield = Battlefield::Instance();
    BattleshipStateForFight* battleship = FightBattleship();
    if (battlefield == nullptr || battleship == nullptr) return;
    switch (AbilityType()) {
        case OfficerAbilityType::speedUpCriticalRepair: battleship->RemoveCriticalEffect(std::nullopt, std::nullopt); return;
        case OfficerAbilityType::weaponDestroyer: {
            auto* enemy = dynamic_cast<BattleshipStateForFight*>(battlefield->GetEnemyBattleship(Officer().DeployableTeam()));
            if (enemy == nullptr) return;
            FightDeployable* closest = nullptr;
            float best = std::numeric_limits<float>::max();
            for (const auto& dock : enemy->BattleshipState().WeaponDocks()) {
                auto* deployable = dynamic_cast<FightDeployable*>(dock->CurrentDeployable());
                if (deployable == nullptr) continue;
                // Compares the time left, not the percentage. A weapon at 75% of a delay of 8 has
                // 2 left, while one at 50% of a delay of 3 has 1.5 left and is chosen.
                const float remaining = (1.0f - deployable->ActionPercent()) * deployable->ActionDelay();
                // The strict comparison keeps the first dock on a tie, and an infinite wait is
                // never picked because it cannot be below the starting value.
                if (remaining < best) {
                    best = remaining;
                    closest = deployable;
                }
            }
            // With no weapon to reset, the method leaves before the sound is triggered.
            if (closest == nullptr) return;
            Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Weapon_Destroyer);
            closest->ResetTimer();
            return;
        }
        default: return;
    }
}

// Asks the battleship for modifiers from this officer rather than keeping a flag, so the answer
// follows what is really applied.
bool OfficerActionOnSquadronRoom::IsBoostingSquadrons() const {
    const std::optional<HcoAttributeModifierName> key = BoostKey(AbilityType());
    const BattleshipStateForFight* battleship = FightBattleship();
    return key && battleship != nullptr && battleship->HasSquadronsModifiersFrom(*key, &Officer());
}

void OfficerActionOnSquadronRoom::OnOfficerReady() {
    BattleshipStateForFight* battleship = FightBattleship();
    if (Battlefield::Instance() == nullptr || battleship == nullptr) return;
    const OfficerConfiguration& officers = FightTuning::Officers();
    switch (AbilityType()) {
        case OfficerAbilityType::boostSquadronFire:
            // Readiness can be announced more than once; without this test each call would
            // multiply the boost again.
            if (IsBoostingSquadrons()) return;
            // Fire rate is split into melee and ranged reload, so the boost needs two modifiers.
            // They share one key, which lets the removal work without naming the attributes.
            for (HcoAttribute attribute : {HcoAttribute::MeleeFireReloadTimeAcceleration, HcoAttribute::RangedFireReloadTimeAcceleration}) {
                battleship->AddSquadronsModifier(HcoAttributeModifierName::OfficerBoostRateOfFire, &Officer(), attribute,
                                                 Tools::AttributeModifierType::Multiply, officers.SupportSquadronFiringSpeedFactor());
            }
            return;
        case OfficerAbilityType::boostSquadronSpeed:
            if (IsBoostingSquadrons()) return;
            battleship->AddSquadronsModifier(HcoAttributeModifierName::OfficerBoostSpeed, &Officer(), HcoAttribute::Speed,
                                             Tools::AttributeModifierType::Multiply, officers.SupportSquadronSpeedFactor());
            return;
        case OfficerAbilityType::mintKiller:
            if (!isInitialized) InitMintKiller();
            return;
        default: return;
    }
}

void OfficerActionOnSquadronRoom::OnOfficerNotReady() {
    BattleshipStateForFight* battleship = FightBattleship();
    if (Battlefield::Instance() == nullptr || battleship == nullptr) return;
    switch (AbilityType()) {
        case OfficerAbilityType::boostSquadronFire:
        case OfficerAbilityType::boostSquadronSpeed:
            // The key can be dereferenced here because both boost abilities have one.
            if (IsBoostingSquadrons()) battleship->RemoveSquadronsModifiersFrom(*BoostKey(AbilityType()), &Officer());
            return;
        case OfficerAbilityType::mintKiller:
            if (isInitialized) DeInitMintKiller();
            return;
        default: return;
    }
}

// Mint killer: a wrecked squadron of the side fires faster while engaged with an intact squadron.

void OfficerActionOnSquadronRoom::InitMintKiller() {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    const PlayerStatus::Team team = Officer().DeployableTeam();
    // Starting from an empty list means that a repeated call replaces the two battlefield
    // subscriptions instead of doubling them.
    mintKillerBattlefieldHooks.clear();
    mintKillerBattlefieldHooks.push_back(
        battlefield->OnHcoCreated.Subscribe([this](const std::shared_ptr<HexCellObject>& _unit) { TryAddMintKillerTo(_unit); }));
    mintKillerBattlefieldHooks.push_back(battlefield->OnHcoTeamChanged.Subscribe(
        [this, team](const std::shared_ptr<HexCellObject>& _unit, PlayerStatus::Team) {
            // The unit's present team decides, not the team passed with the event: a unit that
            // joins the side is considered and one that leaves it loses the bonus.
            if (_unit->Team() == team) {
                TryAddMintKillerTo(_unit);
            } else {
                RemoveMintKillerTo(*_unit);
            }
        }));
    // The events report just later changes, so units already on the field are gathered here. The
    // list holds shared handles, which keep the units alive during the loop.
    std::vector<std::shared_ptr<HexCellObject>> units;
    battlefield->FillWithUnits(units, team, HexCellObject::StaticClass());
    for (const auto& unit : units) TryAddMintKillerTo(unit);
}

void OfficerActionOnSquadronRoom::DeInitMintKiller() {
    // The battlefield events are cut first so that no unit is added during the teardown. The
    // modifiers go next, while the map still tells which units were followed.
    mintKillerBattlefieldHooks.clear();
    for (auto& [unit, hooks] : mintKillerUnits) unit->RemoveModifierFrom(MINT_KILLER_KEY, &Officer());
    mintKillerUnits.clear();
}

void OfficerActionOnSquadronRoom::TryAddMintKillerTo(const std::shared_ptr<HexCellObject>& _unit) {
    const auto* squadron = dynamic_cast<const HcoSquadron*>(_unit.get());
    // Only wrecked squadrons of the officer's own side are followed; a null unit fails the cast
    // and is dropped here too.
    if (squadron == nullptr || !squadron->Wrecked() || _unit->Team() != Officer().DeployableTeam()) return;
    // A unit can arrive by creation, by team change or by the initial scan, and must not be
    // subscribed to twice.
    if (mintKillerUnits.count(_unit.get()) > 0) return;
    HexCellObject* raw = _unit.get();
    std::vector<Engine::Subscription>& hooks = mintKillerUnits[raw];
    hooks.push_back(raw->OnTargetChanged.Subscribe([this](HexCellObject& _self, HexCellObject*) { UpdateMintKillerBonusOf(_self); }));
    // The map's keys are raw pointers that own nothing, so a unit leaving the fight has to be
    // taken out of it.
    hooks.push_back(raw->OnRemove().Subscribe([this, raw](IRemovableUpdatable&) { RemoveMintKillerTo(*raw); }));
    // The unit may already be engaged, in which case no target change would announce it.
    UpdateMintKillerBonusOf(*raw);
}

// Also reached for units that were never followed, after a team change; erasing a missing key does
// nothing. Erasing a followed unit drops its subscriptions as well.
void OfficerActionOnSquadronRoom::RemoveMintKillerTo(HexCellObject& _unit) {
    _unit.RemoveModifierFrom(MINT_KILLER_KEY, &Officer());
    mintKillerUnits.erase(&_unit);
}

void OfficerActionOnSquadronRoom::UpdateMintKillerBonusOf(HexCellObject& _unit) {
    // A target that is not a squadron gives null here, just like no target, and both end the
    // bonus. The target's state is read when following starts and at each target change.
    const auto* target = dynamic_cast<const HcoSquadron*>(_unit.EngagedTargetHco());
    if (target != nullptr && !target->Wrecked()) {
        // Switching straight from one intact target to another keeps a single bonus.
        if (_unit.HasModifiersFrom(MINT_KILLER_KEY, &Officer())) return;
        _unit.AddModifier(MINT_KILLER_KEY, &Officer(), HcoAttribute::MeleeFireReloadTimeAcceleration,
                          Tools::AttributeModifierType::Multiply, FightTuning::Officers().MintKillerFirerateBonus());
    } else {
        _unit.RemoveModifierFrom(MINT_KILLER_KEY, &Officer());
    }
}

}  // namespace Velmora::Fight
