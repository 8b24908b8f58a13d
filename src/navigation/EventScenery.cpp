/*
 * Turns an event's scenery tags into prefabs and ambiance definitions. The getters read a layer's
 * tag value, return null when it asks for nothing, and otherwise put the layer's name before it to
 * form the id they look up. Random choices draw from the caller's randomizer, so the same seed
 * gives the same scenery only if the calls keep their order.
 */
#include "navigation/EventScenery.h"

#include "definitions/EventDefinition.h"
#include "definitions/GameConfig.h"
#include "definitions/PrefabDatabase.h"
#include "definitions/SystemAmbianceDefinition.h"
#include "engine/PlatformLog.h"

#include <array>

namespace Velmora::Navigation {

namespace {

// The values "battleship-any" can become. Each needs a "foreground-" prefab of its own, and
// changing the order or number changes what a given seed picks.
constexpr std::array<std::string_view, 3> FOREGROUND_BATTLESHIP_ANY = {
    "battleship-scrapper", "battleship-pirate", "battleship-church"};

}  // namespace

// A missing tag and an empty value both come back as "", which the getters take as no request.
std::string EventScenery::TagValue(const Events::EventDefinition& _event, std::string_view _tagId) {
    return _event.GetTagValue(Tools::Tag(std::string(_tagId))).value_or(std::string());
}

bool EventScenery::IsQuest(const Events::EventDefinition& _event) {
    return _event.HasTag(Tools::Tag("special=quest"));
}

bool EventScenery::HasStoryTag(const Events::EventDefinition& _event) {
    return _event.HasTag(Tools::Tag("special=story"));
}

// True only for an explicit "nothing". The prefab getter returns null for a missing tag as well,
// so this is how a caller tells a forced empty layer from an unspecified one.
bool EventScenery::ForceNothingAtForeground(const Events::EventDefinition& _event) {
    return _event.HasTag(Tools::Tag("foreground=nothing"));
}

bool EventScenery::ForceNothingAtMiddleGround(const Events::EventDefinition& _event) {
    return _event.HasTag(Tools::Tag("middleground=nothing"));
}

bool EventScenery::ForceNothingAtBackground(const Events::EventDefinition& _event) {
    return _event.HasTag(Tools::Tag("background=nothing"));
}

// Tests for both parts anywhere in the value: "battleship-pirate-damaged" passes,
// "battleship-pirate" does not.
bool EventScenery::NeedDamagedBattleship(const Events::EventDefinition& _event) {
    const std::string value = TagValue(_event, "foreground");
    return value.find("battleship") != std::string::npos && value.find("-damaged") != std::string::npos;
}

const PrefabDefinition* EventScenery::GetSpaceFrontObjectPrefab(const Events::EventDefinition& _event,
                                                                Tools::SeededRandomizer& _randomizer) {
    std::string value = TagValue(_event, "foreground");
    if (value.empty() || value == "nothing" || value == "hidden") return nullptr;
    if (value == "battleship-any") {
        // The array size is passed as the upper end, so the index relies on Range leaving that end
        // out: 0, 1 or 2 here. This is the one path of the method that draws from the randomizer.
        value = std::string(FOREGROUND_BATTLESHIP_ANY[static_cast<std::size_t>(
            _randomizer.Range(0, static_cast<int>(FOREGROUND_BATTLESHIP_ANY.size())))]);
    } else if (NeedDamagedBattleship(_event)) {
        // Prefab ids carry no damage mark, so its 8 characters are cut out:
        // "battleship-pirate-damaged" becomes "battleship-pirate" and the id
        // "foreground-battleship-pirate". The caller learns of the damage from
        // NeedDamagedBattleship.
        for (std::size_t at = value.find("-damaged"); at != std::string::npos; at = value.find("-damaged"))
            value.erase(at, 8);
    }
    std::string id = "foreground-" + value;
    if (!GameConfig::DefinitionExists(DatabaseType::Prefabs, id)) {
        Engine::PlatformLog::Assert("Space foreground item not found in prefab: " + id);
        // An unknown value is reported and then replaced by this prefab, which therefore has to
        // stay in the database.
        id = "foreground-battleship-scrapper";
    }
    return GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, id);
}

std::string EventScenery::MiddlegroundTagValueToFilterId(std::string_view _tagValue) {
    return "middleground-" + std::string(_tagValue);
}

const PrefabDefinition* EventScenery::PickPrefabFromFilterId(std::string_view _filterId,
                                                             Tools::SeededRandomizer& _randomizer) {
    return GameConfig::GetDefinitionFromFilterId<PrefabDefinition>(DatabaseType::Prefabs, _filterId,
                                                                   _randomizer);
}

const PrefabDefinition* EventScenery::GetSpaceMiddleObjectPrefab(const Events::EventDefinition& _event,
                                                                 Tools::SeededRandomizer& _randomizer) {
    const std::string value = TagValue(_event, "middleground");
    if (value.empty() || value == "nothing" || value == "hidden") return nullptr;
    // The value names a filter rather than a single prefab, so one value can stand for several
    // prefabs and the randomizer settles which.
    return PickPrefabFromFilterId(MiddlegroundTagValueToFilterId(value), _randomizer);
}

const Space::SunAmbianceDefinition* EventScenery::GetSunAmbianceDefinition(
    const Events::EventDefinition& _event, Tools::SeededRandomizer& _randomizer,
    const Space::SystemAmbianceDefinition* _systemAmbiance) {
    const std::string value = TagValue(_event, "background");
    if (value.empty() || value == "nothing" || _systemAmbiance == nullptr) return nullptr;
    // The sun and the planet are looked up with the same "background-" id. A sun that is not found
    // is returned as null without a report, unlike a planet.
    return _systemAmbiance->GetSunDefinitionFromFilterId("background-" + value, _randomizer);
}

const Space::StellarObjectAmbianceDefinition* EventScenery::GetPlanetAmbianceDefinition(
    const Events::EventDefinition& _event, Tools::SeededRandomizer& _randomizer,
    const Space::SystemAmbianceDefinition* _systemAmbiance) {
    const std::string value = TagValue(_event, "background");
    if (value.empty() || value == "nothing" || _systemAmbiance == nullptr) return nullptr;
    const auto* planet = _systemAmbiance->GetPlanetDefinitionFromFilterId("background-" + value, _randomizer);
    // The event asked for a background here, so a failed lookup is reported with the event's id;
    // the caller still gets null and has to handle it.
    if (planet == nullptr)
        Engine::PlatformLog::Assert("Unable to find planet ambiance definition for event " + _event.Id());
    return planet;
}

}  // namespace Velmora::Navigation
