#pragma once

#include <cstdint>

namespace Velmora::Tools {

// The families of platforms that scenes, texts and values vary by. Single bits, so that a set of
// groups fits in a mask.
enum class PlatformGroup : std::int32_t {
    None = 0,
    Standalone = 1,
    Mobile = 2,
    Consoles = 4,
    Other = 8,
};

}  // namespace Velmora::Tools
