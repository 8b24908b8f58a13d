#pragma once

namespace Velmora::Core {

// Whether a HideByPlaymode object shows in its play mode or in every other one.
enum class HideByPlaymodeType {
    DeactivateIfSameActivateIfDifferent = 0,
    ActivateIfSameDeactivateIfDifferent = 1
};

}  // namespace Velmora::Core
