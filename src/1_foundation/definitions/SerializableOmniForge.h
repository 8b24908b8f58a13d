/*
 * Holds an omni-forge's saved state as a plain record: Visit hands each field to a visitor under
 * its key, and equality compares every field.
 */
#pragma once

#include <string>
#include <vector>

namespace Velmora::Exploration {

// The saved form of an omni-forge.
struct SerializableOmniForge {
    bool opened = false;
    int stock = 0;
    std::vector<std::string> forgedSquadrons;

    template <class V>
    void Visit(V& _v) {
        _v("opened", opened);
        _v("stock", stock);
        _v("forgedSquadrons", forgedSquadrons);
    }
    bool operator==(const SerializableOmniForge&) const = default;
};

}  // namespace Velmora::Exploration
