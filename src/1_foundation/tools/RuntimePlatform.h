#pragma once

#include <cstdint>

namespace Velmora::Tools {

// The platform value the platform layer reports for the running program. Data assets store it as
// its integer, so the values never change; values without a member here are still valid platforms
// (they have no group and are named by their number).
enum class RuntimePlatform : std::int32_t {
    MacEditor = 0,
    MacOS = 1,
    Windows = 2,
    WindowsEditor = 7,
    IOS = 8,
    Android = 11,
    Linux = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
    PS4 = 25,
    XboxOne = 27,
    tvOS = 31,
    Switch = 32,
};

}  // namespace Velmora::Tools
