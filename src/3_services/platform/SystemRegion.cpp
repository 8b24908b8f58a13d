/*
 * Reads the system's region from the locale variables of the environment, unless an override is
 * set. Both answers may be empty.
 */
#include "3_services/platform/SystemRegion.h"

#include <cstdlib>

namespace Velmora::Platform {

namespace {

struct State {
    bool overridden = false;
    std::optional<std::string> code;
};

State& Data() {
    static State state;
    return state;
}

}  // namespace

std::optional<std::string> SystemRegion::Code() {
    // The flag keeps an override of "no region" apart from no override at all.
    if (Data().overridden) return Data().code;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides alone: LC_ALL "C" gives nothing even if LANG is
        // "fr_FR".
        if (value != nullptr && *value != '\0') return FromLocale(value);
    }
    return std::nullopt;
}

std::optional<std::string> SystemRegion::FromLocale(std::string_view locale) {
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    std::string_view territory = locale.substr(underscore + 1);
    // "sr_RS@latin" gives "RS"; "es_419" is refused below for its three characters.
    territory = territory.substr(0, territory.find_first_of(".@"));
    if (territory.size() != 2) return std::nullopt;
    return std::string(territory);
}

void SystemRegion::SetOverride(std::optional<std::string> code) {
    Data() = State{true, std::move(code)};
}

void SystemRegion::Reset() {
    Data() = State{};
}

}  // namespace Velmora::Platform
