#include "4_game/fight/flow/OfficerActionOnSquadronRoom.h"

#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoAbilityHolder.h"
#include "2_rules/fight/model/HcoAbilityList.h"
#include "2_rules/fight/model/HcoAbilityRecycling.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightDeployable.h"

#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/OfficerConfiguration.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include <algorithm>
#include <limits>

namespace Velmora::Fight {

namespace {

using InfoPanels::OfficerAbilityType;

std::optional<HcoAttributeModifierName> BoostKey(OfficerAbilityType _type) {
    switch (_type) {
        case OfficerAbilityType::boostSquadronFire:
            return HcoAttributeModifierName::OfficerBoostRateOfFire;
        case OfficerAbilityType::boostSquadronSpeed:
            return HcoAttributeModifierName::OfficerBoostSpeed;
        case OfficerAbilityType::boostSquadronStealthSpeed:
            return HcoAttributeModifierName::OfficerBoostStealthSpeedGeneric;
        default:
            return std::nullopt;
    }
}

}  // namespace

OfficerActionOnSquadronRoom::~OfficerActionOnSquadronRoom() = default;

bool OfficerActionOnSquadronRoom::HasAutoAction() const {
    switch (AbilityType()) {
        case OfficerAbilityType::speedUpCriticalRepair:
        case OfficerAbilityType::squadronRecycler:
        case OfficerAbilityType::weaponDestroyer:
        case OfficerAbilityType::invincibleLoneWolf:
            return true;
        default:
            return MustRepair();
    }
}

bool OfficerActionOnSquadronRoom::CanUpdateRoomAction() const {
    const OfficerAbilityType type = AbilityType();
    if (Battlefield::Instance() != nullptr &&
        (type == OfficerAbilityType::weaponDestroyer || type == OfficerAbilityType::speedUpCriticalRepair)) {
        return CanDoRoomAction();
    }
    return HasAutoAction();
}

bool OfficerActionOnSquadronRoom::CanDoRoomAction() const {
    Battlefield* battlefield = Battlefield::Instance();
    const BattleshipStateForFight* battleship = FightBattleship();
    if (battlefield == nullptr || battleship == nullptr) return false;
    const PlayerStatus::Team team = Officer().DeployableTeam();
    switch (AbilityType()) {
        case OfficerAbilityType::speedUpCriticalRepair:
            return battleship->HasAnyCriticalEffect();
        case OfficerAbilityType::squadronRecycler:
            return battlefield->HasDeadHcoCandidate(RecyclerDelay(), 1, team, 0);
        case OfficerAbilityType::weaponDestroyer: {
            const auto* enemy =
                dynamic_cast<const BattleshipStateForFight*>(battlefield->GetEnemyBattleship(team));
            if (enemy == nullptr || enemy->WeaponBattleshipPart() == nullptr ||
                enemy->BattleshipState().Weapons().empty()) {
                return false;
            }
            return battlefield->Grid().AtLeastOneHcoNeighbour(
                enemy->WeaponBattleshipPart()->MainCell(),
                [team](IHexCellObject& _occupant) {
                    return PlayerStatus::TeamExtensions::IsAllyOf(_occupant.Team(), team);
                },
                0, FightTuning::Officers().WeaponDestroyerDistanceFromEnemiWeaponSystem());
        }
        default:
            return false;
    }
}

float OfficerActionOnSquadronRoom::GetRoomActionDelay() const {
    switch (AbilityType()) {
        case OfficerAbilityType::speedUpCriticalRepair:
            return FightTuning::Fight().CriticalRepairTime() *
                   FightTuning::Officers().SpecialistOfficerCriticalRepairTimeFactor();
        case OfficerAbilityType::squadronRecycler:
            return FightTuning::Officers().RecylerDelay();
        case OfficerAbilityType::weaponDestroyer:
            return FightTuning::Officers().WeaponDestroyerDelay();
        case OfficerAbilityType::invincibleLoneWolf:
            return FightTuning::Officers().InvincibleLoneWolfDelay();
        default:
            return std::numeric_limits<float>::infinity();
    }
}

void OfficerActionOnSquadronRoom::DoRoomAutoAction() {
    Battlefield* battlefield = Battlefield::Instance();
    BattleshipStateForFight* battleship = FightBattleship();
    if (battlefield == nullptr || battleship == nullptr) return;
    switch (AbilityType()) {
        case OfficerAbilityType::speedUpCriticalRepair:
            battleship->RemoveCriticalEffect(std::nullopt, std::nullopt);
            return;
        case OfficerAbilityType::squadronRecycler:
            RecycleLastDeadUnit();
            return;
        case OfficerAbilityType::invincibleLoneWolf: {
            if (const std::shared_ptr<HexCellObject> target = LoneWolfTarget().lock()) {
                target->AddInvincibility(&Officer(), FightTuning::Officers().InvincibleLoneWolfDuration());
            }
            LoneWolfTarget().reset();
            return;
        }
        case OfficerAbilityType::weaponDestroyer: {
            auto* enemy = dynamic_cast<BattleshipStateForFight*>(
                battlefield->GetEnemyBattleship(Officer().DeployableTeam()));
            if (enemy == nullptr) return;
            FightDeployable* closest = nullptr;
            float best = std::numeric_limits<float>::max();
            for (const auto& dock : enemy->BattleshipState().WeaponDocks()) {
                auto* deployable = dynamic_cast<FightDeployable*>(dock->CurrentDeployable());
                if (deployable == nullptr) continue;
                const float remaining = (1.0f - deployable->ActionPercent()) * deployable->ActionDelay();
                if (remaining < best) {
                    best = remaining;
                    closest = deployable;
                }
            }
            if (closest == nullptr) return;
            Tools::Audio::WwiseEventLinks::TriggerNamedLink(
                Tools::Audio::WwiseEventLinkNames::Weapon_Destroyer);
            closest->ResetTimer();
            return;
        }
        default:
            return;
    }
}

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
            if (IsBoostingSquadrons()) return;
            for (HcoAttribute attribute : {HcoAttribute::MeleeFireReloadTimeAcceleration,
                                           HcoAttribute::RangedFireReloadTimeAcceleration}) {
                battleship->AddSquadronsModifier(HcoAttributeModifierName::OfficerBoostRateOfFire, &Officer(),
                                                 attribute, Tools::AttributeModifierType::Multiply,
                                                 officers.SupportSquadronFiringSpeedFactor());
            }
            return;
        case OfficerAbilityType::boostSquadronSpeed:
            if (IsBoostingSquadrons()) return;
            battleship->AddSquadronsModifier(HcoAttributeModifierName::OfficerBoostSpeed, &Officer(),
                                             HcoAttribute::Speed, Tools::AttributeModifierType::Multiply,
                                             officers.SupportSquadronSpeedFactor());
            return;
        case OfficerAbilityType::boostSquadronStealthSpeed:
            if (IsBoostingSquadrons()) return;
            InitSpeedUpStealthListeners();
            battleship->AddSquadronsModifier(
                HcoAttributeModifierName::OfficerBoostStealthSpeedGeneric, &Officer(), HcoAttribute::Speed,
                Tools::AttributeModifierType::Multiply, officers.BoostStealthSquadronGenericSpeedFactor());
            return;
        case OfficerAbilityType::mintKiller:
            if (!isInitialized) InitMintKiller();
            return;
        case OfficerAbilityType::invincibleLoneWolf:
            if (!isInitialized) InvincibleLoneWolfInit();
            return;
        default:
            return;
    }
}

