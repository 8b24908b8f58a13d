#pragma once

#include "definitions/BattlegroundDefinition.h"
#include "definitions/GenericDatabase.h"

namespace Velmora {

// The battlegrounds: obstacles and neutral structures of a fight.
class BattlegroundDatabase : public GenericDatabase<BattlegroundDefinition> {
public:
    std::string_view ClassName() const override { return "BattlegroundDatabase"; }
};

}  // namespace Velmora
