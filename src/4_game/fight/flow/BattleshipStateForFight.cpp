/*
 * Puts one battleship into a running fight: it stands part units on the grid, listens to them, and
 * turns their hits into hull damage, room heat, sounds and reactions against squadrons. Create is
 * the way in, because parts, subscriptions and the boss power are wired once the object is already
 * shared-owned. Damage goes from a part's event through OnPartDamageTakenCb into the life object,
 * whose own events come back here as broken bars and low-life changes. InitForFight then opens the
 * fight, Update runs each frame, and CleanUponRemoval ends it through CleanAfterFight, with flags
 * that keep either closing step from running twice.
 */
#include "4_game/fight/flow/BattleshipStateForFight.h"

#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BossSuperPower.h"
#include "4_game/fight/flow/CriticalEffect.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/IBossBattleship.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SoundPlacement.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IDeployableWeapon.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>

namespace Velmora::Fight {

namespace {

using PlayerStatus::BattleshipRoom;
using PlayerStatus::Team;
using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

// The boss battleship as its super power sees it.
class BossLink : public IBossBattleship {
public:
    // Keeps a plain reference: the battleship owns this link through bossLink, so the link does
    // not outlive it.
    explicit BossLink(BattleshipStateForFight& _battleship) : battleship(_battleship) {}
    void RemoveBossSuperPower() override { battleship.RemoveBossSuperPower(); }
    void AddPlayerDamagesCritical(BattleshipRoom _room) override {
        // The critical lands on the player's battleship, not on the boss held by this link.
        // Without a battlefield, or when the cast finds no BattleshipStateForFight there, nothing
        // is added.
        Battlefield* battlefield = Battlefield::Instance();
        auto* player = battlefield != nullptr
                           ? dynamic_cast<BattleshipStateForFight*>(battlefield->PlayerBattleship().get())
                           : nullptr;
        if (player != nullptr)
            player->AddCriticalEffect(player->CreateCritical(_room, CriticalEffectType::damages));
    }

private:
    BattleshipStateForFight& battleship;
};

}  // namespace

std::shared_ptr<BattleshipStateForFight> BattleshipStateForFight::Create(
    std::shared_ptr<PlayerStatus::BattleshipState> _state) {
    // The other methods use state without testing it, so a missing one is stopped here and the
    // caller gets null back.
    if (!_state) {
        Engine::PlatformLog::Assert("A battleship in a fight needs its battleship state");
        return nullptr;
    }
    // Parts are placed before SubscribeToState, so this battleship is not yet listening when its
    // own parts are handed to the battlefield.
    auto battleship = std::make_shared<BattleshipStateForFight>(std::move(_state));
    battleship->PlaceParts();
    battleship->SubscribeToState();
    const BattleshipDefinition* definition = battleship->state->BattleshipDef();
    if (const BossSuperPowerDefinition* power =
            definition != nullptr ? definition->BossSuperPowerDefinition() : nullptr) {
        // The link has to exist first: the power receives a raw pointer to it and calls the
        // battleship through it.
        battleship->bossLink = std::make_unique<BossLink>(*battleship);
        battleship->bossSuperPower = std::make_shared<BossSuperPower>(*power, battleship->bossLink.get());
        battleship->updatableList.Add(battleship->bossSuperPower);
        // The boss's charging turrets find the power through the battlefield.
        if (Battlefield* battlefield = Battlefield::Instance();
            battlefield != nullptr && battleship->Team() == PlayerStatus::Team::enemy) {
            battlefield->SetEnemyBossSuperPower(battleship->bossSuperPower);
        }
    }
    // The weapons' projectiles name this battleship as their weapon's owner.
    if (const auto* weapons = battleship->state->DeployableWeapons()) {
        // Only weapons that are DeployableWeapon objects take an owner; the cast skips the rest.
        for (const auto& weapon : *weapons) {
            if (auto* deployable = dynamic_cast<DeployableWeapon*>(weapon.get()))
                deployable->SetOwner(battleship.get());
        }
    }
    return battleship;
}

// Stores the state and nothing more. An object built this way has no parts, subscriptions or boss
// power until Create's steps have run.
BattleshipStateForFight::BattleshipStateForFight(std::shared_ptr<PlayerStatus::BattleshipState> _state)
    : state(std::move(_state)) {}

// Defined here because the header only forward-declares IBossBattleship, and destroying the
// unique_ptr to it needs the complete type.
BattleshipStateForFight::~BattleshipStateForFight() = default;

PlayerStatus::Team BattleshipStateForFight::Team() const {
    return state->Team();
}

std::string BattleshipStateForFight::ToString() const {
    return "BattleshipStateForFight_" + std::string(PlayerStatus::TeamExtensions::Name(Team()));
}

std::string BattleshipStateForFight::FleetDebugName() const {
    return "Battleship " + std::string(PlayerStatus::TeamExtensions::Name(Team()));
}

// Parts.

void BattleshipStateForFight::FillWithPossibleBattleshipPartsCoords(std::vector<Coords>& _out) const {
    Battlefield* battlefield = Battlefield::Instance();
    const BattleshipDefinition* definition = state->BattleshipDef();
    // With no battlefield, definition or hull shape, _out is left as it was; PlaceParts reports
    // the resulting empty list.
    if (battlefield == nullptr || definition == nullptr || !definition->GridPositions()) return;
    const HexGrid& grid = battlefield->Grid();
    std::vector<Coords> placed;
    if (Team() == PlayerStatus::Team::enemy) {
        // The enemy's shape is inverted and laid from the top right corner, so the two sides face
        // each other from opposite corners. Any team other than enemy takes the bottom left
        // branch.
        definition->GridPositions()->Inverted().FillWithCoordsFrom(grid.TopRightCoords(), placed);
    } else {
        definition->GridPositions()->FillWithCoordsFrom(grid.BottomLeftCoords(), placed);
    }
    // Coordinates are gathered in a local list and appended, so entries the caller already had in
    // _out are kept.
    _out.insert(_out.end(), placed.begin(), placed.end());
}

void BattleshipStateForFight::PlaceParts() {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    std::vector<Coords> coords;
    FillWithPossibleBattleshipPartsCoords(coords);
    if (coords.empty()) {
        Engine::PlatformLog::Assert("Battleship " + state->BattleShipId() +
                                    " has no hull shape to stand on the grid");
        return;
    }
    const bool setRooms = FightTuning::Fight().SetRoomOnBattleshipPart();
    // A part's room comes from its index in the shape: cell 0 gets the room whose value is 0, cell
    // 1 the next, up to All. Cells past that, or all cells when the setting is off, get None.
    // Reordering the shape's cells or the enum therefore moves the rooms on the hull.
    for (std::size_t i = 0; i < coords.size(); ++i) {
        HexCell* cell = battlefield->Grid().EnsureCellAt(coords[i]);
        // The index still advances past a missing cell, so that room is left without a part
        // instead of shifting the rooms that follow.
        if (cell == nullptr) continue;
        const BattleshipRoom room = setRooms && i <= static_cast<std::size_t>(BattleshipRoom::All)
                                        ? static_cast<BattleshipRoom>(i)
                                        : BattleshipRoom::None;
        auto part = std::make_shared<HcoBattleshipPart>(Team(), room);
        if (room == BattleshipRoom::Hull) hullBattleshipPart = part.get();
        if (room == BattleshipRoom::Weapons) weaponBattleshipPart = part.get();
        // The part gets its cell before the battlefield is told about it, so whoever reacts to the
        // new unit finds it in place.
        part->SetPosition(*cell);
        battlefield->HcoCreated(part);
        // The callbacks capture a raw pointer because they are stored with the part's own events;
        // a shared pointer there would make the part keep itself alive.
        HcoBattleshipPart* raw = part.get();
        partSubscriptions.push_back(part->OnDamageTaken.Subscribe(
            [this, raw](HexCellObject&, float _amount, const IDamageSource* _source) {
                OnPartDamageTakenCb(*raw, _amount, _source);
            }));
        partSubscriptions.push_back(
            part->OnShieldLost.Subscribe([this, raw](HexCellObject&) { OnPartShieldLostCb(*raw); }));
        battleshipParts.push_back(std::move(part));
    }
}

HcoBattleshipPart* BattleshipStateForFight::GetBattleshipPart(BattleshipRoom _room) const {
    // The first match wins. Asking for None gives the first part without a room, and a room that
    // has no part gives null.
    for (const auto& part : battleshipParts) {
        if (part->BattleshipRoom() == _room) return part.get();
    }
    return nullptr;
}

HexCell* BattleshipStateForFight::DeployCell() const {
    return battleshipParts.empty() ? nullptr : battleshipParts.front()->MainCell();
}

const std::vector<HexCell*>& BattleshipStateForFight::BattleshipPartsNeighbors() {
    // The list is built once from the cells the parts hold at that moment and is not refreshed
    // afterwards.
    if (partsNeighborsBuilt) return battleshipPartsNeighbors;
    Battlefield* battlefield = Battlefield::Instance();
    // Returns before the flag is set, so a call made without a battlefield does not freeze an
    // empty list; a later call tries again.
    if (battlefield == nullptr) return battleshipPartsNeighbors;
    partsNeighborsBuilt = true;
    std::vector<HexCell*> partCells;
    for (const auto& part : battleshipParts) {
        if (part->MainCell() != nullptr) partCells.push_back(part->MainCell());
    }
    HexGrid::Path ring;
    for (HexCell* cell : partCells) {
        ring.clear();
        battlefield->Grid().FillWithNeighbors(cell, ring, 1, 1);
        for (HexCell* neighbour : ring) {
            // Parts standing side by side are neighbours of each other, so hull cells have to be
            // filtered out.
            if (std::find(partCells.begin(), partCells.end(), neighbour) != partCells.end()) continue;
            // A cell touching two parts turns up in both rings; it is kept the first time only.
            if (std::find(battleshipPartsNeighbors.begin(), battleshipPartsNeighbors.end(), neighbour) !=
                battleshipPartsNeighbors.end()) {
                continue;
            }
            battleshipPartsNeighbors.push_back(neighbour);
        }
    }
    return battleshipPartsNeighbors;
}

const std::vector<HexCellObject*>& BattleshipStateForFight::EnemiesTargetingMeFromRange() {
    // The result is a member buffer rebuilt on each call, so a reference held from an earlier call
    // changes under its holder. Lists are joined without removing duplicates: a unit reported by
    // two parts appears twice.
    hcosTargetingMe.clear();
    for (const auto& part : battleshipParts) {
        const auto& found = part->EnemiesTargetingMeFromRange();
        hcosTargetingMe.insert(hcosTargetingMe.end(), found.begin(), found.end());
    }
    return hcosTargetingMe;
}

const std::vector<HexCellObject*>& BattleshipStateForFight::EnemiesTargetingMeFromMelee() {
    // Uses its own buffer, so the ranged and melee results can be held at the same time.
    enemiesEngagingMe.clear();
    for (const auto& part : battleshipParts) {
        const auto& found = part->EnemiesTargetingMeFromMelee();
        enemiesEngagingMe.insert(enemiesEngagingMe.end(), found.begin(), found.end());
    }
    return enemiesEngagingMe;
}

// Hull life.

bool BattleshipStateForFight::TakeDamages(float _amount, const IDamageSource* _source) {
    PlayerStatus::BattleshipLife* life = state->BattleshipLife();
    // Damage is given as a positive amount and applied as a negative change: 50 becomes
    // ChangeBy(-50). Without a life object the result is false.
    return life != nullptr && life->ChangeBy(-_amount, _source);
}

void BattleshipStateForFight::Heal(float _amount) {
    if (PlayerStatus::BattleshipLife* life = state->BattleshipLife()) life->ChangeBy(_amount);
}

bool BattleshipStateForFight::CanHeal() const {
    const PlayerStatus::BattleshipLife* life = state->BattleshipLife();
    return life != nullptr && life->CanBeIncreased();
}

float BattleshipStateForFight::GetTotalLife() const {
    const PlayerStatus::BattleshipLife* life = state->BattleshipLife();
    return life != nullptr ? life->GetTotalHullLife() : 0.0f;
}

bool BattleshipStateForFight::IsBoss() const {
    return state->IsBoss();
}

bool BattleshipStateForFight::IsProtectedAgainstBattleshipWeaponDamage(int _hullPart) const {
    const PlayerStatus::BattleshipLife* life = state->BattleshipLife();
    return life != nullptr && life->IsProtectedAgainstBattleshipWeaponDamage(_hullPart);
}

bool BattleshipStateForFight::ShouldBeRemoved() const {
    const PlayerStatus::BattleshipLife* life = state->BattleshipLife();
    // A battleship with no life object counts as dead and asks to be removed.
    return life == nullptr || !life->IsAlive();
}

// Reactions.

void BattleshipStateForFight::SubscribeToState() {
    // Passes the state's defeat on as this object's own event, so listeners receive the battleship
    // in the fight and not its persistent state.
    stateSubscriptions.push_back(
        state->OnDefeated.Subscribe([this](PlayerStatus::BattleshipState&) { OnDefeated.Raise(*this); }));
    stateSubscriptions.push_back(state->OnCriticalRecoveryStateChanged.Subscribe(
        [this](BattleshipRoom _room) { OnCriticalRecoveryStateChangedCb(_room); }));
    if (PlayerStatus::BattleshipLife* life = state->BattleshipLife()) {
        stateSubscriptions.push_back(life->OnHullPartDestroyed.Subscribe(
            [this](PlayerStatus::BattleshipLife&, int _index) { OnHullPartDestroyedCb(_index); }));
        stateSubscriptions.push_back(
            life->OnLifeChange.Subscribe([this](PlayerStatus::BattleshipLife&, float) { OnLifeChangeCb(); }));
    }
    // Units are followed only if a battlefield exists at this moment; one that appears later is
    // not hooked up.
    if (Battlefield* battlefield = Battlefield::Instance()) {
        battlefieldSubscriptions.push_back(battlefield->OnHcoCreated.Subscribe(
            [this](const std::shared_ptr<HexCellObject>& _unit) { OnHcoCreatedCb(_unit); }));
        battlefieldSubscriptions.push_back(battlefield->OnHcoTeamChanged.Subscribe(
            [this](const std::shared_ptr<HexCellObject>& _unit, PlayerStatus::Team _previous) {
                OnHcoTeamChangedCb(_unit, _previous);
            }));
    }
}

void BattleshipStateForFight::UnsubscribeFromState() {
    stateSubscriptions.clear();
    // Without a battlefield its events are gone with it; the handles only release.
    battlefieldSubscriptions.clear();
}

void BattleshipStateForFight::OnPartDamageTakenCb(HcoBattleshipPart& _part, float _amount,
                                                  const IDamageSource* _source) {
    PlayerStatus::BattleshipLife* life = state->BattleshipLife();
    if (life == nullptr) return;
    // A null source casts to null, so damage without a source passes the stale shot test below.
    const auto* projectile = dynamic_cast<const Projectile*>(_source);
    const bool fromBattleshipWeapon = HexCellObject::IsBattleshipWeapon(_source);
    // A unit's shot fired before a bar broke does not reach the new bar.
    if (projectile != nullptr && projectile->HasWeaponOrigin() && !fromBattleshipWeapon &&
        life->HasLostHullAfter(projectile->CreatedAt())) {
        // A stale shot is dropped whole: no heat, no hull loss and no OnDamageReceived.
        return;
    }
    if (!life->IsAlive()) return;
    // Without a source the factor is 1 and the addition 0, so heat equals damage: an amount of 20
    // gives 1 * (0 + 20) = 20.
    const float heatFactor = _source != nullptr ? _source->HeatFactor() : 1.0f;
    float heatAdditional = _source != nullptr ? _source->HeatAdditional() : 0.0f;
    if (IsProtectedAgainstBattleshipWeaponDamage(-1) && fromBattleshipWeapon) {
        // The immunity scales only the additional heat, not the share that comes from the damage.
        // With a heat factor of 1, an addition of 10, an amount of 20 and an immunity factor of
        // 0.5, heat is 5 + 20 = 25 instead of 30.
        heatAdditional *= FightTuning::AuxiliarySystems().WeaponImmunityDamageFactor();
    }
    const float heat = heatFactor * (heatAdditional + _amount);
    // Parts of the rooms without a gauge (None, All) take no heat; their damage still reaches the hull.
    if (TryAddHeat(_part.BattleshipRoom(), heat)) ShowHeatFeedback(heat, _part.Position(), _source);
    const std::shared_ptr<BattleshipStateForFight> alive =
        shared_from_this();  // the end of the fight may follow
    // Set just around TakeDamages, because listeners called during the hull change read them
    // through HullChangePosition and HullChangeSource. Left set, a later fire or repair would be
    // shown at this part.
    hullHitPart = &_part;
    hullHitSource = _source;
    TakeDamages(_amount, _source);
    hullHitPart = nullptr;
    hullHitSource = nullptr;
    if (IsPlayer()) RefreshFightCriticitySound();
    // Reports the amount that reached the part, whatever the hull really lost, and is raised even
    // when this hit destroyed the battleship.
    OnDamageReceived.Raise(*this, _amount);
}

void BattleshipStateForFight::OnPartShieldLostCb(HcoBattleshipPart& _part) {
    // One absorbed hit takes one charge from every part; the charges taken here do not cascade.
    if (poppingShields) return;
    // PopShield can raise OnShieldLost on the other parts, which leads back here. With four parts
    // at two charges, a hit costs the struck part one and this loop takes one from the other
    // three, leaving all at one; without the flag each popped part would drain the others again.
    poppingShields = true;
    for (const auto& part : battleshipParts) {
        if (part.get() != &_part) part->PopShield();
    }
    poppingShields = false;
}

Engine::Vector3 BattleshipStateForFight::SoundPosition() const {
    Engine::Vector3 sum{};
    int parts = 0;
    for (const auto& part : battleshipParts) {
        if (part == nullptr) continue;
        sum = sum + part->Position();
        ++parts;
    }
    // The mean of the part positions: x values of 0, 2 and 4 sum to 6 and give 2. With no parts
    // the zero vector is returned, which avoids dividing by zero.
    return parts > 0 ? sum * (1.0f / static_cast<float>(parts)) : sum;
}

Engine::Vector3 BattleshipStateForFight::HullChangePosition() const {
    return hullHitPart != nullptr ? hullHitPart->Position() : SoundPosition();
}

void BattleshipStateForFight::OnHullPartDestroyedCb(int) {
    // Reset before the life test, so the loss of the last bar counts too.
    timeSinceLastHullPartLoss = 0.0f;
    PlayerStatus::BattleshipLife* life = state->BattleshipLife();
    // When the last bar breaks the battleship is dead and none of the reactions below take place.
    if (life == nullptr || !life->IsAlive()) return;
    {
        // The part breaking is heard from the battleship's place on the field.
        const Engine::SoundPlacement::Scope place(SoundPosition());
        WwiseEventLinks::TriggerNamedLink(IsPlayer()
                                              ? WwiseEventLinkNames::FightBattleshipHullPartDestroyedPlayer
                                              : WwiseEventLinkNames::FightBattleshipHullPartDestroyedEnemy);
    }
    // Removal changes criticalEffects, so the first fire is looked up afresh each time. If the
    // count has not gone down, the same fire would be found forever, hence the break.
    while (CriticalEffect* fire = GetFirstCriticalEffect(CriticalEffectType::fire)) {
        const std::size_t before = criticalEffects.size();
        RemoveCriticalEffect(*fire);
        if (criticalEffects.size() == before) break;
    }
    if (life->LastDestroyedBarWasShield()) {
        FreezeEnemySquadrons();
    } else {
        RepelSquadrons();
    }
    if (GameState::IsInFight() && IsPlayer())
        CommandCenter::TutorialController::TryStartTutorial("hull", 0.5f, false);
}

void BattleshipStateForFight::FreezeEnemySquadrons() {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    // This buffer is shared with RepelSquadrons. It holds shared pointers, which keep the units
    // alive while they are being stunned, and is cleared at the end so that it does not prolong
    // their lives.
    scratchUnits.clear();
    battlefield->FillWithUnits(scratchUnits, PlayerStatus::Team::all, HcoSquadron::StaticClass());
    const float duration = FightTuning::AuxiliarySystems().ZavozadShieldStunDuration();
    for (const auto& unit : scratchUnits) {
        const auto* squadron = dynamic_cast<const HcoSquadron*>(unit.get());
        if (squadron == nullptr || squadron->IsCapturable() || unit->MainCell() == nullptr) continue;
        // The units were fetched for all teams, so any side other than this battleship's is
        // stunned, at any distance.
        if (unit->Team() != Team()) unit->Stun(this, duration, HcoAttributeModifierSubName::Freeze);
    }
    scratchUnits.clear();
}

void BattleshipStateForFight::RepelSquadrons() {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    const FightConfiguration& tuning = FightTuning::Fight();
    const int reach = tuning.HullDestructionRepelReach();
    // The duration depends on whose hull broke, not on the side of the squadron being pushed.
    const float duration = static_cast<float>(IsPlayer() ? tuning.HullDestructionRepelDurationPlayer()
                                                         : tuning.HullDestructionRepelDurationEnemy());
    scratchUnits.clear();
    battlefield->FillWithUnits(scratchUnits, PlayerStatus::Team::all, HcoSquadron::StaticClass());
    for (const auto& unit : scratchUnits) {
        const auto* squadron = dynamic_cast<const HcoSquadron*>(unit.get());
        // There is no team test here, unlike in the freeze: the battleship's own squadrons are
        // pushed as well. Capturable squadrons and units without a cell are left alone.
        if (squadron == nullptr || squadron->IsCapturable() || unit->MainCell() == nullptr) continue;
        const HexCell* nearest = nullptr;
        // Starting one past the reach lets a part at exactly that distance qualify. With a reach
        // of 3 and parts at 5, 3 and 2, best goes from 4 to 3 to 2 and the unit is pushed from the
        // third part. On a tie the earlier part is kept.
        int best = reach + 1;
        for (const auto& part : battleshipParts) {
            if (part->MainCell() == nullptr) continue;
            const int distance = HexGrid::Distance(part->MainCell(), unit->MainCell());
            if (distance <= reach && distance < best) {
                best = distance;
                nearest = part->MainCell();
            }
        }
        if (nearest != nullptr)
            unit->TryRepelFrom(*nearest, static_cast<float>(tuning.HullDestructionRepelStrength()), duration);
    }
    scratchUnits.clear();
}

Engine::Event<bool>& BattleshipStateForFight::OnFightMusicLowLifeChanged() {
    // One event serves all battleships and is created on first use, so its subscriptions are not
    // tied to a single battleship or fight.
    static Engine::Event<bool> event;
    return event;
}

void BattleshipStateForFight::OnLifeChangeCb() {
    if (!IsPlayer()) return;
    const PlayerStatus::BattleshipLife* life = state->BattleshipLife();
    if (life == nullptr) return;
    const bool low = life->IsLowLife();
    // Acts only on a crossing. Several hits in a row while life is low raise true once, and the
    // repair that ends low life raises false once. The state begins as high, so a battleship that
    // starts out low is noticed at its first life change.
    if (low && fightLifeState == LifeState::high) {
        fightLifeState = LifeState::low;
        OnFightMusicLowLifeChanged().Raise(true);
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Fight_LowLife_State_In);
    } else if (!low && fightLifeState == LifeState::low) {
        fightLifeState = LifeState::high;
        OnFightMusicLowLifeChanged().Raise(false);
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Fight_LowLife_State_Out);
    }
}

