#pragma once

#include "1_foundation/definitions/BattlegroundItemType.h"

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Fight {

// What the battleground rules and panels read of an item kind: the squadron definition a
// structure is built from, its clearance from battleship parts, and its display name.
class BattlegroundItemTypeExtension {
public:
    // The value's name ("AsteroidBig"), or its number for a value outside the kinds.
    static std::string TypeName(BattlegroundItemType _type);
    // The squadron definition id of the structures (turret, towers, batteries); empty otherwise.
    static std::string_view SquadronDefinitionId(BattlegroundItemType _type);
    // Cells kept clear of battleship parts beyond the item's range: 4 for an EMP tower, else 0.
    static int GetMinDistFromBattleshipPart(BattlegroundItemType _type);
    // The localised name shown when the item is hovered; nothing for `Nothing`, and nothing with a
    // report for a value outside the kinds.
    static std::optional<std::string> GetBattlegroundItemName(BattlegroundItemType _type);
};

}  // namespace Velmora::Fight
