/*
 * Decides which controller maps are active by running rules over them in list order. ApplyTo walks
 * enabled rule sets, then their rules, then the maps, and writes the flag wherever a rule matches.
 */
#include "1_foundation/engine/MapEnabler.h"

#include <algorithm>

namespace Velmora::Engine {

bool MapEnablerRule::Matches(const ControllerMap& map) const {
    // Values within one filter are alternatives, but both filters must accept the map.
    const bool category = categories.empty() ||
                          std::find(categories.begin(), categories.end(), map.category) != categories.end();
    const bool controller = controllers.empty() || std::find(controllers.begin(), controllers.end(),
                                                             map.controller) != controllers.end();
    return category && controller;
}

MapEnablerRuleSet* MapEnabler::Find(std::string_view tag) {
    for (MapEnablerRuleSet& set : ruleSets) {
        if (set.tag == tag) return &set;
    }
    return nullptr;
}

void MapEnabler::Apply() const {
    // Does nothing until a list of maps has been attached.
    if (maps_ != nullptr) ApplyTo(*maps_);
}

void MapEnabler::ApplyTo(std::span<ControllerMap> maps) const {
    for (const MapEnablerRuleSet& set : ruleSets) {
        if (!set.enabled) continue;
        for (const MapEnablerRule& rule : set.rules) {
            for (ControllerMap& map : maps) {
                if (rule.Matches(map)) map.enabled = rule.enable;
            }
        }
    }
}

}  // namespace Velmora::Engine
