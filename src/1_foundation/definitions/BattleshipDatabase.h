#pragma once

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/GenericDatabase.h"

namespace Velmora::Fight {

// The battleships, the player's and the enemies'.
class BattleshipDatabase : public GenericDatabase<BattleshipDefinition> {
public:
    std::string_view ClassName() const override { return "BattleshipDatabase"; }
};

}  // namespace Velmora::Fight
