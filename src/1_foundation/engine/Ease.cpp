/*
 * Turns linear progress into eased progress with one polynomial per curve, keeping no state.
 */
#include "1_foundation/engine/Ease.h"

namespace Velmora::Engine {

float EvaluateEase(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;  // the ends are exact for every curve
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // The halves meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
        case Ease::OutBack: {
            constexpr float overshoot = 1.70158f;
            const float u = t - 1.0f;
            // At t = 0.5, u is -0.5 and the result is about 1.088, already past the end value.
            return 1.0f + u * u * ((overshoot + 1.0f) * u + overshoot);
        }
    }
    // Reached for a value outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace Velmora::Engine
