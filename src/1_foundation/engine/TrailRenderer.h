#pragma once

#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/Vector3.h"

#include <cstddef>
#include <vector>

namespace Velmora::Engine {

// Leaves a fading strip behind its moving object: each late frame, while emitting, a new point
// is recorded once the object has moved `minVertexDistance` from the last one, and points older
// than `time` seconds (scaled game time) fall away. The strip runs from the object (start width
// and colour) to the oldest point (end width and colour). A trail starts empty when enabled.
class TrailRenderer : public ComponentOf<TrailRenderer, Renderer> {
public:
    float time = 5.0f;
    float minVertexDistance = 0.1f;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool emitting = true;

    // Points recorded and not yet faded, oldest first.
    std::size_t PositionCount() const { return points_.size(); }
    Vector3 GetPosition(std::size_t index) const {
        return index < points_.size() ? points_[index].position : Vector3{};
    }
    void Clear() { points_.clear(); }

    RenderKind Kind() const override { return RenderKind::Trail; }
    void BuildGeometry(RenderGeometry& out) override;
    void Read(FieldReader& fields) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        double time = 0.0;
    };

    // Drops the points older than the trail's time, as of `now`.
    void Age(double now);

    std::vector<Point> points_;
    std::vector<Vector3> world_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

}  // namespace Velmora::Engine
