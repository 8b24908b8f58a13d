#pragma once

#include "definitions/SquadronDefinition.h"
#include "definitions/GenericDatabase.h"

namespace Velmora::Fight {

// The squadrons, battleground units included.
class SquadronDatabase : public GenericDatabase<SquadronDefinition> {
public:
    std::string_view ClassName() const override { return "SquadronDatabase"; }
};

}  // namespace Velmora::Fight
