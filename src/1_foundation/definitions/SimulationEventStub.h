#pragma once

#include "1_foundation/tools/TagsList.h"

#include <string>

namespace Velmora::Events {

// A kind of event the import tooling counts when it simulates event picking: its tags and how many.
struct SimulationEventStub {
    Tools::TagsList tags;
    int count = 0;

    // "{count}x {tags joined with " && "}".
    std::string ToString() const { return std::to_string(count) + "x " + tags.Join(" && "); }

    template <class V>
    void Visit(V& _v) {
        _v("tags", tags);
        _v("count", count);
    }
};

}  // namespace Velmora::Events
