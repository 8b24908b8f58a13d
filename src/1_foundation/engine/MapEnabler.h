#pragma once

#include "1_foundation/engine/ControllerMap.h"

#include <span>
#include <string>
#include <vector>

namespace Velmora::Engine {

// Enables or disables every map that matches its filters: an empty filter matches anything.
struct MapEnablerRule {
    bool enable = true;
    std::vector<std::string> categories;
    std::vector<ControllerType> controllers;

    bool Matches(const ControllerMap& map) const;
};

// A tagged group of rules that take part in Apply only while enabled.
struct MapEnablerRuleSet {
    std::string tag;
    bool enabled = true;
    std::vector<MapEnablerRule> rules;
};

// A player's switchboard for its controller maps. Apply runs the rules of the enabled rule sets
// in order over the maps, so a later rule wins over an earlier one; maps no rule matches keep
// their state. A rule set such as "DisableAll", whose one rule disables everything, leaves no map
// active while it is enabled.
class MapEnabler {
public:
    std::vector<MapEnablerRuleSet> ruleSets;

    // The first rule set with the tag, or nothing.
    MapEnablerRuleSet* Find(std::string_view tag);
    // Re-evaluates which of the owning player's maps are active.
    void Apply() const;
    // The same over any maps.
    void ApplyTo(std::span<ControllerMap> maps) const;

private:
    friend class InputPlayer;
    std::vector<ControllerMap>* maps_ = nullptr;
};

}  // namespace Velmora::Engine
