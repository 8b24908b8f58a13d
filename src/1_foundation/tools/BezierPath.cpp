/*
 * Chains cubic curves and answers percents and distances over the whole path. Each curve enters
 * through AddBezier, which stores its measured length and adds it to the total; lookups then go
 * through the curves in order, taking off each length until the target falls inside one. The
 * public length must stay the sum of the stored lengths.
 */
#include "1_foundation/tools/BezierPath.h"

#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::Tools {

using Engine::Vector2;
using Engine::Vector3;

namespace {

Vector3 Lift(Vector2 point) {
    return {point.x, point.y, 0.0f};
}

}  // namespace

BezierPath::BezierPath(std::span<const Bezier> curves) {
    beziers.reserve(curves.size());
    for (const Bezier& curve : curves) AddBezier(curve);
}

BezierPath::BezierPath(Vector2 firstPoint, Vector2 secondPoint, std::span<const Vector2> points) {
    // One curve joins the first two points, and each further point adds one.
    beziers.reserve(points.size() + 1);
    AddBezier(Bezier(Lift(firstPoint), Vector3::Zero(), Vector3::Zero(), Lift(secondPoint)));
    for (const Vector2& point : points) {
        AddPoint(Lift(point));
        SmoothAt(static_cast<int>(beziers.size()) - 1);
    }
}

void BezierPath::AddBezier(const Bezier& bezier) {
    const float curveLength = bezier.GetLength(100, 0.0f, 1.0f);
    beziers.push_back({bezier, curveLength});
    length += curveLength;
}

void BezierPath::AddPoint(Vector3 point) {
    if (beziers.empty()) {
        Engine::PlatformLog::Assert("You must add first Bezier before adding points");
        return;
    }
    AddBezier(Bezier(beziers.back().bezier.endPoint, Vector3::Zero(), Vector3::Zero(), point));
}

void BezierPath::SmoothAt(int /*pointIndex*/) {}

float BezierPath::GetLength(float /*startPercent*/, float /*endPercent*/) const {
    return length;
}

Vector3 BezierPath::GetPointAtPercent(float percent) const {
    if (beziers.empty()) return Vector3::Zero();
    // With curves of length 4 and 6, percent 0.7 becomes 7; the first curve takes 4, and the
    // second is asked at 3 / 6 = 0.5. That is its own t, so spacing within a curve need not be
    // even.
    float remaining = percent * length;
    for (const BezierHolder& holder : beziers) {
        if (remaining <= holder.bezierLength) {
            // A curve of length 0 would divide by zero, so its start is used.
            const float local = holder.bezierLength > 0.0f ? remaining / holder.bezierLength : 0.0f;
            return holder.bezier.GetPointAtPercent(local);
        }
        remaining -= holder.bezierLength;
    }
    // Reached when the percent is above 1, or when rounding leaves a small remainder.
    return beziers.back().bezier.endPoint;
}

float BezierPath::GetPointAtDistance(float distance, Vector3& position) const {
    position = beziers.empty() ? Vector3::Zero() : beziers.back().bezier.endPoint;
    float before = 0.0f;
    for (const BezierHolder& holder : beziers) {
        if (distance - before <= holder.bezierLength) {
            return before + holder.bezier.GetPointAtDistance(distance - before, position, 10);
        }
        before += holder.bezierLength;
    }
    return before;
}

}  // namespace Velmora::Tools
