#pragma once

#include "1_foundation/engine/CameraProjection.h"
#include "1_foundation/engine/RenderVertex.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/VectorShape.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Velmora::Engine {

// Draws a list of vector shapes on its object's transform, in list order, each fill under its
// stroke; the renderer's colour tints them all. The kit the map, the orbit lines and the
// diagrams draw with.
//
// The triangles built for a camera are kept with what they were built from: while the shapes,
// the tint, the world placement and the camera stay as they were, a frame sends the kept
// triangles again instead of outlining and tessellating anew.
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
    // The shape's outline in world space into the shared outline buffer; false for a shape with
    // no outline.
    // `pixelsPerUnit` is the camera's scale at the shape, which sets how finely circles are cut.
    bool Outline(const VectorShape& shape, const Placement& place, float pixelsPerUnit, bool forFill);
    // Whether the kept triangles were built for these inputs.
    bool Unchanged(const Placement& place, const CameraProjection& camera, Color tint) const;

    std::vector<VectorShape> shapes_;
    // The triangles last built, and what they were built from.
    std::vector<RenderVertex> builtVertices_;
    bool built_ = false;
    std::vector<VectorShape> builtShapes_;
    Placement builtPlace_;
    CameraProjection builtCamera_;
    Color builtTint_;
};

}  // namespace Velmora::Engine
