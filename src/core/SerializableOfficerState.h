#pragma once

#include "engine/Json.h"

#include <string>

namespace Velmora::Core {

// A saved officer: the run's crew and the profile's rosters. All seven fields are always written;
// each list reads back the ones it needs. dockType is the dock kind's number.
struct SerializableOfficerState {
    std::string officerKey;
    bool isInjured = false;
    int seed = 0;
    int dockIndex = 0;
    int dockType = 0;
    int growingLevel = 0;
    int abilityOverrideIndex = 0;

    void ChangeGrowingLevel(int _level) { growingLevel = _level; }

    friend bool operator==(const SerializableOfficerState&, const SerializableOfficerState&) = default;
};

void to_json(Engine::Json& _json, const SerializableOfficerState& _officer);

}  // namespace Velmora::Core
