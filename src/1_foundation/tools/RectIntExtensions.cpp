#include "1_foundation/tools/RectIntExtensions.h"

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

bool RectIntExtensions::Intersects(const Engine::RectInt& rect, const Engine::RectInt& otherRect) {
    return rect.XMin() < otherRect.XMax() && otherRect.XMin() < rect.XMax() &&
           rect.YMin() < otherRect.YMax() && otherRect.YMin() < rect.YMax();
}

bool RectIntExtensions::Overlaps(const Engine::RectInt& rect, const Engine::RectInt& otherRect) {
    return rect.XMin() < otherRect.XMax() && rect.XMax() >= otherRect.XMin() &&
           rect.YMin() < otherRect.YMax() && rect.YMax() >= otherRect.YMin();
}

bool RectIntExtensions::Contains(const Engine::RectInt& rect, const Engine::RectInt& otherRect) {
    return rect.XMin() <= otherRect.XMin() && rect.YMin() <= otherRect.YMin() &&
           rect.XMax() >= otherRect.XMax() && rect.YMax() >= otherRect.YMax();
}

Engine::Vector2Int RectIntExtensions::ToVector2Int(Engine::Vector2 vector) {
    return {TruncateToInt(vector.x), TruncateToInt(vector.y)};
}

}  // namespace Velmora::Tools
