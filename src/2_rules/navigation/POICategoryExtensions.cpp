/*
 * Turns a point's category into the concrete things that depend on it: an ambiance, a middle
 * prefab, a display text and a clause for event filters. The ambiance functions split into sun and
 * non-sun, each side having its own list in the system's ambiance, and the index functions must
 * follow the same split for a saved index to find its entry again. Prefab picks go from a tag
 * value to a filter id and then to a draw from the caller's randomizer. A category outside the
 * known ones is reported through the platform log and gets a neutral result instead of a guess.
 */
#include "2_rules/navigation/POICategoryExtensions.h"

#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/SystemAmbianceDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/navigation/POI.h"

#include <array>
#include <string_view>

namespace Velmora::Navigation {

namespace {

// Background values that GetEventFilter walks through; only those containing "planet" end up in a
// filter, 12 of the 14. The size is written out, so raise it with each added entry: too small a
// number does not compile, and too large a one leaves empty strings at the end.
constexpr std::array<std::string_view, 14> BACKGROUND_VALUES = {"nothing",
                                                                "sun-any",
                                                                "planet-any",
                                                                "planet-habitable",
                                                                "planet-habitable-without-city",
                                                                "planet-with-city",
                                                                "planet-megacity",
                                                                "planet-ice",
                                                                "planet-sand",
                                                                "planet-volcano",
                                                                "planet-water",
                                                                "planet-forest",
                                                                "planet-gaseous",
                                                                "planet-rock"};

// Prints the underlying number, which also works for a value that matches no enumerator, the very
// case the log messages report.
std::string CategoryText(POICategory _category) {
    return std::to_string(static_cast<int>(_category));
}

// An empty value returns null before any lookup, so it uses no draw from the randomizer.
const PrefabDefinition* PickByValue(std::string_view _value, Tools::SeededRandomizer& _randomizer) {
    if (_value.empty()) return nullptr;
    return GameConfig::GetDefinitionFromFilterId<PrefabDefinition>(
        DatabaseType::Prefabs, Events::EventDefinition::MiddlegroundTagValueToFilterId(_value), _randomizer);
}

}  // namespace

// The category is checked before the ambiance, so an unknown category is logged even when there is
// no ambiance to pick from. A missing ambiance returns null quietly. Planets, stations and beacons
// all share the planet list.
const Space::StellarObjectAmbianceDefinition* POICategoryExtensions::PickStellarAmbiance(
    POICategory _category, const Space::SystemAmbianceDefinition* _systemAmbiance,
    Tools::SeededRandomizer& _randomizer) {
    if (!IsKnown(_category)) {
        Engine::PlatformLog::Assert("GenerateStellarAmbiance: Unable to identify poi category " +
                                    CategoryText(_category));
        return nullptr;
    }
    if (_systemAmbiance == nullptr) return nullptr;
    if (_category == POICategory::Sun) return _systemAmbiance->GetRandomSunAmbiance(_randomizer);
    return _systemAmbiance->GetRandomPlanetAmbiance(_randomizer);
}

// The switch has no default: each named category returns from its own case, and only a value
// outside them reaches the log call below. A new category needs a case here, or it will be
// reported as an error and get no prefab.
const PrefabDefinition* POICategoryExtensions::PickMiddleObjectPrefab(POICategory _category,
                                                                      SystemType _systemType,
                                                                      Tools::SeededRandomizer& _randomizer) {
    switch (_category) {
        case POICategory::Sun:
            // Only a sun in a Normal system gets an object. In other systems the result is null
            // and the randomizer is not touched.
            return _systemType == SystemType::Normal ? PickByValue("neonfactory", _randomizer) : nullptr;
        case POICategory::Planet:
            return nullptr;
        case POICategory::Station:
            return PickByValue("station-any", _randomizer);
        case POICategory::Beacon:
            return PickByValue("unknown-object", _randomizer);
    }
    Engine::PlatformLog::Assert("GenerateMiddleObjectPrefab: Unable to get prefab from poi category " +
                                CategoryText(_category));
    return nullptr;
}

// Narrower than PickMiddleObjectPrefab, to which it hands suns and stations unchanged. The
// difference is the beacon: there it draws an "unknown-object", here it gets null. The log text is
// the same in both functions, so a report alone does not tell which one was called.
const PrefabDefinition* POICategoryExtensions::PickForcedMiddleObjectPrefab(
    POICategory _category, SystemType _systemType, Tools::SeededRandomizer& _randomizer) {
    switch (_category) {
        case POICategory::Sun:
        case POICategory::Station:
            return PickMiddleObjectPrefab(_category, _systemType, _randomizer);
        case POICategory::Planet:
        case POICategory::Beacon:
            return nullptr;
    }
    Engine::PlatformLog::Assert("GenerateMiddleObjectPrefab: Unable to get prefab from poi category " +
                                CategoryText(_category));
    return nullptr;
}

// Suns, planets and stations are described by category alone. A beacon is described by what its
// middle ground shows, so its text can change with the point's state.
std::string POICategoryExtensions::GeneratePOItypeDescription(POICategory _category, const POI& _poi) {
    using Tools::Internationalization::i18n;
    switch (_category) {
        case POICategory::Sun:
            return i18n::t("velx.navigation.poi.star.name");
        case POICategory::Planet:
            return i18n::t("velx.navigation.poi.planet.name");
        case POICategory::Station:
            return i18n::t("velx.navigation.poi.station.name");
        // Leaves the switch without returning, which sends beacons, and no other category, on to
        // the middle-ground lookup.
        case POICategory::Beacon:
            break;
        default:
            Engine::PlatformLog::Assert("GeneratePOItypeDescription: Unable to identify poi category " +
                                        CategoryText(_category));
            return {};
    }
    // Only the first middle object decides the text; the point's second one is not consulted.
    const POIMiddleGroundType type = _poi.GetMiddleGroundType();
    switch (type) {
        case POIMiddleGroundType::undiscovered:
            return i18n::t("velx.system.poi.undiscovered");
        case POIMiddleGroundType::unknown:
            return i18n::t("velx.system.poi.unkown");
        case POIMiddleGroundType::none:
            // With nothing in the middle ground, a beacon borrows the text used for planets.
            return i18n::t("velx.navigation.poi.planet.name");
        case POIMiddleGroundType::satellite:
            return i18n::t("velx.system.poi.satellite");
        case POIMiddleGroundType::beacon:
            return i18n::t("velx.system.poi.beacon");
        case POIMiddleGroundType::containers:
            return i18n::t("velx.system.poi.containers");
        case POIMiddleGroundType::escapePod:
            return i18n::t("velx.system.poi.escapePod");
        case POIMiddleGroundType::station:
            return i18n::t("velx.navigation.poi.station.name");
        case POIMiddleGroundType::omniforge:
            return i18n::t("velx.omniforge.title");
    }
    // Reached only by a type without a case above. The text then falls back to the undiscovered
    // one, so the player still sees a label while the log names the type's number.
    Engine::PlatformLog::Assert("Missing translation for middlegroundType: " +
                                std::to_string(static_cast<int>(type)));
    return i18n::t("velx.system.poi.undiscovered");
}

// Counterpart of GetStellarAmbianceByIndex. The index counts within the sun list or the other list
// depending on the category, so it means nothing without that category: index 2 of a sun and index
// 2 of a planet name entries of different lists. An unknown category or a missing system ambiance
// gives -1.
int POICategoryExtensions::GetStellarAmbianceIndex(POICategory _category,
                                                   const Space::SystemAmbianceDefinition* _systemAmbiance,
                                                   const Space::StellarObjectAmbianceDefinition* _ambiance) {
    if (!IsKnown(_category)) {
        Engine::PlatformLog::Assert("GenerateStellarAmbiance: Unable to identify poi category " +
                                    CategoryText(_category));
        return -1;
    }
    if (_systemAmbiance == nullptr) return -1;
    if (_category == POICategory::Sun) return _systemAmbiance->GetSunAmbianceDefinitionIndex(_ambiance);
    return _systemAmbiance->GetStellarObjectAmbianceDefinitionIndex(_ambiance);
}

// Must be given the same category as when the index was obtained, since the category selects the
// list. The index is passed on unchecked by this function, and null comes back for an unknown
// category or a missing system ambiance.
const Space::StellarObjectAmbianceDefinition* POICategoryExtensions::GetStellarAmbianceByIndex(
    POICategory _category, const Space::SystemAmbianceDefinition* _systemAmbiance, int _index) {
    if (!IsKnown(_category)) {
        Engine::PlatformLog::Assert("GenerateStellarAmbiance: Unable to identify poi category " +
                                    CategoryText(_category));
        return nullptr;
    }
    if (_systemAmbiance == nullptr) return nullptr;
    if (_category == POICategory::Sun) return _systemAmbiance->GetSunAmbianceDefinitionByIndex(_index);
    return _systemAmbiance->GetStellarObjectAmbianceDefinitionByIndex(_index);
}

// Puts the category's condition in front of the given filter. For a beacon and the filter "x" the
// result is "(!background=sun-any) && x". The given text should not be empty, as the joining && is
// added regardless.
std::string POICategoryExtensions::GetEventFilter(POICategory _category,
                                                  const std::string& _filterToComplete) {
    std::string clause;
    switch (_category) {
        case POICategory::Sun:
            // The three alternatives allow a foreground, a middle ground or neither, but not both:
            // with both present each alternative fails. The station clause repeats this part with
            // a different background test.
            clause =
                "(background=sun-any || !background) && ((foreground && !middleground) || (!foreground && "
                "middleground) || (!foreground && !middleground))";
            break;
        case POICategory::Planet:
            // Starting with the no-background case lets each pass of the loop begin with its own "
            // || " without checking for a first element. The clause grows to "!background ||
            // background=planet-any || background=planet-habitable" and so on, 13 alternatives in
            // total.
            clause = "!background";
            for (std::string_view value : BACKGROUND_VALUES) {
                // Skips "nothing" and "sun-any", so an event that asks for a sun is not offered to
                // a planet.
                if (value.find("planet") != std::string_view::npos)
                    clause += " || background=" + std::string(value);
            }
            break;
        case POICategory::Station:
            clause =
                "!background=sun-any && ((foreground && !middleground) || (!foreground && middleground) || "
                "(!foreground && !middleground))";
            break;
        case POICategory::Beacon:
            clause = "!background=sun-any";
            break;
        default:
            Engine::PlatformLog::Assert("GetCategory: No filter for poi category " + CategoryText(_category));
            // An unknown category adds no condition: the filter goes back exactly as it came.
            return _filterToComplete;
    }
    // The parentheses hold the clause's alternatives together as one operand of the &&. Without
    // them, the planet clause's last alternative alone could be tied to the rest of the filter.
    return "(" + clause + ") && " + _filterToComplete;
}

}  // namespace Velmora::Navigation
