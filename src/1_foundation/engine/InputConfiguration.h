#pragma once

#include "1_foundation/engine/ControllerMap.h"
#include "1_foundation/engine/InputActionDefinition.h"
#include "1_foundation/engine/InputBehaviour.h"
#include "1_foundation/engine/MapEnabler.h"

#include <string>
#include <vector>

namespace Velmora::Engine {

// A player of the input configuration with its controller maps and map-enabler rule sets.
struct InputPlayerDefinition {
    int id = 0;
    std::string name;
    std::vector<ControllerMap> maps;
    std::vector<MapEnablerRuleSet> ruleSets;
};

// A device axis for menu navigation ("Horizontal", "Vertical"), fed by any controller, outside the
// players' maps and rule sets.
struct DeviceAxisDefinition {
    std::string name;
    std::vector<ControllerBinding> bindings;
};

// Everything the input mapping reads from content/input/: behaviours, actions, players and the
// device axes.
struct InputConfiguration {
    std::vector<InputBehaviour> behaviours;
    std::vector<InputActionDefinition> actions;
    std::vector<InputPlayerDefinition> players;
    std::vector<DeviceAxisDefinition> deviceAxes;
};

}  // namespace Velmora::Engine
