#pragma once

#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/Vector3.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Velmora::Engine {

// Draws a strip through a list of points, its width and colour blended from start to end.
// Points are world positions, or local to the object's transform without `useWorldSpace`.
// `loop` joins the last point to the first.
class LineRenderer : public ComponentOf<LineRenderer, Renderer> {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool useWorldSpace = true;
    bool loop = false;

    std::size_t PositionCount() const { return points_.size(); }
    // Grows with copies of the origin, or drops points from the end.
    void SetPositionCount(std::size_t count) { points_.resize(count); }
    // Out-of-range indices are ignored (read as the origin).
    Vector3 GetPosition(std::size_t index) const {
        return index < points_.size() ? points_[index] : Vector3{};
    }
    void SetPosition(std::size_t index, Vector3 point);
    void SetPositions(std::span<const Vector3> points) { points_.assign(points.begin(), points.end()); }
    std::span<const Vector3> Positions() const { return points_; }

    RenderKind Kind() const override { return RenderKind::Line; }
    void BuildGeometry(RenderGeometry& out) override;
    void Read(FieldReader& fields) override;

private:
    std::vector<Vector3> points_;
    // Scratch for drawing, kept between frames.
    std::vector<Vector3> world_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

}  // namespace Velmora::Engine
