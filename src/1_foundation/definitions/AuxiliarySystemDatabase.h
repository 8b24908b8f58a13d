#pragma once

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/GenericDatabase.h"

namespace Velmora {

// The auxiliary systems and faction mutators.
class AuxiliarySystemDatabase : public GenericDatabase<AuxiliarySystemDefinition> {
public:
    std::string_view ClassName() const override { return "AuxiliarySystemDatabase"; }
};

}  // namespace Velmora
