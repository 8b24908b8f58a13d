/*
 * Searches the grid for the most rewarding place to fire each weapon and keeps the best weapon and
 * cell for Apply. The filter pass clears bestWeaponTarget, IsWeaponAbleToFire fills it as weapons
 * are tested, and Apply fires it and clears it again, so the filter has to run before every Apply.
 * Placements are scored by summing EstimateDamage over the units under the weapon's shape, with
 * harm to the wrong side counted as negative.
 */
#include "4_game/fight/admirals/ai/actions/WeaponFireAtSquadronCombatAction.h"

#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/ProjectileDataExtensions.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableWeapon.h"

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/HcoAttribute.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/ListExtensions.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TeamExtensions.h"

namespace Velmora::Fight::AI::Actions {

using PlayerStatus::Team;
using PlayerStatus::TeamExtensions;

// Counts squadrons alone, although the estimates below also score battleship parts.
int WeaponFireAtSquadronCombatAction::PotentialTargetCount() const {
    return static_cast<int>(Controller().GetOppositeFleet().SquadronsInBattlefield().size());
}

const std::vector<std::shared_ptr<DeployableWeapon>>&
WeaponFireAtSquadronCombatAction::FilterWeaponsAbleToFire() {
    // Without this reset, a weapon or cell from an earlier pass could outbid the current ones and
    // be fired.
    bestWeaponTarget = {};
    return AbstractWeaponFireCombatAction::FilterWeaponsAbleToFire();
}

// Besides answering, this records the weapon's best placement in bestWeaponTarget when it beats
// the one held.
bool WeaponFireAtSquadronCombatAction::IsWeaponAbleToFire(const std::shared_ptr<DeployableWeapon>& _weapon) {
    if (!AbstractWeaponFireCombatAction::IsWeaponAbleToFire(_weapon) ||
        _weapon->GetWeapon().Data().noFieldDamage) {
        return false;
    }
    WeaponTargetInfo placement = BestGabaritPositionForTargetWithoutFriendlyFire(_weapon);
    if (placement.target == nullptr || placement.totalDamages < 0.0f || placement.unitsUnderArea <= 0)
        return false;
    // Damage decides and the unit count breaks ties: at 40 damage each, a placement over three
    // units replaces one over two. On a full tie the earlier weapon stays.
    if (placement.totalDamages > bestWeaponTarget.totalDamages ||
        (placement.totalDamages == bestWeaponTarget.totalDamages &&
         placement.unitsUnderArea > bestWeaponTarget.unitsUnderArea)) {
        bestWeaponTarget = std::move(placement);
    }
    return true;
}

// The result is exactly 1, 0 or -1. EstimateDamage compares it for equality to set _right and
// _wrong, so a fractional factor would count as neither. Anything other than a squadron or
// battleship part scores 0.
float WeaponFireAtSquadronCombatAction::EstimateFactor(const DeployableWeapon& _weapon,
                                                       const HexCellObject* _unit, bool _aimsAtAllies,
                                                       bool _friendlyFire) const {
    (void)_weapon;
    if (_unit == nullptr) return 0.0f;
    if (dynamic_cast<const HcoSquadron*>(_unit) == nullptr &&
        dynamic_cast<const HcoBattleshipPart*>(_unit) == nullptr) {
        return 0.0f;
    }
    const Team mine = Controller().Team();
    const bool enemy = TeamExtensions::IsEnemyOf(_unit->Team(), mine);
    const bool ally = TeamExtensions::IsAllyOf(_unit->Team(), mine);
    if (!_aimsAtAllies) {
        if (enemy) return 1.0f;
        if (ally) return _friendlyFire ? -1.0f : 0.0f;
        return 0.0f;
    }
    if (ally) return 1.0f;
    if (enemy) return _friendlyFire ? -1.0f : 1.0f;
    return 0.0f;
}

// Estimates what one shot is worth on one unit. _right receives the number of units properly
// served, _wrong tells that the shot harms the wrong side. A non-null _meltdownSource marks a
// nested call for a neighbour of a unit that melts down.
float WeaponFireAtSquadronCombatAction::EstimateDamage(const DeployableWeapon& _weapon,
                                                       const HexCellObject* _unit,
                                                       const HexCellObject* _meltdownSource, int& _right,
                                                       bool& _wrong) {
    _right = 0;
    _wrong = false;
    const Weapon& weapon = _weapon.GetWeapon();
    const ProjectileData& data = weapon.Data();
    // A meltdown blast is judged as an attack even when the weapon itself is a positive one.
    const bool aimsAtAllies = _meltdownSource == nullptr && weapon.IsPositiveWeapon();
    const PlayerStatus::BattleshipState* state = AIBattleshipState();
    const bool friendlyFire =
        state == nullptr || !state->HasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::MutatorHousekb);
    const float factor = EstimateFactor(_weapon, _unit, aimsAtAllies, friendlyFire);
    if (factor == 0.0f || _unit == nullptr) return 0.0f;
    const bool canBeHit = (!_unit->IsArmoured() || data.isAbleToPierceArmour) && _unit->IsVisible() &&
                          _unit->IsVisibleSince(AIController::MIN_TIME_BEFORE_NOTICING);
    // A unit that cannot be hit adds nothing and does not set _wrong, so an armoured ally under a
    // weapon that cannot pierce does not veto the placement.
    if (!canBeHit) return 0.0f;
    _wrong = factor == -1.0f;
    float damage = data.damages;
    if (_meltdownSource != nullptr) {
        damage = FightTuning::Fight().GetMeltDownDamage(_meltdownSource->Life());
    }
    if (factor == 1.0f) {
        const bool invincibility =
            ProjectileDataExtensions::GetFirstModifierFor(data, HcoAttribute::Invincibility) != nullptr;
        // Granting invincibility to a unit that already has it serves nobody, so it is not
        // counted.
        _right = invincibility && _unit->IsInvincible() ? 0 : 1;
    }
    float estimate = factor * damage;
    if (data.engineMeltdown && !_wrong && _meltdownSource == nullptr && _unit->MainCell() != nullptr) {
        // The target's life is set against the harm done around it. With weapon damage 0, life 50
        // and a meltdown damage of 30, two enemy neighbours that can be hit give 0 - 50 + 30 + 30
        // = 10, and one gives -20, which the placement search refuses.
        estimate -= _unit->Life();
        neighbours.clear();
        _unit->MainCell()->Grid()->FillWithHcoNeighbors(_unit->MainCell(), neighbours, 0, 1);
        // The neighbours list is refilled by nothing below: the nested estimates have no meltdown.
        for (const auto& occupant : neighbours) {
            const auto* other = dynamic_cast<const HexCellObject*>(occupant.get());
            // The neighbour search starts at distance 0 and can return the target itself, which
            // must not be counted twice.
            if (other == nullptr || other == _unit || other->IsArmoured()) continue;
            int right = 0;
            bool wrong = false;
            // The neighbour's wrong flag is dropped; an ally caught in the blast just lowers the
            // sum.
            estimate += EstimateDamage(_weapon, other, _unit, right, wrong);
            _right += right;
        }
    }
    return estimate;
}

