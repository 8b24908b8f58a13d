#pragma once

namespace Velmora::Navigation {

// Where a system card shows the hint to hold for a jump.
enum class MiniSystemHoldHint { None = 0, Top = 1, Bottom = 2 };

}  // namespace Velmora::Navigation