void BattleshipStateForFight::OnCriticalRecoveryStateChangedCb(BattleshipRoom _room) {
    if (_room != BattleshipRoom::Squadrons) return;
    const auto key = HcoAttributeModifierName::SquadronCriticalRecovery;
    if (state->IsRoomRecoveringFromCritical(_room)) {
        // The state may report recovery more than once; the test keeps the modifier from being
        // added twice. Using this as the source lets the removal below find exactly what was added
        // here.
        if (!HasSquadronsModifiersFrom(key, this)) {
            AddSquadronsModifier(key, this, HcoAttribute::Unmovable, Tools::AttributeModifierType::Set, 1.0f);
        }
    } else {
        RemoveSquadronsModifiersFrom(key, this);
    }
}

// Per frame and cleaning.

void BattleshipStateForFight::RemoveBossSuperPower() {
    // A second call does nothing and raises no event.
    if (!bossSuperPower) return;
    // Stepping the power may be what removes it: the list lets it go at the end of its pass.
    updatableList.Remove(bossSuperPower.get());
    // bossLink is kept on purpose: this call may be running inside the link's own
    // RemoveBossSuperPower, and destroying it here would pull the object out from under that call.
    bossSuperPower.reset();
    if (Battlefield* battlefield = Battlefield::Instance();
        battlefield != nullptr && Team() == PlayerStatus::Team::enemy) {
        battlefield->SetEnemyBossSuperPower({});
    }
    OnBossSuperPowerChanged.Raise(*this);
}