void OfficerActionOnSquadronRoom::OnOfficerNotReady() {
    BattleshipStateForFight* battleship = FightBattleship();
    if (Battlefield::Instance() == nullptr || battleship == nullptr) return;
    switch (AbilityType()) {
        case OfficerAbilityType::boostSquadronFire:
        case OfficerAbilityType::boostSquadronSpeed:
            if (IsBoostingSquadrons())
                battleship->RemoveSquadronsModifiersFrom(*BoostKey(AbilityType()), &Officer());
            return;
        case OfficerAbilityType::boostSquadronStealthSpeed:
            if (IsBoostingSquadrons())
                battleship->RemoveSquadronsModifiersFrom(*BoostKey(AbilityType()), &Officer());
            DeInitSpeedUpStealthListeners();
            return;
        case OfficerAbilityType::mintKiller:
            if (isInitialized) DeInitMintKiller();
            return;
        default:
            return;
    }
}

void OfficerActionOnSquadronRoom::Update(float _deltaTime) {
    OfficerAction::Update(_deltaTime);
    if (Battlefield::Instance() != nullptr && IsReady() &&
        AbilityType() == OfficerAbilityType::sergentInstructor) {
        UpdateSergentInstructor();
    }
}

// The listener sets' units.

bool OfficerActionOnSquadronRoom::IsHooked(const HookedUnits& _units, const HexCellObject& _unit) {
    return std::any_of(_units.begin(), _units.end(),
                       [&_unit](const HookedUnit& _hooked) { return _hooked.key == &_unit; });
}

