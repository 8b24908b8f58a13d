#pragma once

#include "1_foundation/engine/RectInt.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector2Int.h"

namespace Velmora::Tools {

// Helpers on integer rectangles, with y growing downward (the top edge is YMin).
class RectIntExtensions {
public:
    static Engine::Vector2Int TopLeft(const Engine::RectInt& rect) { return {rect.XMin(), rect.YMin()}; }
    static Engine::Vector2Int TopRight(const Engine::RectInt& rect) { return {rect.XMax(), rect.YMin()}; }
    static Engine::Vector2Int BottomRight(const Engine::RectInt& rect) { return {rect.XMax(), rect.YMax()}; }
    static Engine::Vector2Int BottomLeft(const Engine::RectInt& rect) { return {rect.XMin(), rect.YMax()}; }
    static int Surface(const Engine::RectInt& rect) { return rect.width * rect.height; }

    // Strict on every edge: rectangles that only touch do not intersect.
    static bool Intersects(const Engine::RectInt& rect, const Engine::RectInt& otherRect);
    // Inclusive on `rect`'s right and bottom edges only: a rect touching `otherRect` with its right
    // or bottom edge overlaps it, one touching with its left or top edge does not.
    static bool Overlaps(const Engine::RectInt& rect, const Engine::RectInt& otherRect);
    // Whether `rect` contains `otherRect`, bounds included.
    static bool Contains(const Engine::RectInt& rect, const Engine::RectInt& otherRect);
    // x and y truncated toward zero (held in the int range; NaN gives 0).
    static Engine::Vector2Int ToVector2Int(Engine::Vector2 vector);
};

}  // namespace Velmora::Tools