void BattleshipStateForFight::InitForFight() {
    const auto self = shared_from_this();
    // Tells CleanAfterFight that the auxiliary systems and the mutator have joined the fight and
    // have to be released.
    initializedForFight = true;
    if (bossSuperPower) bossSuperPower->InitForFight();
    state->AuxiliarySystems().InitForFight(self);
    if (state->Mutator()) state->Mutator()->InitForFight(self);
    // The dock listener is registered before deployments start, so it is already in place when
    // they do.
    RegisterDockListener();
    StartDeployments();
    if (PlayerStatus::BattleshipLife* life = state->BattleshipLife()) life->FightStarted();
}

void BattleshipStateForFight::Update(float _deltaTime) {
    updatableList.Update(_deltaTime);
    // Also grows before any bar has broken; until then it is simply the time stepped since the
    // start.
    timeSinceLastHullPartLoss += _deltaTime;
    Battlefield* battlefield = Battlefield::Instance();
    if (IsPlayer() && !criticalEffects.empty() && battlefield != nullptr &&
        battlefield->CurrentFightState() == Battlefield::FightState::InProgress) {
        CommandCenter::TutorialController::TryStartTutorial("critical", 1.0f, false);
    }
    // A request made through SetShouldSetDockReady survives paused frames and is dropped by the
    // first unpaused Update.
    if (!Battlefield::IsPaused()) shouldSetDockReady = false;
}

