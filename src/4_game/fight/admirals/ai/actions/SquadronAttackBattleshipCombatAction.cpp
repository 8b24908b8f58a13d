/*
 * Proposes moves that bring the admiral's squadrons up to the parts of the opposite battleship,
 * and holds them back while an attack would not pay off. SquadronIsSuitable is the gate: it turns
 * down squadrons already fighting the ship, then applies the damage and time limits from the
 * settings, both measured against the time before the opposite fleet's first squadron.
 * AddSquadronActionsFromSquadron makes one proposal for each suitable part that a cell is found
 * for. The damage limit rests on a path estimate worked out afresh at each call.
 */
#include "4_game/fight/admirals/ai/actions/SquadronAttackBattleshipCombatAction.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/IFleetBattleship.h"

#include "1_foundation/definitions/HcoAbilityName.h"
#include "1_foundation/engine/PlatformLog.h"

#include <limits>

namespace Velmora::Fight::AI::Actions {

namespace {
constexpr float NEVER = std::numeric_limits<float>::max();
}

float SquadronAttackBattleshipCombatAction::TimeBeforeFirstSquadron() const {
    const IFleetBattleship* ship = Controller().GetOppositeFleet().Battleship();
    return ship != nullptr ? ship->TimeBeforeSquadronOnBattlefield() : 0.0f;
}

void SquadronAttackBattleshipCombatAction::AddSquadronActionsFromSquadron(
    const std::shared_ptr<HcoSquadron>& _squadron, std::vector<SquadronAction>& _out) {
    const IFleetBattleship* ship = Controller().GetOppositeFleet().Battleship();
    if (ship == nullptr) return;
    for (const auto& part : ship->BattleshipParts()) {
        if (!TargetIsSuitable(part.get())) continue;
        // The last two arguments bound the distance to the part: a ranged squadron keeps at least
        // 2 cells away, a melee one must stand right beside it.
        HexCell* cell =
            _squadron->HasRangedWeapon()
                ? GetPossibleTargetCell(*_squadron, part->MainCell(), 2, _squadron->RangedWeapon()->Range())
                : GetPossibleTargetCell(*_squadron, part->MainCell(), 1, 1);
        if (cell == nullptr) continue;
        // The target stays null because a part is not a squadron. With odds fixed at 1, each part
        // gets the same priority, 1 * 5 + 1 * 1 = 6.
        _out.push_back(
            SquadronAction{_squadron, nullptr, cell, 1, {}, HexGrid::Distance(_squadron->MainCell(), cell)});
    }
}

bool SquadronAttackBattleshipCombatAction::SquadronCanDoSomethingToBs(const HcoSquadron& _squadron) const {
    return _squadron.HasAbility(HcoAbilityName::Ram) ||
           AbstractSquadronAction::SquadronCanDoSomethingToBs(_squadron);
}

bool SquadronAttackBattleshipCombatAction::SquadronIsSuitable(const HcoSquadron& _squadron,
                                                              bool _simulation) {
    // Evaluation stops at the first failure, so the path search behind the damage limit runs only
    // for squadrons that passed the checks before it.
    return !SquadronAlreadyInPositionToFightBattleship(_squadron) &&
           AbstractSquadronAction::SquadronIsSuitable(_squadron, _simulation) &&
           IsBsDamageConstraintOk(_squadron) && IsLockTimeConstraintOk();
}

bool SquadronAttackBattleshipCombatAction::SquadronAlreadyInPositionToFightBattleship(
    const HcoSquadron& _squadron) const {
    // A ranged squadron is judged by what it is shooting at, not by where it stands; a melee one
    // by its neighbours, and only if it can hurt the ship.
    if (_squadron.HasRangedWeapon()) {
        return dynamic_cast<const HcoBattleshipPart*>(_squadron.CurrentRangedTarget()) != nullptr;
    }
    if (!SquadronCanDoSomethingToBs(_squadron)) return false;
    for (const auto& neighbour : _squadron.EnemyNeighbours()) {
        if (dynamic_cast<const HcoBattleshipPart*>(neighbour.get()) != nullptr) return true;
    }
    return false;
}

float SquadronAttackBattleshipCombatAction::GetTimeToAttackBs(const HexCellObject& _unit,
                                                              float _additionalRiskAllowed) const {
    HexCell* origin = _unit.MainCell();
    if (origin == nullptr || origin->Grid() == nullptr) {
        Engine::PlatformLog::Assert(
            "SquadronAttackBattleshipCombatAction.GetTimeToAttackBs: hco, hco.MainCell and hco.MainCell.Grid "
            "must not be null");
        return NEVER;
    }
    const IFleetBattleship* ship = Controller().GetOppositeFleet().Battleship();
    if (ship == nullptr) return NEVER;
    float best = NEVER;
    std::vector<HexCell*> path;
    std::vector<HexCell*> retained;
    for (const auto& part : ship->BattleshipParts()) {
        if (!part || part->MainCell() == nullptr) {
            Engine::PlatformLog::Assert(
                "SquadronAttackBattleshipCombatAction.GetTimeToAttackBs: bsPart and bsPart.MainCell must not "
                "be null");
            continue;
        }
        path.clear();
        const float cost = origin->Grid()->FillWithPathWithSpaceAtDest(_unit, origin, part->MainCell(), path,
                                                                       1.0f, _unit.Team(), true);
        // Taking the default risk of each cell off the cost leaves the extra risk, which must fit
        // the allowance; 0.001 absorbs rounding. A refused part leaves best untouched, so a
        // costlier path with less extra risk can still win.
        if (cost < best && cost - HexCell::MOVE_DEFAULT_RISK_BY_CELL * static_cast<float>(path.size()) <=
                               _additionalRiskAllowed + 0.001f) {
            retained = path;
            best = cost;
        }
    }
    return best < NEVER ? _unit.GetMovementDuration(retained, true) : NEVER;
}

float SquadronAttackBattleshipCombatAction::GetDamageDealtToBsInTime(const HexCellObject& _unit,
                                                                     float _time) const {
    const float dps = _unit.HasRangedWeapon() ? _unit.RangedDps()
                                              : (_unit.HasSkirmishWeapon() ? _unit.SkirmishDps() : 0.0f);
    // With 30 s available, 10 s to get there and 20 damage per second this gives (30 - 10) * 20 =
    // 400. The result is negative when the unit would arrive too late.
    return (_time - GetTimeToAttackBs(_unit, 0.0f)) * dps;
}

bool SquadronAttackBattleshipCombatAction::IsBsDamageConstraintOk(const HexCellObject& _unit) const {
    if (attack.attackOnlyIfDamagesBeforeFirstSquadron < 1 || ShouldAbandonDefensiveTactics()) return true;
    return GetDamageDealtToBsInTime(_unit, TimeBeforeFirstSquadron()) >=
           static_cast<float>(attack.attackOnlyIfDamagesBeforeFirstSquadron);
}

bool SquadronAttackBattleshipCombatAction::IsLockTimeConstraintOk() const {
    // Written as a negated comparison so that zero, negative and NaN settings all switch the limit
    // off.
    if (!(attack.attackOnlyIfTimeBeforeFirstSquadron > 0.0f) || ShouldAbandonDefensiveTactics()) return true;
    return TimeBeforeFirstSquadron() >= attack.attackOnlyIfTimeBeforeFirstSquadron;
}

}  // namespace Velmora::Fight::AI::Actions
