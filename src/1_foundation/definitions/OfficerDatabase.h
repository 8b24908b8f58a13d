#pragma once

#include "1_foundation/definitions/GenericDatabase.h"
#include "1_foundation/definitions/OfficerDefinition.h"

namespace Velmora::Fight {

// The officers, authored characters and procedural templates.
class OfficerDatabase : public GenericDatabase<OfficerDefinition> {
public:
    std::string_view ClassName() const override { return "OfficerDatabase"; }
};

}  // namespace Velmora::Fight