void OfficerActionOnSquadronRoom::Unhook(HookedUnits& _units, const HexCellObject& _unit) {
    std::erase_if(_units, [&_unit](const HookedUnit& _hooked) { return _hooked.key == &_unit; });
}

// Recycler: a squadron of the side that just died comes back as a cocoon, which hatches wrecked
// squadrons after a while. The player's side has half a second to catch a death, the enemy's only
// the frame after it.

float OfficerActionOnSquadronRoom::RecyclerDelay() const {
    return Officer().DeployableTeam() == PlayerStatus::Team::player ? 0.5f : 0.0f;
}

void OfficerActionOnSquadronRoom::RecycleLastDeadUnit() {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    const PlayerStatus::Team team = Officer().DeployableTeam();
    const std::shared_ptr<HexCellObject> dead = battlefield->GetLastHcoDeadWithin(RecyclerDelay(), 1, team);
    if (!dead) return;
    const Engine::Vector3 position = dead->Position();
    HexCell* cell = battlefield->Grid().GetNearest(Engine::Vector2(position.x, position.y));
    if (cell == nullptr) return;
    auto cocoon = std::make_shared<HcoAbilityHolder>(team, "recycling");
    if (auto* recycling = dynamic_cast<HcoAbilityRecycling*>(
            cocoon->Abilities().AddAbilityType(HcoAbilityName::Recycling))) {
        recycling->InitTier(dead->Tier());
    }
    cocoon->SetLifeMax(static_cast<float>(FightTuning::Officers().RecyclingCocoonLife()));
    cocoon->SetLife(cocoon->LifeMax());
    // A crafted unit is never recycled again.
    cocoon->AddModifier(KRAFTED_KEY, &Officer(), HcoAttribute::Krafted, Tools::AttributeModifierType::Set,
                        1.0f);
    battlefield->HcoCreated(cocoon);
    cocoon->SetPosition(*cell);
    cell->AddOccupant(cocoon, true);
}

// Lone wolf: a squadron of the side with no ally next to it, about to be engaged in melee, cannot be
// hurt for a moment; the officer's full timer pays for it. The hooks stay until the fight ends and
// check the officer's readiness themselves.

std::weak_ptr<HexCellObject>& OfficerActionOnSquadronRoom::LoneWolfTarget() {
    static std::weak_ptr<HexCellObject> target;
    return target;
}

HexCellObject* OfficerActionOnSquadronRoom::InvincibleLoneWolfTarget() {
    return LoneWolfTarget().lock().get();
}

void OfficerActionOnSquadronRoom::ResetInvincibleLoneWolfTarget() {
    LoneWolfTarget().reset();
}

void OfficerActionOnSquadronRoom::InvincibleLoneWolfInit() {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    const PlayerStatus::Team team = Officer().DeployableTeam();
    // A later set-up replaces the hooks of the earlier one.
    loneWolfBattlefieldHooks.clear();
    loneWolfUnits.clear();
    loneWolfBattlefieldHooks.push_back(battlefield->OnHcoCreated.Subscribe(
        [this](const std::shared_ptr<HexCellObject>& _unit) { InvincibleLoneWolfHookHco(_unit); }));
    loneWolfBattlefieldHooks.push_back(battlefield->OnHcoTeamChanged.Subscribe(
        [this, team](const std::shared_ptr<HexCellObject>& _unit, PlayerStatus::Team) {
            if (_unit->Team() == team) {
                InvincibleLoneWolfHookHco(_unit);
            } else {
                Unhook(loneWolfUnits, *_unit);
            }
        }));
    scratchUnits.clear();
    battlefield->FillWithUnits(scratchUnits, team, HexCellObject::StaticClass());
    for (const auto& unit : scratchUnits) InvincibleLoneWolfHookHco(unit);
    scratchUnits.clear();
}

