#pragma once

#include "1_foundation/engine/Vector3.h"
#include "1_foundation/tools/SpacialPath.h"

namespace Velmora::Tools {

// A cubic curve through four points: units move along one in the fight, squadron visuals follow
// one, the stellar camera sweeps along one. The two tangent points are the inner control points,
// in absolute coordinates. A plain value, copied freely; a unit keeps its current curve inside.
class Bezier : public SpacialPath {
public:
    Bezier() = default;
    Bezier(Engine::Vector3 startPoint, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 endPoint);

    // Reuses this curve for four new points.
    void UpdatePath(Engine::Vector3 startPoint, Engine::Vector3 p1, Engine::Vector3 p2,
                    Engine::Vector3 endPoint);

    // (1−t)³p0 + 3(1−t)²t p1 + 3(1−t)t² p2 + t³p3, t not clamped.
    static Engine::Vector3 ComputeBezierPoint(float t, Engine::Vector3 p0, Engine::Vector3 p1,
                                              Engine::Vector3 p2, Engine::Vector3 p3);
    // The derivative of the curve at t.
    static Engine::Vector3 InterpolateCubicBezierTan(float t, Engine::Vector3 p0, Engine::Vector3 p1,
                                                     Engine::Vector3 p2, Engine::Vector3 p3);

    Engine::Vector3 GetPointAtPercent(float percent) const override;
    // The length of the polyline of `step` equal percent steps between the two percents; 0 when
    // step < 1.
    float GetLength(int step, float startPercent, float endPercent) const;
    // GetLength over 20 steps.
    float GetLength(float startPercent, float endPercent) const override;
    // The distance from start to end.
    float GetStraightDistance() const;

    // GetPointAtDistance with precision 10.
    float GetPointAtDistance(float amount, Engine::Vector3& position) const override;
    // Walks the curve in samples about amount / precision apart along the chord and returns the
    // distance travelled; `position` ends on the point reached. An amount of 0 gives the start and
    // 0; fewer than one sample (an amount beyond precision chord lengths) gives the end and 0. The
    // percent within the step that reaches the amount is taken one sample late, at (k + f) / n:
    // the fight's movement has always been tuned on that.
    float GetPointAtDistance(float amount, Engine::Vector3& position, int precision) const;

    Engine::Vector3 startPoint;
    Engine::Vector3 tangentStartPoint;
    Engine::Vector3 tangentEndPoint;
    Engine::Vector3 endPoint;
};

}  // namespace Velmora::Tools
