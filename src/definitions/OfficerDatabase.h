#pragma once

#include "definitions/OfficerDefinition.h"
#include "definitions/GenericDatabase.h"

namespace Velmora::Fight {

// The officers, authored characters and procedural templates.
class OfficerDatabase : public GenericDatabase<OfficerDefinition> {
public:
    std::string_view ClassName() const override { return "OfficerDatabase"; }
};

}  // namespace Velmora::Fight