void OfficerActionOnSquadronRoom::InvincibleLoneWolfHookHco(const std::shared_ptr<HexCellObject>& _unit) {
    if (!_unit || _unit->State() == HcoState::beingRemoved ||
        dynamic_cast<const HcoSquadron*>(_unit.get()) == nullptr ||
        _unit->Team() != Officer().DeployableTeam() || IsHooked(loneWolfUnits, *_unit)) {
        return;
    }
    HexCellObject* raw = _unit.get();
    HookedUnit& hooked = loneWolfUnits.emplace_back();
    hooked.key = raw;
    hooked.unit = _unit;
    hooked.subscriptions.push_back(raw->OnBeforeTargetedFromMelee.Subscribe(
        [this](HexCellObject& _self) { OnBeforeTargetedFromMeleeCb(_self); }));
    hooked.subscriptions.push_back(
        raw->OnRemove().Subscribe([this, raw](IRemovableUpdatable&) { Unhook(loneWolfUnits, *raw); }));
}

void OfficerActionOnSquadronRoom::OnBeforeTargetedFromMeleeCb(HexCellObject& _unit) {
    if (!IsReady() || !Officer().TimerIsReadyToAct() || !IsIsolatedFromAlly(_unit, 1)) return;
    LoneWolfTarget() = _unit.weak_from_this();
    Officer().CallTimedActionOutOfUpdate();
}

bool OfficerActionOnSquadronRoom::IsIsolatedFromAlly(HexCellObject& _unit, int _range) {
    HexCell* cell = _unit.MainCell();
    Battlefield* battlefield = Battlefield::Instance();
    if (cell == nullptr || battlefield == nullptr) return true;
    neighbours.clear();
    battlefield->Grid().FillWithHcoNeighbors(cell, neighbours, 0, _range);
    bool isolated = true;
    for (const HexCell::Occupant& other : neighbours) {
        if (other.get() == &_unit || other->Kind() == HexCellObjectKind::BattleshipPart) continue;
        if (_unit.IsAllyOf(*other)) {
            isolated = false;
            break;
        }
    }
    neighbours.clear();
    return isolated;
}

// Stealth speed: on top of the generic bonus of the side, a squadron moves faster while stealthed.

void OfficerActionOnSquadronRoom::InitSpeedUpStealthListeners() {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    const PlayerStatus::Team team = Officer().DeployableTeam();
    scratchUnits.clear();
    battlefield->FillWithUnits(scratchUnits, team, HexCellObject::StaticClass());
    for (const auto& unit : scratchUnits) TrySpeedStealthInitHco(unit);
    scratchUnits.clear();
    stealthBattlefieldHooks.clear();
    stealthBattlefieldHooks.push_back(battlefield->OnHcoCreated.Subscribe(
        [this](const std::shared_ptr<HexCellObject>& _unit) { TrySpeedStealthInitHco(_unit); }));
    stealthBattlefieldHooks.push_back(battlefield->OnHcoTeamChanged.Subscribe(
        [this, team](const std::shared_ptr<HexCellObject>& _unit, PlayerStatus::Team) {
            if (_unit->Team() == team) {
                TrySpeedStealthInitHco(_unit);
            } else {
                SpeedStealthDeInitHco(*_unit);
            }
        }));
}

void OfficerActionOnSquadronRoom::DeInitSpeedUpStealthListeners() {
    stealthBattlefieldHooks.clear();
    HookedUnits hooked = std::move(stealthUnits);
    stealthUnits.clear();
    for (const HookedUnit& entry : hooked) {
        if (const auto unit = entry.unit.lock()) unit->RemoveModifierFrom(STEALTH_SPEED_KEY, &Officer());
    }
}

void OfficerActionOnSquadronRoom::TrySpeedStealthInitHco(const std::shared_ptr<HexCellObject>& _unit) {
    if (!_unit || _unit->State() == HcoState::beingRemoved ||
        dynamic_cast<const HcoSquadron*>(_unit.get()) == nullptr ||
        _unit->Team() != Officer().DeployableTeam() || IsHooked(stealthUnits, *_unit)) {
        return;
    }
    HexCellObject* raw = _unit.get();
    HookedUnit& hooked = stealthUnits.emplace_back();
    hooked.key = raw;
    hooked.unit = _unit;
    hooked.subscriptions.push_back(raw->OnVisibilityChanged.Subscribe(
        [this](HexCellObject& _self) { UpdateHcoSpeedStealthBonus(_self); }));
    hooked.subscriptions.push_back(
        raw->OnRemove().Subscribe([this, raw](IRemovableUpdatable&) { SpeedStealthDeInitHco(*raw); }));
    UpdateHcoSpeedStealthBonus(*raw);
}

