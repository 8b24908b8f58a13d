/*
 * Turns each shape into a list of world-space points and sends it on as a filled polygon, a
 * stroked polyline or both. The outline, width and colour vectors are scratch storage reused from
 * shape to shape, so each outline has to be handed over before the next is built.
 */
#include "engine/VectorShapeRenderer.h"

#include "engine/RenderGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Engine {

namespace {

constexpr int kCircleSegments = 48;

}  // namespace

// Only an arc differs by `forFill`: its fill includes the centre, its stroke does not. A polyline
// with fewer than two points returns false and is skipped.
bool VectorShapeRenderer::Outline(const VectorShape& shape, const Placement& place, bool forFill) {
    outline_.clear();
    switch (shape.kind) {
        case VectorShapeKind::Line:
        case VectorShapeKind::Polyline:
            for (const Vector3& p : shape.points) outline_.push_back(place.Apply(p));
            break;
        case VectorShapeKind::Rectangle: {
            const float hw = shape.width * 0.5f;
            const float hh = shape.height * 0.5f;
            const Vector3 c = shape.center;
            outline_.push_back(place.Apply(c + Vector3{-hw, -hh, 0.0f}));
            outline_.push_back(place.Apply(c + Vector3{hw, -hh, 0.0f}));
            outline_.push_back(place.Apply(c + Vector3{hw, hh, 0.0f}));
            outline_.push_back(place.Apply(c + Vector3{-hw, hh, 0.0f}));
            break;
        }
        case VectorShapeKind::Disc:
        case VectorShapeKind::Arc: {
            const bool full = shape.kind == VectorShapeKind::Disc;
            const float start = full ? 0.0f : shape.startAngle;
            // The sign of the sweep is kept, so an arc whose end lies below its start runs the
            // other way; more than a full turn is cut to one.
            const float sweep = full ? 360.0f : std::clamp(shape.endAngle - shape.startAngle, -360.0f, 360.0f);
            // Steps follow the sweep: 90 degrees takes 12, and 1 degree is raised from 1 to 2 so
            // that the curve keeps a middle point.
            const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 360.0f * kCircleSegments)));
            // A pie slice's fill starts at the centre.
            if (!full && forFill) outline_.push_back(place.Apply(shape.center));
            // A disc stops one step short because its last point would repeat the first, giving 48
            // points; a 90 degree arc keeps both ends and has 13.
            const int last = full ? steps - 1 : steps;
            for (int i = 0; i <= last; ++i) {
                const float a = (start + sweep * static_cast<float>(i) / static_cast<float>(steps)) *
                                std::numbers::pi_v<float> / 180.0f;
                outline_.push_back(place.Apply(shape.center + Vector3{std::cos(a), std::sin(a), 0.0f} * shape.radius));
            }
            break;
        }
    }
    return outline_.size() >= 2;
}

void VectorShapeRenderer::BuildGeometry(RenderGeometry& out) {
    if (shapes_.empty()) return;
    const Color tint = ResolvedColor();
    // Fully transparent shapes (a faded-out ring, a hidden highlight) would leave every pixel as it
    // is: they are neither outlined nor sent.
    if (tint.a <= 0.0f) return;
    const Placement place = WorldPlacement();
    // A stroke has one width even where the axes scale differently, so the larger scale is used,
    // without its sign for mirrored objects: scale (2, -3) turns width 0.1 into 0.3.
    const float widthScale = std::max(std::fabs(place.scale.x), std::fabs(place.scale.y));
    out.SetTexture(ResolvedTexture(nullptr));
    for (const VectorShape& shape : shapes_) {
        const bool fillable = shape.kind != VectorShapeKind::Line && (shape.kind != VectorShapeKind::Polyline || shape.closed);
        const Color fill = Modulate(shape.style.fillColor, tint);
        if (shape.style.filled && fillable && fill.a > 0.0f && Outline(shape, place, true)) {
            out.AddWorldPolygon(outline_, fill);
        }
        if (shape.style.stroked && shape.style.strokeWidth > 0.0f && shape.style.strokeColor.a > 0.0f &&
            Outline(shape, place, false)) {
            // An arc stays open, so its stroke follows the curve without the two radii.
            const bool closed = shape.kind == VectorShapeKind::Disc || shape.kind == VectorShapeKind::Rectangle ||
                                (shape.kind == VectorShapeKind::Polyline && shape.closed);
            widths_.assign(1, shape.style.strokeWidth * widthScale);
            colors_.assign(1, Modulate(shape.style.strokeColor, tint));
            out.AddPolyline(outline_, widths_, colors_, closed);
        }
    }
}

}  // namespace Velmora::Engine
