#pragma once

#include <string_view>

namespace Velmora::Fight {

// The icon of the heat a room takes or sheds, floated beside the number (the views draw it in the
// heat gauges' colour).
inline constexpr std::string_view HEAT_ICON = "icons/heat";

}  // namespace Velmora::Fight
