#include "1_foundation/engine/VectorShapeRenderer.h"

#include "1_foundation/engine/RenderGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Engine {

namespace {

// A full circle is cut into at most this many segments...
constexpr int kCircleSegments = 48;
// ...and at least this many...
constexpr int kFewestCircleSegments = 8;
// ...so that no chord strays further than this from the true circle, in pixels: small circles
// (a unit's shield pips, a plate) need far fewer segments than the map's rings to look as round.
// A tenth of a pixel moves an edge pixel's shade by a tenth at most, where the smoothing of the
// edges hides it; a 5-pixel pip takes 16 segments.
constexpr float kCircleTolerancePixels = 0.1f;

// Segments for a full turn of a circle `radiusPixels` across on the screen.
int CircleSegments(float radiusPixels) {
    if (!(radiusPixels > 0.0f) || !std::isfinite(radiusPixels)) return kCircleSegments;
    // A chord over an angle of 2π/n strays r (1 − cos(π/n)) ≈ r π² / (2 n²) from the circle.
    const float needed =
        std::numbers::pi_v<float> * std::sqrt(radiusPixels / (2.0f * kCircleTolerancePixels));
    if (needed >= static_cast<float>(kCircleSegments)) return kCircleSegments;
    return std::max(kFewestCircleSegments, static_cast<int>(std::ceil(needed)));
}

// What outlining a shape works in, shared by every shape renderer (one builds at a time): a
// renderer made during a fight (a shot's trail) then adds no buffers of its own to grow.
struct OutlineScratch {
    std::vector<Vector3> outline;
    std::vector<float> widths;
    std::vector<Color> colors;
};

OutlineScratch& Scratch() {
    static OutlineScratch scratch;
    return scratch;
}

bool SameCamera(const CameraProjection& a, const CameraProjection& b) {
    return a.position == b.position && a.rotation == b.rotation && a.orthographic == b.orthographic &&
           a.orthographicSize == b.orthographicSize && a.fieldOfView == b.fieldOfView &&
           a.nearClipPlane == b.nearClipPlane && a.farClipPlane == b.farClipPlane && a.pixelX == b.pixelX &&
           a.pixelY == b.pixelY && a.pixelWidth == b.pixelWidth && a.pixelHeight == b.pixelHeight;
}

}  // namespace

bool VectorShapeRenderer::Unchanged(const Placement& place, const CameraProjection& camera,
                                    Color tint) const {
    return built_ && place.position == builtPlace_.position && place.rotation == builtPlace_.rotation &&
           place.scale == builtPlace_.scale && tint == builtTint_ && SameCamera(camera, builtCamera_) &&
           shapes_ == builtShapes_;
}

bool VectorShapeRenderer::Outline(const VectorShape& shape, const Placement& place, float pixelsPerUnit,
                                  bool forFill) {
    std::vector<Vector3>& outline = Scratch().outline;
    outline.clear();
    switch (shape.kind) {
        case VectorShapeKind::Line:
        case VectorShapeKind::Polyline:
            for (const Vector3& p : shape.points) outline.push_back(place.Apply(p));
            break;
        case VectorShapeKind::Rectangle: {
            const float hw = shape.width * 0.5f;
            const float hh = shape.height * 0.5f;
            const Vector3 c = shape.center;
            outline.push_back(place.Apply(c + Vector3{-hw, -hh, 0.0f}));
            outline.push_back(place.Apply(c + Vector3{hw, -hh, 0.0f}));
            outline.push_back(place.Apply(c + Vector3{hw, hh, 0.0f}));
            outline.push_back(place.Apply(c + Vector3{-hw, hh, 0.0f}));
            break;
        }
        case VectorShapeKind::Disc:
        case VectorShapeKind::Arc: {
            const bool full = shape.kind == VectorShapeKind::Disc;
            const float start = full ? 0.0f : shape.startAngle;
            const float sweep =
                full ? 360.0f : std::clamp(shape.endAngle - shape.startAngle, -360.0f, 360.0f);
            const float radiusPixels = std::fabs(shape.radius) *
                                       std::max(std::fabs(place.scale.x), std::fabs(place.scale.y)) *
                                       pixelsPerUnit;
            const int segments = CircleSegments(radiusPixels);
            const int steps = std::max(
                2, static_cast<int>(std::ceil(std::fabs(sweep) / 360.0f * static_cast<float>(segments))));
            // A pie slice's fill starts at the centre.
            if (!full && forFill) outline.push_back(place.Apply(shape.center));
            const int last = full ? steps - 1 : steps;
            for (int i = 0; i <= last; ++i) {
                const float a = (start + sweep * static_cast<float>(i) / static_cast<float>(steps)) *
                                std::numbers::pi_v<float> / 180.0f;
                outline.push_back(
                    place.Apply(shape.center + Vector3{std::cos(a), std::sin(a), 0.0f} * shape.radius));
            }
            break;
        }
    }
    return outline.size() >= 2;
}

void VectorShapeRenderer::BuildGeometry(RenderGeometry& out) {
    if (shapes_.empty()) return;
    const Color tint = ResolvedColor();
    // Fully transparent shapes (a faded-out ring, a hidden highlight) would leave every pixel as it
    // is: they are neither outlined nor sent.
    if (tint.a <= 0.0f) return;
    const Placement place = WorldPlacement();
    out.SetTexture(ResolvedTexture(nullptr));
    const CameraProjection& camera = out.Camera();
    if (Unchanged(place, camera, tint)) {
        out.AddVertices(builtVertices_);
        return;
    }
    const float widthScale = std::max(std::fabs(place.scale.x), std::fabs(place.scale.y));
    const float pixelsPerUnit = camera.PixelsPerUnit(camera.ToCameraSpace(place.position).z);
    OutlineScratch& scratch = Scratch();
    for (const VectorShape& shape : shapes_) {
        const bool fillable =
            shape.kind != VectorShapeKind::Line && (shape.kind != VectorShapeKind::Polyline || shape.closed);
        const Color fill = Modulate(shape.style.fillColor, tint);
        if (shape.style.filled && fillable && fill.a > 0.0f && Outline(shape, place, pixelsPerUnit, true)) {
            out.AddWorldPolygon(scratch.outline, fill);
        }
        if (shape.style.stroked && shape.style.strokeWidth > 0.0f && shape.style.strokeColor.a > 0.0f &&
            Outline(shape, place, pixelsPerUnit, false)) {
            const bool closed = shape.kind == VectorShapeKind::Disc ||
                                shape.kind == VectorShapeKind::Rectangle ||
                                (shape.kind == VectorShapeKind::Polyline && shape.closed);
            scratch.widths.assign(1, shape.style.strokeWidth * widthScale);
            scratch.colors.assign(1, Modulate(shape.style.strokeColor, tint));
            out.AddPolyline(scratch.outline, scratch.widths, scratch.colors, closed);
        }
    }
    const std::span<const RenderVertex> written = out.Written();
    builtVertices_.assign(written.begin(), written.end());
    built_ = true;
    builtShapes_ = shapes_;
    builtPlace_ = place;
    builtCamera_ = camera;
    builtTint_ = tint;
}

}  // namespace Velmora::Engine
