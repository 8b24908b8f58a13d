#pragma once

#include "2_rules/save/SerializableUnlockItemData.h"

#include <optional>
#include <vector>

namespace Velmora::PlayerStatus {

// The saved form of the unlocks: one entry per unlocked key. A profile whose unlocks carry no
// item list reads with none.
struct SerializableUnlocksModelData {
    std::optional<std::vector<SerializableUnlockItemData>> items;

    template <class V>
    void Visit(V& _v) {
        _v("items", items);
    }
};

}  // namespace Velmora::PlayerStatus
