/*
 * Binds the generic database template to the star system looks, adding just the class name it
 * reports.
 */
#pragma once

#include "1_foundation/definitions/GenericDatabase.h"
#include "1_foundation/definitions/SystemAmbianceDefinition.h"

namespace Velmora::Space {

// The looks of star systems.
class SystemAmbianceDatabase : public GenericDatabase<SystemAmbianceDefinition> {
public:
    std::string_view ClassName() const override { return "SystemAmbianceDatabase"; }
};

}  // namespace Velmora::Space
