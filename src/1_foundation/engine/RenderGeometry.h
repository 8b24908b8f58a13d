#pragma once

#include "1_foundation/engine/CameraProjection.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/RenderFrame.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"

#include <memory>
#include <span>
#include <vector>

namespace Velmora::Engine {

// What a renderer writes its triangles into, for one camera: it projects world points to the
// screen and appends screen-space triangles to the frame. The render pass opens it for each
// renderer and turns what was written into one draw command.
class RenderGeometry {
public:
    explicit RenderGeometry(RenderFrame& frame) : frame_(frame) {}
    RenderGeometry(RenderFrame& frame, const CameraProjection& camera) : frame_(frame), camera_(camera) {}

    // The camera the coming renderers are drawn for.
    void SetCamera(const CameraProjection& camera) { camera_ = camera; }

    const CameraProjection& Camera() const { return camera_; }

    // The texture the renderer's triangles sample; none draws the vertex colours alone.
    void SetTexture(std::shared_ptr<const Image> texture) { texture_ = std::move(texture); }
    const std::shared_ptr<const Image>& Texture() const { return texture_; }

    // A world point on the screen, with its distance in front of the camera as z. False (the
    // point is unusable) when a perspective camera has it behind its near plane.
    bool Project(Vector3 world, Vector3& screen) const;

    void AddTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c);
    // Corners in order around the quad.
    void AddQuad(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, const RenderVertex& d);
    // A quad of world corners (in order around) with their texture coordinates; skipped whole
    // when a corner is behind a perspective camera.
    void AddWorldQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], Color color);
    // A strip through world points with a world width and colour at each point, mitred at the
    // joints, its edges antialiased (a one-pixel fringe fading out); u runs 0..1 along its length
    // and v across it. `closed` joins the last point to the first. Spans of widths and colours
    // shorter than the points repeat their last value (empty: width 0.1, white).
    void AddPolyline(std::span<const Vector3> points, std::span<const float> widths,
                     std::span<const Color> colors, bool closed = false);
    // A filled polygon of world points in one colour, convex or not (its outline must not cross
    // itself), its edge antialiased by a one-pixel fringe outside it.
    void AddWorldPolygon(std::span<const Vector3> points, Color color);

    // Vertices written since the pass opened this renderer, and the vertices themselves.
    std::uint32_t VertexCount() const;
    std::span<const RenderVertex> Written() const;
    // Triangles built before (three vertices each), appended as they are.
    void AddVertices(std::span<const RenderVertex> vertices);

private:
    friend class RenderPass;

    // Starts a renderer's run of vertices, with no texture.
    void Open();

    RenderFrame& frame_;
    CameraProjection camera_;
    std::shared_ptr<const Image> texture_;
    std::uint32_t first_ = 0;
    // Scratch for polylines, kept between renderers and frames.
    std::vector<Vector3> projected_;
    std::vector<Vector2> normals_;
    std::vector<float> lengths_;
    std::vector<Vector2> outline_;
    std::vector<std::uint32_t> ring_;
};

}  // namespace Velmora::Engine
