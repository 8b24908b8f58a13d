#pragma once

#include "definitions/SystemAmbianceDefinition.h"
#include "definitions/GenericDatabase.h"

namespace Velmora::Space {

// The looks of star systems.
class SystemAmbianceDatabase : public GenericDatabase<SystemAmbianceDefinition> {
public:
    std::string_view ClassName() const override { return "SystemAmbianceDatabase"; }
};

}  // namespace Velmora::Space
