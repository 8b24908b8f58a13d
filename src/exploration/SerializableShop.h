#pragma once

#include <string>

namespace Velmora::Exploration {

// The saved form of a point of interest's shop: the definition it was copied from and its state.
struct SerializableShop {
    std::string originalDefinitionId;
    bool inSuspiciousSystem = false;
    bool contentGenerated = false;

    template <class V>
    void Visit(V& _v) {
        _v("originalDefinitionId", originalDefinitionId);
        _v("inSuspiciousSystem", inSuspiciousSystem);
        _v("contentGenerated", contentGenerated);
    }
    bool operator==(const SerializableShop&) const = default;
};

}  // namespace Velmora::Exploration
