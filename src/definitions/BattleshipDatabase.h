#pragma once

#include "definitions/BattleshipDefinition.h"
#include "definitions/GenericDatabase.h"

namespace Velmora::Fight {

// The battleships, the player's and the enemies'.
class BattleshipDatabase : public GenericDatabase<BattleshipDefinition> {
public:
    std::string_view ClassName() const override { return "BattleshipDatabase"; }
};

}  // namespace Velmora::Fight
