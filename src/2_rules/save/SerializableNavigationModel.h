#pragma once

#include "1_foundation/tools/SerializableSeededRandomizer.h"
#include "2_rules/save/SerializableNavigationSystem.h"

#include <vector>

namespace Velmora::Serialization::Navigation {

// A link of the sector map by system indices, the smaller first.
struct SystemConnection {
    int fromSystem = 0;
    int toSystem = 0;

    template <class V>
    void Visit(V& _v) {
        _v("fromSystem", fromSystem);
        _v("toSystem", toSystem);
    }
};

// The saved form of a sector map.
struct SerializableNavigationGraph {
    std::vector<SerializableNavigationSystem> systems;
    std::vector<SystemConnection> systemConnections;
    Tools::SerializableSeededRandomizer randomizer;
    bool zavozadWasAdded = false;
    bool phalanxWasAdded = false;

    template <class V>
    void Visit(V& _v) {
        _v("systems", systems);
        _v("systemConnections", systemConnections);
        _v("randomizer", randomizer);
        _v("zavozadWasAdded", zavozadWasAdded);
        _v("phalanxWasAdded", phalanxWasAdded);
    }
};

// The saved form of a sector's navigation model, kept in the run document under
// "sectorNavigationModel".
struct SerializableNavigationModel {
    int currentTurn = 0;
    SerializableNavigationGraph graph;

    template <class V>
    void Visit(V& _v) {
        _v("currentTurn", currentTurn);
        _v("graph", graph);
    }
};

}  // namespace Velmora::Serialization::Navigation
