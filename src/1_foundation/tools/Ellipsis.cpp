/*
 * Computes positions on an ellipse, both as a fixed closed loop of points and as a moving position
 * for a given time. Both use ComputeVecFromPercent; the loop passes a factor of 1, so its shape
 * does not depend on the speed.
 */
#include "1_foundation/tools/Ellipsis.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Tools {

namespace {

constexpr float degreesToRadians = std::numbers::pi_v<float> / 180.0f;

}  // namespace

Ellipsis::Ellipsis(int segmentCount, float width_, float height_, SeededRandomizer& randomizer)
    : segmentsCount(segmentCount), width(width_), height(height_) {
    ComputePoints();
    // The draw happens even when no points were made, so later draws from the same randomizer keep
    // their place.
    speed = static_cast<float>(randomizer.Range(1, 3));
}

void Ellipsis::ComputePoints() {
    points.clear();
    if (segmentsCount < 1) {
        Engine::PlatformLog::Assert("Ellipsis needs at least one segment, got " +
                                    std::to_string(segmentsCount));
        return;
    }
    points.reserve(static_cast<std::size_t>(segmentsCount) + 1);
    for (int i = 0; i < segmentsCount; ++i) {
        // Four segments give, apart from rounding, (0, height), (width, 0), (0, -height) and
        // (-width, 0).
        points.push_back(
            ComputeVecFromPercent(static_cast<float>(i) / static_cast<float>(segmentsCount), false, 1.0f));
    }
    // Copying the first point closes the loop exactly, where computing a full turn would leave a
    // rounding gap.
    points.push_back(points.front());
}

Engine::Vector3 Ellipsis::ComputeVecFromPercent(float percent, bool spherical, float speedFactor) const {
    // The clamp precedes the speed factor: percent 1.5 at speed 2 gives two turns when clamped and
    // three otherwise.
    const float fraction = spherical ? std::clamp(percent, 0.0f, 1.0f) : percent;
    const float angle = fraction * speedFactor * 360.0f * degreesToRadians;
    return {std::sin(angle) * width, std::cos(angle) * height, 0.0f};
}

Engine::Vector3 Ellipsis::GetPositionForTime(float time, bool spherical) const {
    return ComputeVecFromPercent(time, spherical, speed);
}

}  // namespace Velmora::Tools
