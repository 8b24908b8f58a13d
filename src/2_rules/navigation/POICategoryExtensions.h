/*
 * Gathers the static helpers that depend on a point of interest's category: scenery picks, the
 * description text and the category part of an event filter. The random picks take the caller's
 * randomizer by reference, so they draw from the caller's own sequence. Scenery and prefabs are
 * handed out as const pointers to definitions.
 */
#pragma once

#include "1_foundation/definitions/POICategory.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/navigation/SystemType.h"

#include <string>

namespace Velmora {
// Forward declarations are enough here, because these types appear just as pointers or references.
class PrefabDefinition;
namespace Space {
class StellarObjectAmbianceDefinition;
class SystemAmbianceDefinition;
}  // namespace Space
}  // namespace Velmora

namespace Velmora::Navigation {

class POI;

// Scenery and event-filter helpers by point-of-interest category.
class POICategoryExtensions {
public:
    static const Space::StellarObjectAmbianceDefinition* PickStellarAmbiance(
        POICategory _category, const Space::SystemAmbianceDefinition* _systemAmbiance,
        Tools::SeededRandomizer& _randomizer);
    static const PrefabDefinition* PickForcedMiddleObjectPrefab(POICategory _category, SystemType _systemType,
                                                                Tools::SeededRandomizer& _randomizer);
    static const PrefabDefinition* PickMiddleObjectPrefab(POICategory _category, SystemType _systemType,
                                                          Tools::SeededRandomizer& _randomizer);
    static std::string GeneratePOItypeDescription(POICategory _category, const POI& _poi);
    static int GetStellarAmbianceIndex(POICategory _category,
                                       const Space::SystemAmbianceDefinition* _systemAmbiance,
                                       const Space::StellarObjectAmbianceDefinition* _ambiance);
    static const Space::StellarObjectAmbianceDefinition* GetStellarAmbianceByIndex(
        POICategory _category, const Space::SystemAmbianceDefinition* _systemAmbiance, int _index);
    // The category clause wrapped around the base filter: "(" + clause + ") && " + base.
    static std::string GetEventFilter(POICategory _category, const std::string& _filterToComplete);

private:
    // Accepts the category values 0 to 3, so a value cast from an integer such as -1 or 4 is
    // refused. The upper bound is a literal and has to move when a category with a higher value is
    // added.
    static bool IsKnown(POICategory _category) {
        return static_cast<int>(_category) >= 0 && static_cast<int>(_category) <= 3;
    }
};

}  // namespace Velmora::Navigation
