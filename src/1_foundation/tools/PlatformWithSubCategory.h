#pragma once

#include "1_foundation/tools/RuntimePlatform.h"
#include "1_foundation/tools/RuntimePlatformSubCategory.h"

#include <string_view>

namespace Velmora::Tools {

// A platform as data names it, optionally narrowed to one kind of device. With Undefined as the
// kind, or the narrowing off, it means every device of the platform.
struct PlatformWithSubCategory {
    RuntimePlatform platform = RuntimePlatform{0};
    bool considerSubCategory = false;
    RuntimePlatformSubCategory subCategory = RuntimePlatformSubCategory::Undefined;

    // Whether the entry stands for one kind of device only.
    bool Narrows() const {
        return considerSubCategory && subCategory != RuntimePlatformSubCategory::Undefined;
    }

    template <class V>
    void Visit(V& v) {
        v("platform", platform);
        v("considerSubCategory", considerSubCategory);
        v("subCategory", subCategory);
    }

    friend bool operator==(const PlatformWithSubCategory&, const PlatformWithSubCategory&) = default;
};

}  // namespace Velmora::Tools
