/*
 * Reads an HCO's tier and procedural flag from its tags, parsing the text anew on each call.
 */
#include "definitions/HcoDefinition.h"

#include "engine/PlatformLog.h"

#include <charconv>

namespace Velmora::Fight {

int HcoDefinition::Tier() const {
    const std::string value = GetTagValue(Tools::Tag("tier")).value_or("");
    int tier = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), tier);
    // The whole text must parse: "3a" yields 3 but stops early, so it is reported and gives 0.
    if (value.empty() || error != std::errc{} || end != value.data() + value.size()) {
        Engine::PlatformLog::Assert("Unable to parse tier value " + value + " for " + ToString());
        return 0;
    }
    return tier;
}

std::string HcoDefinition::TierRoman() const {
    switch (Tier()) {
        case 1: return "I";
        case 2: return "II";
        case 3: return "III";
        case 4: return "IV";
        // Tier 0, a failed parse and tiers above 4 all show as "O".
        default: return "O";
    }
}

bool HcoDefinition::IsProcedural() const { return HasTag(Tools::Tag("procedural")); }

}  // namespace Velmora::Fight
