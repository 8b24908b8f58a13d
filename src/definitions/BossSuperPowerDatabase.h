#pragma once

#include "definitions/BossSuperPowerDefinition.h"
#include "definitions/GenericDatabase.h"

namespace Velmora {

// The super powers of boss battleships.
class BossSuperPowerDatabase : public GenericDatabase<Fight::BossSuperPowerDefinition> {
public:
    std::string_view ClassName() const override { return "BossSuperPowerDatabase"; }
};

}  // namespace Velmora
