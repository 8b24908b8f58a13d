#pragma once

namespace Velmora::Fight {
class HcoSquadron;
class HexCell;
class HexCellGroup;
class HexCellObject;
class IFleetMember;
}  // namespace Velmora::Fight

namespace Velmora::Fight::AI {

class AIController;

// The queries the enemy admiral makes of a fleet member, which is a squadron unit or a battleship
// (whose targeting is gathered over its parts).
class FleetMembers {
public:
    static HcoSquadron* AsSquadron(IFleetMember* _member);
    static const HcoSquadron* AsSquadron(const IFleetMember* _member);
    static bool IsTargetedByEnemiesFromRange(const AIController& _controller, const IFleetMember* _member);
    static bool IsTargetedByEnemiesFromMelee(const AIController& _controller, const IFleetMember* _member);
    // The cells of the member's attackers: those targeting it from range when there are any, else
    // those engaging it in melee (each once, over every part of a battleship).
    static void AddEnemyCells(const AIController& _controller, const IFleetMember* _member,
                              HexCellGroup& _group);
    // Whether some unit engaging the member in melee, or else some unit targeting it from range,
    // passes the test.
    static bool AnyAttacker(const AIController& _controller, const IFleetMember* _member,
                            bool (*_test)(const HexCellObject&));
    // A squadron's main cell; null for a battleship or without a cell.
    static HexCell* MainCell(const IFleetMember* _member);
};

}  // namespace Velmora::Fight::AI
