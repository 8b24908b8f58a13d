/*
 * Plane tests without shared state: segments are compared through cross products, a line and a
 * circle through a quadratic, and a point and a segment through lengths.
 */
#include "1_foundation/tools/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora::Tools {

using Engine::Vector2;

namespace {

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

float Magnitude(Vector2 v) {
    return std::sqrt(Dot(v, v));
}

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger value; the tiny floor lets two zeros pass the
    // strict comparison.
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

bool Geometry::FasterLineSegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    const Vector2 a = p2 - p1;
    const Vector2 b = p3 - p4;
    const Vector2 c = p1 - p3;
    const float f = a.y * b.x - a.x * b.y;
    if (f == 0.0f) return false;
    // d/f and e/f are the positions along p1–p2 and p3–p4, each needing to be within 0 to 1.
    // Comparing with f avoids the division, but a negative f reverses the comparisons. For
    // (0,0)–(2,2) and (0,2)–(2,0), f is -8 and both d and e are -4, so they meet halfway.
    const float d = b.y * c.x - b.x * c.y;
    const float e = a.x * c.y - a.y * c.x;
    if (f > 0.0f) return d >= 0.0f && d <= f && e >= 0.0f && e <= f;
    return d <= 0.0f && d >= f && e <= 0.0f && e >= f;
}

int Geometry::FindLineCircleIntersections(Vector2 center, float radius, Vector2 point1, Vector2 point2,
                                          Vector2& intersection1, Vector2& intersection2) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector2 d = point2 - point1;
    const Vector2 q = point1 - center;
    const float a = Dot(d, d);
    const float b = 2.0f * Dot(q, d);
    const float c = Dot(q, q) - radius * radius;
    const float det = b * b - 4.0f * a * c;

    intersection1 = {nan, nan};
    intersection2 = {nan, nan};
    // a is the squared distance between the points and a divisor below, so points closer than
    // about 0.0003 count as coinciding.
    if (static_cast<double>(a) <= 1e-7 || det < 0.0f) return 0;
    if (det == 0.0f) {
        intersection1 = point1 + d * (-b / (2.0f * a));
        return 1;
    }
    const float root = std::sqrt(det);
    intersection1 = point1 + d * ((-b + root) / (2.0f * a));
    intersection2 = point1 + d * ((-b - root) / (2.0f * a));
    return 2;
}

bool Geometry::IsPointBetween(Vector2 point, Vector2 p1, Vector2 p2) {
    // The two distances add up to the segment's length only when the point lies on it.
    return Approximately(Magnitude(p1 - p2), Magnitude(p1 - point) + Magnitude(p2 - point));
}

}  // namespace Velmora::Tools
