#pragma once

#include "definitions/BattleshipWeaponDefinition.h"
#include "definitions/GenericDatabase.h"

namespace Velmora::Fight {

// The weapons a battleship can dock.
class BattleshipWeaponDatabase : public GenericDatabase<BattleshipWeaponDefinition> {
public:
    std::string_view ClassName() const override { return "BattleshipWeaponDatabase"; }
};

}  // namespace Velmora::Fight
