/*
 * Makes up names for points of interest from fixed lists, or from the system's name and a number
 * for a beacon. Each of the four named categories takes exactly one draw from the randomizer, so
 * the draws that follow do not depend on which of them was named.
 */
#include "navigation/PoiNames.h"

#include "navigation/NavigationSystem.h"
#include "tools/i18n.h"

#include <array>
#include <string_view>

namespace Velmora::Navigation {

namespace {

// The draw is an index into this list, so reordering or resizing it renames the stars of existing
// seeds. The declared count has to match the entries: a larger one would leave empty names at the
// end.
constexpr std::array<std::string_view, 24> STAR_NAMES = {
    "Aldura", "Belkis", "Corvan", "Dessa",  "Elmir",  "Fenrai", "Galdor", "Hesper",
    "Ishtal", "Jorvik", "Kessin", "Lumen",  "Maroth", "Nadir",  "Orvell", "Pyxar",
    "Quessa", "Rhydon", "Sarkin", "Tavros", "Umbra",  "Vessel", "Wyrrin", "Zerath"};
constexpr std::array<std::string_view, 12> PLANET_NAMES = {"Cinder", "Halcyon", "Mire",   "Obol",
                                                           "Perrin", "Rusk",    "Sable",  "Thule",
                                                           "Vane",   "Welk",    "Yarrow", "Zinn"};
constexpr std::array<std::string_view, 8> STATION_NAMES = {"Anvil",  "Bastion", "Crucible", "Dock",
                                                           "Harbor", "Outpost", "Relay",    "Spindle"};

}  // namespace

std::string PoiNames::GetRandomPOIName(POICategory _category, const NavigationSystem* _system,
                                       Tools::SeededRandomizer& _randomizer) {
    switch (_category) {
        case POICategory::Sun:
            return std::string(STAR_NAMES[static_cast<std::size_t>(
                _randomizer.Range(0, static_cast<int>(STAR_NAMES.size())))]);
        case POICategory::Planet:
            return std::string(PLANET_NAMES[static_cast<std::size_t>(
                _randomizer.Range(0, static_cast<int>(PLANET_NAMES.size())))]);
        case POICategory::Station:
            return std::string(STATION_NAMES[static_cast<std::size_t>(
                _randomizer.Range(0, static_cast<int>(STATION_NAMES.size())))]);
        case POICategory::Beacon: {
            // A null system counts as one with an empty name.
            const std::string systemName = _system != nullptr ? _system->Name() : std::string();
            // With the upper end left out, as the list picks above need it to be, the number runs
            // from 1 to 99: "Aldura 42" for a system named Aldura.
            return systemName + " " + std::to_string(_randomizer.Range(1, 100));
        }
    }
    // Reached only by a category outside the cases above, as each of them returns. It takes no
    // draw.
    return Tools::Internationalization::i18n::t("velx.exploration.navigationPanel.poi.unkown");
}

}  // namespace Velmora::Navigation
