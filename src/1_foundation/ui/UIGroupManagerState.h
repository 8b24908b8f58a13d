#pragma once

namespace Velmora::UI {

// Where a fading panel stands.
enum class UIGroupManagerState { hidden = 0, appearing = 1, shown = 2, disapearing = 3, fading = 4 };

}  // namespace Velmora::UI