void BattleshipStateForFight::CleanAfterFight() {
    if (cleaned) return;
    // Set before the work starts, so a call coming back in from one of the steps below returns at
    // once.
    cleaned = true;
    UnDeployAllVirtualDocks();
    // Callbacks from the state and the battlefield stop here, so the remaining cleaning does not
    // trigger this battleship's reactions to them.
    UnsubscribeFromState();
    const auto self = shared_from_this();
    // A fight cleaned before it started never hooked its auxiliary systems.
    if (initializedForFight) {
        state->AuxiliarySystems().CleanAfterFight();
        if (state->Mutator()) state->Mutator()->CleanAfterFight(self);
    }
    UnRegisterDockListener();
    while (!criticalEffects.empty()) {
        // The loop relies on each removal shrinking the list; an unchanged size would mean an
        // endless loop, so it stops there.
        const std::size_t before = criticalEffects.size();
        RemoveCriticalEffect(*criticalEffects.front());
        if (criticalEffects.size() == before) {
            Engine::PlatformLog::Assert("Unable to remove a critical effect, avoiding infinite loop.");
            break;
        }
    }
    listenedUnits.clear();
    const PlayerStatus::BattleshipLife* life = state->BattleshipLife();
    // The persistent state gets its own cleaning only if the battleship survived.
    if (life != nullptr && life->IsAlive()) state->CleanAfterFight();
}

void BattleshipStateForFight::CleanUponRemoval() {
    if (removed) return;
    // Kept apart from cleaned: if CleanAfterFight already ran, it returns at once below, but
    // FightEnded and the removal event still have to happen once.
    removed = true;
    if (PlayerStatus::BattleshipLife* life = state->BattleshipLife()) life->FightEnded();
    CleanAfterFight();
    // Raised last, so listeners receive a battleship that is already unhooked from the fight.
    onRemove.Raise(*this);
}

}  // namespace Velmora::Fight
