#pragma once

#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/GenericDatabase.h"

namespace Velmora::Fight {

// The weapons a battleship can dock.
class BattleshipWeaponDatabase : public GenericDatabase<BattleshipWeaponDefinition> {
public:
    std::string_view ClassName() const override { return "BattleshipWeaponDatabase"; }
};

}  // namespace Velmora::Fight
