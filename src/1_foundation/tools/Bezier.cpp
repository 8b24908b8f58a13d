/*
 * Evaluates a cubic curve and measures along it by sampling. The measuring methods all go through
 * GetPointAtPercent, which feeds the four stored points to the polynomial. Lengths are sums of
 * straight chords between samples, so more steps come closer to the true arc.
 */
#include "1_foundation/tools/Bezier.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Velmora::Tools {

using Engine::Vector3;

Bezier::Bezier(Vector3 startPoint_, Vector3 p1, Vector3 p2, Vector3 endPoint_)
    : startPoint(startPoint_), tangentStartPoint(p1), tangentEndPoint(p2), endPoint(endPoint_) {}

void Bezier::UpdatePath(Vector3 startPoint_, Vector3 p1, Vector3 p2, Vector3 endPoint_) {
    startPoint = startPoint_;
    tangentStartPoint = p1;
    tangentEndPoint = p2;
    endPoint = endPoint_;
}

Vector3 Bezier::ComputeBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float u = 1.0f - t;
    const float uu = u * u;
    const float tt = t * t;
    return p0 * (uu * u) + p1 * (3.0f * uu * t) + p2 * (3.0f * u * tt) + p3 * (tt * t);
}

Vector3 Bezier::InterpolateCubicBezierTan(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

Vector3 Bezier::GetPointAtPercent(float percent) const {
    return ComputeBezierPoint(percent, startPoint, tangentStartPoint, tangentEndPoint, endPoint);
}

float Bezier::GetLength(int step, float startPercent, float endPercent) const {
    if (step < 1) return 0.0f;
    const float span = endPercent - startPercent;
    Vector3 previous = GetPointAtPercent(startPercent);
    float length = 0.0f;
    for (int i = 1; i <= step; ++i) {
        // Distances add up as positive values, so a start percent above the end percent still
        // gives a positive length.
        const Vector3 point =
            GetPointAtPercent(startPercent + span * static_cast<float>(i) / static_cast<float>(step));
        length += Vector3::Distance(point, previous);
        previous = point;
    }
    return length;
}

float Bezier::GetLength(float startPercent, float endPercent) const {
    return GetLength(20, startPercent, endPercent);
}

float Bezier::GetStraightDistance() const {
    return GetLength(1, 0.0f, 1.0f);
}

float Bezier::GetPointAtDistance(float amount, Vector3& position) const {
    return GetPointAtDistance(amount, position, 10);
}

float Bezier::GetPointAtDistance(float amount, Vector3& position, int precision) const {
    // Set first, so that the early return for too few samples and a walk that runs out both leave
    // the end here.
    position = endPoint;
    // A chord of 10, precision 10 and an amount of 5 give 20 samples. An amount of 0 on a curve
    // whose ends coincide gives NaN, which the infinity test misses, so 0 is tested by itself.
    const float samples = (endPoint - startPoint).Magnitude() * static_cast<float>(precision) / amount;
    // An amount so small that the sample count overflows would sample t = 0 for ever: it is
    // taken as no move at all, like an amount of 0.
    if (amount == 0.0f || samples == std::numeric_limits<float>::infinity()) {
        position = startPoint;
        return 0.0f;
    }
    // A negative amount gives a negative count and leaves here too, as does a nonzero amount when
    // start and end coincide.
    if (samples < 1.0f) return 0.0f;

    float covered = 0.0f;
    Vector3 previous = startPoint;
    for (std::int64_t k = 1; static_cast<float>(k) <= samples; ++k) {
        const Vector3 point = GetPointAtPercent(static_cast<float>(k) / samples);
        const float step = Vector3::Distance(point, previous);
        if (covered + step > amount) {
            // Here covered <= amount < covered + step, so step is above 0 and the fraction is
            // below 1. With covered 4.8, step 0.5 and amount 5, it is 0.4.
            const float fraction = (amount - covered) / step;
            // The clamp matters at the final sample: k = 20 of 20 with fraction 0.4 would give
            // 1.02.
            position =
                GetPointAtPercent(std::clamp((static_cast<float>(k) + fraction) / samples, 0.0f, 1.0f));
            return covered + step * fraction;
        }
        covered += step;
        previous = point;
    }
    // The curve ran out first. With 10.5 samples the sum stops at k = 10, while position is the
    // end.
    return covered;
}

}  // namespace Velmora::Tools
