/*
 * Plain records for one star system and its place on the map. Each Visit hands the fields by
 * reference, with their JSON keys, to a visitor. SerializableRunStateLoader does not go through
 * Visit: it looks up the same key texts in code of its own, so a key renamed or added here needs
 * the same change there.
 */
#pragma once

#include "1_foundation/tools/SerializableSeededRandomizer.h"
#include "2_rules/save/SerializablePOI.h"

#include <string>
#include <vector>

namespace Velmora::Serialization::Navigation {

// A normalised map position.
struct Position {
    float x = 0.0f;
    float y = 0.0f;

    template <class V>
    void Visit(V& _v) {
        _v("x", x);
        _v("y", y);
    }
};

// The saved form of a star system inside the run document.
struct SerializableNavigationSystem {
    // Kept as a pair: if either coordinate is missing or no number, the loader logs it and sets
    // both to 0.
    Position normalizedPosition;
    std::string name;
    std::string systemAmbianceDefinitionId;
    // Needed on load, since a missing array throws; an empty array is accepted.
    std::vector<SerializablePOI> pointsOfInterest;
    int threatCountAtCreation = 0;
    int elapsedTurnSinceAlertChange = 0;
    // Always written false and not used when the map is rebuilt.
    bool hostileFightCompleted = false;
    int alertLevel = 0;
    int generationStatus = 0;
    bool isPhalanxSystem = false;
    // Three separate generator states, each saved and loaded under its own key.
    Tools::SerializableSeededRandomizer randomizer;
    Tools::SerializableSeededRandomizer systemVisualizationRandomizer;
    Tools::SerializableSeededRandomizer localNavigationSystemVisualizationRandomizer;
    int type = 0;
    bool isVisited = false;
    int visibility = 0;

    template <class V>
    void Visit(V& _v) {
        _v("normalizedPosition", normalizedPosition);
        _v("name", name);
        _v("systemAmbianceDefinitionId", systemAmbianceDefinitionId);
        _v("pointsOfInterest", pointsOfInterest);
        _v("threatCountAtCreation", threatCountAtCreation);
        _v("elapsedTurnSinceAlertChange", elapsedTurnSinceAlertChange);
        _v("hostileFightCompleted", hostileFightCompleted);
        _v("alertLevel", alertLevel);
        _v("generationStatus", generationStatus);
        _v("isPhalanxSystem", isPhalanxSystem);
        _v("randomizer", randomizer);
        _v("systemVisualizationRandomizer", systemVisualizationRandomizer);
        _v("localNavigationSystemVisualizationRandomizer", localNavigationSystemVisualizationRandomizer);
        _v("type", type);
        _v("isVisited", isVisited);
        _v("visibility", visibility);
    }
};

}  // namespace Velmora::Serialization::Navigation
