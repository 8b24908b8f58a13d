#pragma once

#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/tools/Bezier.h"
#include "1_foundation/tools/BezierHolder.h"
#include "1_foundation/tools/SpacialPath.h"

#include <span>
#include <vector>

namespace Velmora::Tools {

// A chain of cubic curves, each measured once when it is added. A plain value, copied freely.
class BezierPath : public SpacialPath {
public:
    BezierPath() = default;
    explicit BezierPath(std::span<const Bezier> curves);
    // A curve from the first to the second point, then one more to each further point. Points are
    // in the plane (z = 0); the curves' inner control points stay at the origin.
    BezierPath(Engine::Vector2 firstPoint, Engine::Vector2 secondPoint,
               std::span<const Engine::Vector2> points);

    // Appends a curve measured over 100 steps.
    void AddBezier(const Bezier& bezier);
    // Appends a curve from the end of the final curve to the point, with its inner control points
    // at the origin. The path must hold a curve already.
    void AddPoint(Engine::Vector3 point);
    // Smoothing of the joint at a curve's index. The tangents it works out have never been stored
    // on the curves, so it changes nothing.
    void SmoothAt(int pointIndex);

    // The whole path's length, whatever the percents.
    float GetLength(float startPercent, float endPercent) const override;
    // The point at that fraction of the whole length, on the curve that holds it; the final
    // curve's end beyond the path, the origin on an empty path.
    Engine::Vector3 GetPointAtPercent(float percent) const override;
    // The lengths of the curves before the one holding the distance, plus that curve's own answer
    // (precision 10); beyond the path, the final end and the whole length.
    float GetPointAtDistance(float distance, Engine::Vector3& position) const override;

    std::vector<BezierHolder> beziers;
    float length = 0.0f;
};

}  // namespace Velmora::Tools
