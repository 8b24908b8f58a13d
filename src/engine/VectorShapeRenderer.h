#pragma once

#include "engine/Renderer.h"
#include "engine/VectorShape.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Velmora::Engine {

// Draws a list of vector shapes on its object's transform, in list order, each fill under its
// stroke; the renderer's colour tints them all. The kit the map, the orbit lines and the
// diagrams draw with.
class VectorShapeRenderer : public ComponentOf<VectorShapeRenderer, Renderer> {
public:
    void Add(VectorShape shape) { shapes_.push_back(std::move(shape)); }
    void ClearShapes() { shapes_.clear(); }
    std::span<const VectorShape> Shapes() const { return shapes_; }
    // Out-of-range indices give nothing.
    VectorShape* ShapeAt(std::size_t index) { return index < shapes_.size() ? &shapes_[index] : nullptr; }

    RenderKind Kind() const override { return RenderKind::Shape; }
    void BuildGeometry(RenderGeometry& out) override;

private:
    // The shape's outline in world space into outline_; false for a shape with no outline.
    bool Outline(const VectorShape& shape, const Placement& place, bool forFill);

    std::vector<VectorShape> shapes_;
    std::vector<Vector3> outline_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

}  // namespace Velmora::Engine