WeaponTargetInfo WeaponFireAtSquadronCombatAction::BestGabaritPositionForTargetWithoutFriendlyFire(
    const std::shared_ptr<DeployableWeapon>& _weapon) {
    WeaponTargetInfo best;
    best.weapon = _weapon;
    // Starting below zero lets a valid placement worth exactly 0 win. If none is valid, target
    // stays null and the caller refuses the weapon.
    best.totalDamages = -1.0f;
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr || !_weapon) return best;
    HexGrid& grid = battlefield->Grid();
    Tools::SeededRandomizer& randomizer = Randomizer();
    const Weapon& weapon = _weapon->GetWeapon();
    const HexGabarit& shape = weapon.Gabarit();
    const ProjectileData& data = weapon.Data();
    candidates.clear();
    for (const auto& cell : grid.Cells()) {
        HexCell* raw = cell.get();
        // A one-cell shape can only hit what stands on its cell, so empty cells are skipped.
        // Larger shapes may be centred on an empty cell and still reach units beside it.
        if (shape.CellCount() == 1 && (raw == nullptr || !raw->IsOccupied())) continue;
        candidates.push_back(raw);
    }
    // Equal placements keep the first one found, so the shuffle is what varies the choice among
    // them.
    Tools::ListExtensions::EShuffle(candidates, randomizer);
    bool bestMobile = false;
    for (HexCell* candidate : candidates) {
        if (candidate == nullptr) continue;
        area.clear();
        grid.FillWithCellsUnderGabarit(shape, candidate->Coords(), area);
        Tools::ListExtensions::EShuffle(area, randomizer);
        float sum = 0.0f;
        int right = 0;
        bool wrong = false;
        bool mobile = false;
        for (HexCell* cell : area) {
            if (cell == nullptr) continue;
            if (data.HasSpawnedHco() && cell->HasPersistingHco()) continue;
            for (const auto& occupant : cell->Occupants()) {
                const auto* unit = dynamic_cast<const HexCellObject*>(occupant.get());
                int unitRight = 0;
                bool unitWrong = false;
                sum += EstimateDamage(*_weapon, unit, nullptr, unitRight, unitWrong);
                right += unitRight;
                wrong = wrong || unitWrong;
                // For a meltdown weapon an ally is no veto; its negative share in the sum has to
                // outweigh the gain to rule the placement out.
                if (data.engineMeltdown) wrong = false;
                if (unit != nullptr && unit->HasAbilityToMove()) mobile = true;
                // A wrong hit makes the placement invalid, so the partial sum left by stopping
                // early is not used.
                if (wrong) break;
            }
            if (wrong) break;
        }
        const bool valid = sum >= 0.0f && right >= 1 && !wrong;
        // A placement with a unit able to move beats one without, whatever the damage: a mobile 20
        // replaces a static 80, and a static 100 cannot take it back. Between equals in this
        // respect, more damage or more units is enough, so 30 on two units replaces 40 on one.
        const bool better =
            (mobile && !bestMobile) ||
            ((sum > best.totalDamages || right > best.unitsUnderArea) && (mobile || !bestMobile));
        if (valid && better) {
            best.target = candidate;
            best.totalDamages = sum;
            best.unitsUnderArea = right;
            bestMobile = mobile;
        }
    }
    candidates.clear();
    area.clear();
    return best;
}

bool WeaponFireAtSquadronCombatAction::Apply(IFleetMember*) {
    // Nothing is searched again here; without a stored target the call logs an assertion and
    // orders nothing.
    if (bestWeaponTarget.target == nullptr || !bestWeaponTarget.weapon) {
        Engine::PlatformLog::Assert("Best target should have been precomputed in the isApplicable step");
        return false;
    }
    const bool applied = Controller().TryFireWeaponAt(bestWeaponTarget.weapon, bestWeaponTarget.target);
    // The target is dropped even when the controller refuses the shot, so it cannot be reused
    // without a new filter pass.
    bestWeaponTarget = {};
    return applied;
}

}  // namespace Velmora::Fight::AI::Actions
