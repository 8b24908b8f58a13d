#pragma once

#include "1_foundation/definitions/BossSuperPowerDefinition.h"
#include "1_foundation/definitions/GenericDatabase.h"

namespace Velmora {

// The super powers of boss battleships.
class BossSuperPowerDatabase : public GenericDatabase<Fight::BossSuperPowerDefinition> {
public:
    std::string_view ClassName() const override { return "BossSuperPowerDatabase"; }
};

}  // namespace Velmora
