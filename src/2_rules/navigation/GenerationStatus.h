#pragma once

namespace Velmora::Navigation {

// Whether a system's threats, or a point of interest's content, have been generated.
enum class GenerationStatus : int { PartiallyGenerated = 0, FullyGenerated = 1 };

}  // namespace Velmora::Navigation
