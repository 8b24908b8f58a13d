#pragma once

#include "1_foundation/definitions/SquadronConfiguration.h"

#include <string>
#include <vector>

namespace Velmora::Fight {

// One wave of enemy reinforcements: its display name, its delay after the fight starts, and the
// squadron slots it brings.
struct SquadronReinforcement {
    std::string name;
    float arrivalDelay = 0.0f;
    std::vector<SquadronConfiguration> reinforcements;

    template <class V>
    void Visit(V& _v) {
        _v("name", name);
        _v("arrivalDelay", arrivalDelay);
        _v("reinforcements", reinforcements);
    }
};

}  // namespace Velmora::Fight
