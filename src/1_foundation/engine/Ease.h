#pragma once

namespace Velmora::Engine {

// The easing curves a tween can follow: each maps linear progress 0..1 to eased progress, 0 at the
// start and 1 at the end. OutBack overshoots past 1 before settling.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
};

// Eased progress for linear progress t (clamped to 0..1).
float EvaluateEase(Ease ease, float t);

}  // namespace Velmora::Engine
