/*
 * Reads an element's four world corners into a buffer shared by all calls and reduces them to
 * their bounds in x and y.
 */
#include "1_foundation/tools/RectTransformExtensions.h"

#include <algorithm>
#include <array>

namespace Velmora::Tools {

namespace {

std::array<Engine::Vector3, 4>& CornersBuffer() {
    static std::array<Engine::Vector3, 4> corners;
    return corners;
}

}  // namespace

Engine::Rect RectTransformExtensions::EGetWorldRectXY(const Engine::RectTransform& _rectTransform) {
    std::array<Engine::Vector3, 4>& corners = CornersBuffer();
    _rectTransform.GetWorldCorners(corners);
    constexpr float big = 3.4028235e38f;
    // Starting from the opposite float extremes lets the first corner replace both bounds, so no
    // corner needs special handling.
    Engine::Vector3 min{big, big, big};
    Engine::Vector3 max{-big, -big, -big};
    for (const Engine::Vector3& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y), std::min(min.z, c.z)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y), std::max(max.z, c.z)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace Velmora::Tools
