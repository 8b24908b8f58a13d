#pragma once

#include <cstdint>

namespace Velmora::Tools {

// The kind of device within a platform. Only iOS, Android and Switch have kinds; Undefined stands
// for every device of a platform in data, and for a device whose kind could not be told.
enum class RuntimePlatformSubCategory : std::int32_t {
    Undefined = 0,
    iOS_iPhone = 1,
    iOS_iPad = 2,
    Android_Phone = 3,
    Android_Tablet = 4,
    Switch_Docked = 5,
    Switch_Portable = 6,
};

}  // namespace Velmora::Tools
