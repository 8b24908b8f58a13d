#pragma once

#include "1_foundation/tools/PlatformIdentifier.h"

namespace Velmora::Tools {

// One line of the fallback table: a device matching `source` borrows the variant of `fallback`.
struct FallbackMatch {
    PlatformIdentifier source;
    PlatformIdentifier fallback;

    template <class V>
    void Visit(V& v) {
        v("source", source);
        v("fallback", fallback);
    }

    friend bool operator==(const FallbackMatch&, const FallbackMatch&) = default;
};

}  // namespace Velmora::Tools
