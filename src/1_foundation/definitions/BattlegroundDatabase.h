#pragma once

#include "1_foundation/definitions/BattlegroundDefinition.h"
#include "1_foundation/definitions/GenericDatabase.h"

namespace Velmora {

// The battlegrounds: obstacles and neutral structures of a fight.
class BattlegroundDatabase : public GenericDatabase<BattlegroundDefinition> {
public:
    std::string_view ClassName() const override { return "BattlegroundDatabase"; }
};

}  // namespace Velmora
