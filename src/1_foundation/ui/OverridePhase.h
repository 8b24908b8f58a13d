#pragma once

namespace Velmora::UI {

// When an overrider writes its values into its target.
enum class OverridePhase { AtStart = 0, PerFrame = 1, PerFixedStep = 2, PerLateFrame = 3 };

}  // namespace Velmora::UI
