/*
 * Answers targeting questions about a fleet member by running a test over the units that stand for
 * it: the squadron itself, or each part of a battleship. AnyUnitOf does that walk for the other
 * queries, which differ just in the test they pass. The controller is needed to find the
 * battleship behind a member.
 */
#include "4_game/fight/admirals/ai/FleetMembers.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCellGroup.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/IFleetBattleship.h"

namespace Velmora::Fight::AI {

HcoSquadron* FleetMembers::AsSquadron(IFleetMember* _member) {
    return dynamic_cast<HcoSquadron*>(_member);
}
const HcoSquadron* FleetMembers::AsSquadron(const IFleetMember* _member) {
    return dynamic_cast<const HcoSquadron*>(_member);
}

namespace {
// Stops at the first unit whose test returns true. A member that is neither a squadron nor a known
// battleship, null included, gives false without running the test.
template <class Test>
bool AnyUnitOf(const AIController& _controller, const IFleetMember* _member, Test&& _test) {
    if (const HcoSquadron* squadron = FleetMembers::AsSquadron(_member)) return _test(*squadron);
    if (const IFleetBattleship* ship = _controller.BattleshipOf(_member)) {
        for (const std::shared_ptr<HcoBattleshipPart>& part : ship->BattleshipParts()) {
            if (part && _test(*part)) return true;
        }
    }
    return false;
}
}  // namespace

bool FleetMembers::IsTargetedByEnemiesFromRange(const AIController& _controller,
                                                const IFleetMember* _member) {
    return AnyUnitOf(_controller, _member,
                     [](const HexCellObject& _unit) { return _unit.IsTargetedByEnemiesFromRange(); });
}

bool FleetMembers::IsTargetedByEnemiesFromMelee(const AIController& _controller,
                                                const IFleetMember* _member) {
    return AnyUnitOf(_controller, _member,
                     [](const HexCellObject& _unit) { return _unit.IsTargetedByEnemiesFromMelee(); });
}

void FleetMembers::AddEnemyCells(const AIController& _controller, const IFleetMember* _member,
                                 HexCellGroup& _group) {
    // Range or melee is settled once for the whole member, not per part. If one part is targeted
    // from range and another is engaged in melee, both are asked for ranged attackers and the
    // melee cells are left out.
    const bool ranged = IsTargetedByEnemiesFromRange(_controller, _member);
    AnyUnitOf(_controller, _member, [ranged, &_group](const HexCellObject& _unit) {
        if (ranged) {
            _unit.AddCellsTargetingMeFromRanged(_group);
        } else {
            _unit.AddCellsTargetingMeFromMelee(_group);
        }
        // Returning false keeps the walk going, so every battleship part adds its cells; returning
        // true would stop after the first.
        return false;
    });
}

bool FleetMembers::AnyAttacker(const AIController& _controller, const IFleetMember* _member,
                               bool (*_test)(const HexCellObject&)) {
    const auto anyOf = [_test](const std::vector<HexCellObject*>& _attackers) {
        for (const HexCellObject* attacker : _attackers) {
            if (attacker != nullptr && _test(*attacker)) return true;
        }
        return false;
    };
    // Melee attackers of all parts are tried before any ranged one. The order does not change the
    // answer, only which attackers the test sees before a match ends the search.
    if (AnyUnitOf(_controller, _member, [&anyOf](const HexCellObject& _unit) {
            return anyOf(_unit.EnemiesTargetingMeFromMelee());
        })) {
        return true;
    }
    return AnyUnitOf(_controller, _member, [&anyOf](const HexCellObject& _unit) {
        return anyOf(_unit.EnemiesTargetingMeFromRange());
    });
}

HexCell* FleetMembers::MainCell(const IFleetMember* _member) {
    const HcoSquadron* squadron = AsSquadron(_member);
    return squadron != nullptr ? squadron->MainCell() : nullptr;
}

}  // namespace Velmora::Fight::AI
