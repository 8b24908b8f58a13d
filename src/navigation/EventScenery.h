#pragma once

#include "tools/SeededRandomizer.h"

#include <string>
#include <string_view>

namespace Velmora {
class PrefabDefinition;
namespace Events {
class EventDefinition;
}
namespace Space {
class StellarObjectAmbianceDefinition;
class SunAmbianceDefinition;
class SystemAmbianceDefinition;
}  // namespace Space
}  // namespace Velmora

namespace Velmora::Navigation {

// What an event's tags ask of the scenery of its point of interest: its "foreground",
// "middleground" and "background" tags name templates and ambiances by value, "nothing" forcing
// an empty layer and "special=quest" marking quests.
class EventScenery {
public:
    static bool IsQuest(const Events::EventDefinition& _event);
    static bool HasStoryTag(const Events::EventDefinition& _event);
    static bool ForceNothingAtForeground(const Events::EventDefinition& _event);
    static bool ForceNothingAtMiddleGround(const Events::EventDefinition& _event);
    static bool ForceNothingAtBackground(const Events::EventDefinition& _event);
    static bool NeedDamagedBattleship(const Events::EventDefinition& _event);
    static const PrefabDefinition* GetSpaceFrontObjectPrefab(const Events::EventDefinition& _event,
                                                             Tools::SeededRandomizer& _randomizer);
    static const PrefabDefinition* GetSpaceMiddleObjectPrefab(const Events::EventDefinition& _event,
                                                              Tools::SeededRandomizer& _randomizer);
    static const Space::SunAmbianceDefinition* GetSunAmbianceDefinition(
        const Events::EventDefinition& _event, Tools::SeededRandomizer& _randomizer,
        const Space::SystemAmbianceDefinition* _systemAmbiance);
    static const Space::StellarObjectAmbianceDefinition* GetPlanetAmbianceDefinition(
        const Events::EventDefinition& _event, Tools::SeededRandomizer& _randomizer,
        const Space::SystemAmbianceDefinition* _systemAmbiance);
    // "middleground-" + the value.
    static std::string MiddlegroundTagValueToFilterId(std::string_view _tagValue);
    // A pick from the Prefabs database with the named filter of that id; none without it.
    static const PrefabDefinition* PickPrefabFromFilterId(std::string_view _filterId,
                                                          Tools::SeededRandomizer& _randomizer);

private:
    static std::string TagValue(const Events::EventDefinition& _event, std::string_view _tagId);
};

}  // namespace Velmora::Navigation
