#pragma once

#include "1_foundation/engine/Json.h"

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

    template <class V>
    void Visit(V& _v) {
        _v("officerKey", officerKey);
        _v("isInjured", isInjured);
        _v("seed", seed);
        _v("dockIndex", dockIndex);
        _v("dockType", dockType);
        _v("growingLevel", growingLevel);
        _v("abilityOverrideIndex", abilityOverrideIndex);
    }

    friend bool operator==(const SerializableOfficerState&, const SerializableOfficerState&) = default;
};

void to_json(Engine::Json& _json, const SerializableOfficerState& _officer);

}  // namespace Velmora::Core
