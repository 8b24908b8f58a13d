#pragma once

#include "1_foundation/definitions/EnvironmentDefinition.h"
#include "1_foundation/definitions/GenericDatabase.h"

namespace Velmora {

// The environmental hazards of fights, found by their "type=" tag.
class EnvironmentDatabase : public GenericDatabase<EnvironmentDefinition> {
public:
    std::string_view ClassName() const override { return "EnvironmentDatabase"; }
};

}  // namespace Velmora