void OfficerActionOnSquadronRoom::SpeedStealthDeInitHco(HexCellObject& _unit) {
    Unhook(stealthUnits, _unit);
    _unit.RemoveModifierFrom(STEALTH_SPEED_KEY, &Officer());
}

void OfficerActionOnSquadronRoom::UpdateHcoSpeedStealthBonus(HexCellObject& _unit) {
    if (_unit.IsVisible()) {
        _unit.RemoveModifierFrom(STEALTH_SPEED_KEY, &Officer());
    } else if (!_unit.HasModifiersFrom(STEALTH_SPEED_KEY, &Officer())) {
        _unit.AddModifier(STEALTH_SPEED_KEY, &Officer(), HcoAttribute::Speed,
                          Tools::AttributeModifierType::Multiply,
                          FightTuning::Officers().BoostStealthSquadronSpeedFactor());
    }
}

// Sergeant instructor: each frame, every squadron of the side draws bonuses from the allied
// squadrons around it, by their kind: frigates shield it, drones speed it up, fighters quicken its
// melee fire. A copycat does not teach.

void OfficerActionOnSquadronRoom::UpdateSergentInstructor() {
    if (Officer().GetOfficerAbilityType() == OfficerAbilityType::copycat) return;
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    const Battlefield::List* squadrons = battlefield->GetList<HcoSquadron>(Officer().DeployableTeam());
    if (squadrons == nullptr) return;
    // The bonuses change no registry; the list is stepped as it stands.
    for (std::size_t i = 0; i < squadrons->size(); ++i) {
        UpdateBonuses(dynamic_cast<HexCellObject*>((*squadrons)[i].get()));
    }
}

void OfficerActionOnSquadronRoom::UpdateBonuses(HexCellObject* _unit) {
    if (_unit == nullptr) {
        Engine::PlatformLog::Assert("Hex cell object is null");
        return;
    }
    HexCell* cell = _unit->MainCell();
    if (cell == nullptr) {
        Engine::PlatformLog::Assert("Hex cell object's main cell is null");
        return;
    }
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    neighbours.clear();
    battlefield->Grid().FillWithHcoNeighbors(cell, neighbours, 0, 1);
    int fighters = 0;
    int drones = 0;
    int frigates = 0;
    for (const HexCell::Occupant& other : neighbours) {
        if (other.get() == _unit || !_unit->IsAllyOf(*other)) continue;
        const auto* squadron = dynamic_cast<const HcoSquadron*>(other.get());
        if (squadron == nullptr) continue;
        switch (squadron->GetSquadronType()) {
            case SquadronType::fighter:
                ++fighters;
                break;
            case SquadronType::drone:
                ++drones;
                break;
            case SquadronType::frigate:
                ++frigates;
                break;
            default:
                break;
        }
    }
    neighbours.clear();
    const auto* self = dynamic_cast<const HcoSquadron*>(_unit);
    const SquadronType type = self != nullptr ? self->GetSquadronType() : SquadronType::unknown;
    const OfficerConfiguration& officers = FightTuning::Officers();
    const auto multiply = Tools::AttributeModifierType::Multiply;
    if (frigates > 0 && type != SquadronType::frigate) {
        _unit->ModifyOrAddModifier(
            SERGENT_INSTRUCTOR_MODIFIER_KEY, &Officer(), HcoAttribute::DamageTakenFactor, multiply,
            1.0f - (1.0f - officers.SergentInstructorFrigateDamageFactor()) * static_cast<float>(frigates),
            -1.0f, SERGENT_INSTRUCTOR_FRIGATE_MODIFIER_SUBKEY, false);
    }
    if (drones > 0 && type != SquadronType::drone && _unit->HasAbilityToMove()) {
        _unit->ModifyOrAddModifier(SERGENT_INSTRUCTOR_MODIFIER_KEY, &Officer(), HcoAttribute::Speed, multiply,
                                   officers.SergentInstructorDroneSpeedFactor() * static_cast<float>(drones),
                                   officers.SergentInstructorBonusDurationSeconds(),
                                   SERGENT_INSTRUCTOR_DRONE_MODIFIER_SUBKEY, false);
    }
    if (fighters > 0 && type != SquadronType::fighter && _unit->HasSkirmishWeapon()) {
        _unit->ModifyOrAddModifier(
            SERGENT_INSTRUCTOR_MODIFIER_KEY, &Officer(), HcoAttribute::MeleeFireReloadTimeAcceleration,
            multiply, officers.SergentInstructorFighterFirerateFactor() * static_cast<float>(fighters), -1.0f,
            SERGENT_INSTRUCTOR_FIGHTER_MODIFIER_SUBKEY, false);
    }
}

