/*
 * Gives the side's squadrons one of two marks according to their neighbours: the snake mark
 * changes the melee reload of a lone, unengaged squadron, and the tortoise mark lets squadrons
 * standing together share damage. UpdateBonusOn decides between them on each update, while
 * tortoises holds the subscriptions of the marked units. A squadron's shot on a tortoise goes
 * through OnTakingDamagesTortoiseCb, which splits the damage with ComputeSharedDamages, corrects
 * the life of the hit unit and deals the other shares to its neighbours.
 */
#include "4_game/fight/flow/auxsys/PhalanxRules.h"

#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/IFleetMember.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <string>

namespace Velmora::Fight {

namespace {
bool IsBattleshipPart(const IHexCellObject& _unit) {
    return _unit.Kind() == HexCellObjectKind::BattleshipPart;
}

// The units on the cells from `_min` to `_max` steps around the unit's cell (those that just left
// them included), each once.
std::vector<std::shared_ptr<HexCellObject>> UnitsAround(const HexCellObject& _unit, int _min, int _max) {
    std::vector<std::shared_ptr<HexCellObject>> units;
    HexGrid* grid = _unit.Grid();
    if (grid == nullptr || _unit.MainCell() == nullptr) return units;
    std::vector<HexCell::Occupant> occupants;
    grid->FillWithHcoNeighbors(_unit.MainCell(), occupants, _min, _max);
    for (const HexCell::Occupant& occupant : occupants) {
        auto unit = std::dynamic_pointer_cast<HexCellObject>(occupant);
        if (unit != nullptr && std::find(units.begin(), units.end(), unit) == units.end())
            units.push_back(std::move(unit));
    }
    return units;
}

// A hit by the projectile of a squadron's weapon.
bool IsSquadronShot(const IDamageSource* _source) {
    const auto* projectile = dynamic_cast<const Projectile*>(_source);
    if (projectile == nullptr) return false;
    const std::shared_ptr<Weapon> weapon = projectile->WeaponOrigin();
    return weapon != nullptr && weapon->Owner() != nullptr &&
           weapon->Owner()->FleetType() == FleetMemberType::Squadron;
}
}  // namespace

// No subkey is given, so the snake mark counts too, and a unit gets at most one of the two from
// the same source. A companion also means the unit is not alone, so UpdateBonusOn has already
// taken the snake off when it adds the tortoise.
bool PhalanxRules::HasTortoiseModifier(const HexCellObject& _unit, const void* _source) {
    return _unit.HasModifiersFrom(MUTATORPHALANX_MODIFIER_KEY, _source);
}

void PhalanxRules::OnUpdate(float) {
    // Goes over all sides, so a squadron that is not on the system's side has its marks removed.
    ForEachSquadron(PlayerStatus::Team::all, [this](HexCellObject& _squadron) { UpdateBonusOn(_squadron); });
}

void PhalanxRules::UpdateBonusOn(HexCellObject& _unit) {
    if (_unit.MainCell() == nullptr) return;
    const std::vector<std::shared_ptr<HexCellObject>> around = UnitsAround(_unit, 0, 1);
    const bool alone =
        std::all_of(around.begin(), around.end(), [&](const std::shared_ptr<HexCellObject>& _other) {
            return _other.get() == &_unit || !_other->IsAllyOf(_unit) || IsBattleshipPart(*_other);
        });
    const bool engaged = _unit.IsTargetedByEnemiesFromMelee();
    const bool own = _unit.Team() == Team();
    if (own && alone && !engaged && _unit.HasSkirmishWeapon()) {
        AddSneakyBonusTo(_unit);
    } else {
        RemoveSneakyBonusTo(_unit);
    }
    // Stricter than the opposite of alone, since the ally must also have no path to follow. Beside
    // a moving ally a squadron gets neither mark.
    const bool companion =
        std::any_of(around.begin(), around.end(), [&](const std::shared_ptr<HexCellObject>& _other) {
            return _other.get() != &_unit && _other->IsAllyOf(_unit) && !IsBattleshipPart(*_other) &&
                   !_other->HasAPathToFollow();
        });
    if (own && companion && !_unit.HasAPathToFollow()) {
        AddTortoise(_unit);
    } else {
        RemoveTortoise(_unit);
    }
}

void PhalanxRules::AddSneakyBonusTo(HexCellObject& _unit) {
    // A squadron that has just lost its companions still carries the tortoise at this point and is
    // refused. The tortoise goes later in the same pass, and the snake can come with the next
    // update.
    if (HasTortoiseModifier(_unit, Source())) return;
    _unit.AddModifier(MUTATORPHALANX_MODIFIER_KEY, Source(), HcoAttribute::MeleeFireReloadTimeAcceleration,
                      Tools::AttributeModifierType::Multiply, Tuning().MutatorPhalanxSnakeFirerateFactor(),
                      -1.0f, SNAKE_MODIFIER_SUBKEY);
}

void PhalanxRules::RemoveSneakyBonusTo(HexCellObject& _unit) {
    if (_unit.HasModifiersFrom(MUTATORPHALANX_MODIFIER_KEY, Source(), SNAKE_MODIFIER_SUBKEY)) {
        _unit.RemoveModifierFrom(MUTATORPHALANX_MODIFIER_KEY, Source(), SNAKE_MODIFIER_SUBKEY);
    }
}

void PhalanxRules::AddTortoise(HexCellObject& _unit) {
    if (HasTortoiseModifier(_unit, Source())) return;
    Tortoise& tortoise = tortoises[&_unit];
    tortoise.unit = _unit.weak_from_this();
    tortoise.subscriptions[0] = _unit.OnDamageTaken.Subscribe(
        [this](HexCellObject& _hit, float _damage, const IDamageSource* _source) {
            OnTakingDamagesTortoiseCb(_hit, _damage, _source);
        });
    HexCellObject* unit = &_unit;
    tortoise.subscriptions[1] =
        _unit.OnRemove().Subscribe([this, unit](IRemovableUpdatable&) { RemoveTortoise(*unit); });
    // Adding 0 changes no value: this modifier is purely a mark for the checks to find.
    _unit.AddModifier(MUTATORPHALANX_MODIFIER_KEY, Source(), HcoAttribute::Virtual,
                      Tools::AttributeModifierType::Add, 0.0f, -1.0f, TORTOISE_MODIFIER_SUBKEY);
    OnTortoiseChanged.Raise(_unit);
}

void PhalanxRules::RemoveTortoise(HexCellObject& _unit) {
    tortoises.erase(&_unit);
    if (_unit.HasModifiersFrom(MUTATORPHALANX_MODIFIER_KEY, Source(), TORTOISE_MODIFIER_SUBKEY)) {
        _unit.RemoveModifierFrom(MUTATORPHALANX_MODIFIER_KEY, Source(), TORTOISE_MODIFIER_SUBKEY);
    }
    OnTortoiseChanged.Raise(_unit);
}

void PhalanxRules::OnTakingDamagesTortoiseCb(HexCellObject& _hit, float _damage,
                                             const IDamageSource* _source) {
    if (!IsSquadronShot(_source) || _hit.MainCell() == nullptr || !(_damage > 0.0f)) return;
    std::vector<std::shared_ptr<HexCellObject>> sharers;
    for (auto& candidate : UnitsAround(_hit, 1, 1)) {
        if (candidate.get() == &_hit || !candidate->IsAllyOf(_hit) ||
            !HasTortoiseModifier(*candidate, nullptr))
            continue;
        if (candidate->MainCell() == nullptr) {
            Engine::PlatformLog::Assert(
                "OnTakingDamagesTortoiseCb: Error detected, took a hco without maincell into damage sharer");
            continue;
        }
        sharers.push_back(std::move(candidate));
    }
    if (sharers.empty()) return;
    // The hit unit keeps its life while the sharers take theirs.
    const std::shared_ptr<HexCellObject> hit = _hit.shared_from_this();
    std::vector<HexCellObject*> participants;
    for (const auto& sharer : sharers) participants.push_back(sharer.get());
    // The hit unit must stay last: ComputeSharedDamages treats the last entry differently, and
    // shares.back() below is read as its share.
    participants.push_back(&_hit);
    std::vector<float> shares(participants.size(), 0.0f);
    float maxShare = 0.0f;
    float toShare = _damage;
    for (int pass = 1; toShare > 0.0f; ++pass) {
        toShare = ComputeSharedDamages(toShare, maxShare, shares, participants);
        if (pass == MAX_SHARE_PASSES) {
            Engine::PlatformLog::Assert(
                "OnTakingDamagesTortoiseCb: Infinite checker trigerred, something wrong happenned, there "
                "was " +
                std::to_string(participants.size()) + " sharers");
            break;
        }
    }
    // The damage is already off Life here, so adding it back gives the life before the hit: 70
    // left after 30 damage means 100, and an own share of 13 then leaves 87.
    const float lifeBefore = _hit.Life() + _damage;
    if (shares.back() > lifeBefore) return;
    _hit.SetLife(lifeBefore - shares.back());
    for (std::size_t i = 0; i + 1 < participants.size(); ++i) {
        OnDamageShared.Raise(_hit, *participants[i], shares[i]);
        // Passing this object as the source, not the projectile, makes IsSquadronShot false in the
        // sharer's own callback, so a shared part is not shared out again.
        participants[i]->TryReceiveDamages(shares[i], this);
    }
}

// Runs one pass and returns what capped sharers could not take. Take 30 damage, sharers with 5 and
// 100 life, and the hit unit: the first pass offers 10 each, the weak sharer takes 4 and 6 is left
// over. In the second pass its 4 is below _maxDamages, now 10, so it is skipped and the other two
// take 3 more each, ending at 4, 13 and 13.
float PhalanxRules::ComputeSharedDamages(float _damageToShare, float& _maxDamages,
                                         std::vector<float>& _damages,
                                         const std::vector<HexCellObject*>& _sharers) const {
    const std::size_t last = _sharers.size() - 1;
    int count = 1;
    for (std::size_t i = 0; i < last; ++i) {
        if (_damages[i] == _maxDamages) ++count;
    }
    const float part = _damageToShare / static_cast<float>(count);
    float leftover = 0.0f;
    for (std::size_t i = 0; i < _sharers.size(); ++i) {
        HexCellObject& sharer = *_sharers[i];
        // The hit unit takes its full part in each pass without a cap, which is why count starts
        // at 1 and the leftover shrinks.
        if (i == last) {
            _damages[i] += part;
            continue;
        }
        if (_damages[i] < _maxDamages) continue;
        bool noEffect = false;
        const bool absorbed = sharer.MainCell() != nullptr && sharer.MainCell()->HasAbsorber();
        // Behind an absorber, a shield or an immunity the part is booked in full, without the
        // limit set by the sharer's life.
        if (absorbed || !sharer.CanTakeDamageFrom(noEffect, this) || sharer.CurrentShield() > 0.0f) {
            _damages[i] += part;
            continue;
        }
        // Sharing leaves a sharer at least 1 life; one already below that takes 0, not a negative
        // share.
        const float taken = std::max(std::min(part + _damages[i], sharer.Life() - 1.0f), 0.0f) - _damages[i];
        _damages[i] += taken;
        leftover += part - taken;
    }
    _maxDamages += part;
    return leftover;
}

void PhalanxRules::OnCleanAfterFight() {
    // Collected before the map is cleared, because a marked unit may no longer be among the
    // squadrons visited below. The shared pointers keep these units alive until the last event is
    // raised.
    std::vector<std::shared_ptr<HexCellObject>> marked;
    for (const auto& [key, tortoise] : tortoises) {
        if (auto unit = tortoise.unit.lock()) marked.push_back(std::move(unit));
    }
    tortoises.clear();
    const auto clear = [this](HexCellObject& _unit) {
        if (_unit.HasModifiersFrom(MUTATORPHALANX_MODIFIER_KEY, Source()))
            _unit.RemoveModifierFrom(MUTATORPHALANX_MODIFIER_KEY, Source());
    };
    for (const auto& unit : marked) clear(*unit);
    ForEachSquadron(PlayerStatus::Team::all, clear);
    // The formations are gone: whoever draws them looks at those units again.
    for (const auto& unit : marked) OnTortoiseChanged.Raise(*unit);
}

}  // namespace Velmora::Fight
