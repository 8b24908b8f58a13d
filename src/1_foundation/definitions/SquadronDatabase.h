#pragma once

#include "1_foundation/definitions/GenericDatabase.h"
#include "1_foundation/definitions/SquadronDefinition.h"

namespace Velmora::Fight {

// The squadrons, battleground units included.
class SquadronDatabase : public GenericDatabase<SquadronDefinition> {
public:
    std::string_view ClassName() const override { return "SquadronDatabase"; }
};

}  // namespace Velmora::Fight
