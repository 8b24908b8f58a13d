#pragma once

namespace Velmora::UI {

// Where a view that takes time to appear and disappear stands.
enum class DisplayableState { unknown = 0, hidden = 1, hidding = 2, shown = 3, showing = 4 };

const char* DisplayableStateName(DisplayableState state);

}  // namespace Velmora::UI