// Mint killer: a wrecked squadron of the side fires faster while engaged with an intact squadron.

void OfficerActionOnSquadronRoom::InitMintKiller() {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    const PlayerStatus::Team team = Officer().DeployableTeam();
    mintKillerBattlefieldHooks.clear();
    mintKillerBattlefieldHooks.push_back(battlefield->OnHcoCreated.Subscribe(
        [this](const std::shared_ptr<HexCellObject>& _unit) { TryAddMintKillerTo(_unit); }));
    mintKillerBattlefieldHooks.push_back(battlefield->OnHcoTeamChanged.Subscribe(
        [this, team](const std::shared_ptr<HexCellObject>& _unit, PlayerStatus::Team) {
            if (_unit->Team() == team) {
                TryAddMintKillerTo(_unit);
            } else {
                RemoveMintKillerTo(*_unit);
            }
        }));
    std::vector<std::shared_ptr<HexCellObject>> units;
    battlefield->FillWithUnits(units, team, HexCellObject::StaticClass());
    for (const auto& unit : units) TryAddMintKillerTo(unit);
}

void OfficerActionOnSquadronRoom::DeInitMintKiller() {
    mintKillerBattlefieldHooks.clear();
    for (auto& [unit, hooks] : mintKillerUnits) unit->RemoveModifierFrom(MINT_KILLER_KEY, &Officer());
    mintKillerUnits.clear();
}

void OfficerActionOnSquadronRoom::TryAddMintKillerTo(const std::shared_ptr<HexCellObject>& _unit) {
    const auto* squadron = dynamic_cast<const HcoSquadron*>(_unit.get());
    if (squadron == nullptr || !squadron->Wrecked() || _unit->Team() != Officer().DeployableTeam()) return;
    if (mintKillerUnits.count(_unit.get()) > 0) return;
    HexCellObject* raw = _unit.get();
    std::vector<Engine::Subscription>& hooks = mintKillerUnits[raw];
    hooks.push_back(raw->OnTargetChanged.Subscribe(
        [this](HexCellObject& _self, HexCellObject*) { UpdateMintKillerBonusOf(_self); }));
    hooks.push_back(
        raw->OnRemove().Subscribe([this, raw](IRemovableUpdatable&) { RemoveMintKillerTo(*raw); }));
    UpdateMintKillerBonusOf(*raw);
}

void OfficerActionOnSquadronRoom::RemoveMintKillerTo(HexCellObject& _unit) {
    _unit.RemoveModifierFrom(MINT_KILLER_KEY, &Officer());
    mintKillerUnits.erase(&_unit);
}

void OfficerActionOnSquadronRoom::UpdateMintKillerBonusOf(HexCellObject& _unit) {
    const auto* target = dynamic_cast<const HcoSquadron*>(_unit.EngagedTargetHco());
    if (target != nullptr && !target->Wrecked()) {
        // Switching straight from one intact target to another keeps a single bonus.
        if (_unit.HasModifiersFrom(MINT_KILLER_KEY, &Officer())) return;
        _unit.AddModifier(MINT_KILLER_KEY, &Officer(), HcoAttribute::MeleeFireReloadTimeAcceleration,
                          Tools::AttributeModifierType::Multiply,
                          FightTuning::Officers().MintKillerFirerateBonus());
    } else {
        _unit.RemoveModifierFrom(MINT_KILLER_KEY, &Officer());
    }
}

}  // namespace Velmora::Fight
