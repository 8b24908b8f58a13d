#pragma once

#include "1_foundation/tools/SerializableSeededRandomizer.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Expedition {

// The saved form of an expedition: its type (the main artefact modifier's key), its random source
// (saved fresh: the expedition draws again from the start when restored), its modifier keys and
// the officer skills bought for it, as skill numbers.
struct SerializableExpeditionModel {
    std::optional<std::string> expeditionType;
    Tools::SerializableSeededRandomizer randomizer;
    std::vector<std::string> expeditionModifiers;
    std::vector<int> skillsBought;

    template <class V>
    void Visit(V& _v) {
        _v("expeditionType", expeditionType);
        _v("randomizer", randomizer);
        _v("expeditionModifiers", expeditionModifiers);
        _v("skillsBought", skillsBought);
    }
    bool operator==(const SerializableExpeditionModel& _other) const {
        return expeditionType == _other.expeditionType && randomizer.seed == _other.randomizer.seed &&
               randomizer.generationCount == _other.randomizer.generationCount &&
               expeditionModifiers == _other.expeditionModifiers && skillsBought == _other.skillsBought;
    }
};

}  // namespace Velmora::Expedition
