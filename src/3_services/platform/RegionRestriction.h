/*
 * Names the data-protection regimes and converts them to and from the text kept in the stored
 * settings. Reading goes through the same name function as writing, so the two directions agree.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Velmora::Platform {

// The data-protection regime of the player's region, stored by name under "regionChecked".
enum class RegionRestriction { UNDEFINED = 0, NONE = 1, COPPA = 2, GDPR = 3 };

constexpr std::string_view RegionRestrictionName(RegionRestriction region) {
    switch (region) {
        case RegionRestriction::NONE:
            return "NONE";
        case RegionRestriction::COPPA:
            return "COPPA";
        case RegionRestriction::GDPR:
            return "GDPR";
        // Leaves the switch for the shared return, which also covers a value outside the
        // enumerators.
        case RegionRestriction::UNDEFINED:
            break;
    }
    return "UNDEFINED";
}

// The match is exact, so "gdpr" gives nothing. A new regime must be added to this list as well as
// to the switch, or its stored name could not be read back.
constexpr std::optional<RegionRestriction> RegionRestrictionFromName(std::string_view name) {
    for (const RegionRestriction region : {RegionRestriction::UNDEFINED, RegionRestriction::NONE,
                                           RegionRestriction::COPPA, RegionRestriction::GDPR}) {
        if (RegionRestrictionName(region) == name) return region;
    }
    return std::nullopt;
}

}  // namespace Velmora::Platform
