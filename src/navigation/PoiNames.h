#pragma once

#include "navigation/POICategory.h"
#include "tools/SeededRandomizer.h"

#include <string>

namespace Velmora::Navigation {

class NavigationSystem;

// Generated names of points of interest: a star name for a sun, a planet or station name, and for
// a beacon a name built from its system's. One draw for each.
class PoiNames {
public:
    static std::string GetRandomPOIName(POICategory _category, const NavigationSystem* _system,
                                        Tools::SeededRandomizer& _randomizer);
};

}  // namespace Velmora::Navigation
