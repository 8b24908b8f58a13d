#include "1_foundation/tools/RectExtensions.h"

#include "1_foundation/engine/UnseededRandom.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora::Tools {

namespace {

// Truncation toward zero, held in the int range so that no float is out of range for the
// conversion; NaN gives 0.
int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is the first float above the int range; the lowest int is exactly -2^31.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

Engine::Vector2 RectExtensions::ERandomPosition(const Engine::Rect& rect) {
    const float u = Engine::UnseededRandom::Value();
    const float v = Engine::UnseededRandom::Value();
    return {rect.x + rect.width * u, rect.y + rect.height * v};
}

Engine::RectInt RectExtensions::EToRectInt(const Engine::Rect& rect) {
    return {TruncateToInt(rect.x), TruncateToInt(rect.y), TruncateToInt(rect.width),
            TruncateToInt(rect.height)};
}

bool RectExtensions::EOverlapsCompletely(const Engine::Rect& rect, const Engine::Rect& overlappedRect) {
    return rect.XMin() <= overlappedRect.XMin() && rect.YMin() <= overlappedRect.YMin() &&
           rect.XMax() >= overlappedRect.XMax() && rect.YMax() >= overlappedRect.YMax();
}

bool RectExtensions::ExTryComputeIntersection(const Engine::Rect& rect, const Engine::Rect& otherRect,
                                              Engine::Rect& intersectionRect) {
    const float xMin = std::max(rect.XMin(), otherRect.XMin());
    const float yMin = std::max(rect.YMin(), otherRect.YMin());
    const float xMax = std::min(rect.XMax(), otherRect.XMax());
    const float yMax = std::min(rect.YMax(), otherRect.YMax());
    if (xMax > xMin && yMax > yMin) {
        intersectionRect = {xMin, yMin, xMax - xMin, yMax - yMin};
        return true;
    }
    intersectionRect = {};
    return false;
}

}  // namespace Velmora::Tools
