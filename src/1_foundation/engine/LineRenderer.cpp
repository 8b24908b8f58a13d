/*
 * Turns a list of points into one tinted strip, and loads that list from field data. BuildGeometry
 * fills three scratch lists in step, one entry per point, and hands them over as a single
 * polyline. Read either replaces the whole point list or leaves it as it was.
 */
#include "1_foundation/engine/LineRenderer.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/RenderGeometry.h"

namespace Velmora::Engine {

void LineRenderer::SetPosition(std::size_t index, Vector3 point) {
    if (index < points_.size()) points_[index] = point;
}

void LineRenderer::BuildGeometry(RenderGeometry& out) {
    const std::size_t n = points_.size();
    // One point makes no segment, and n - 1 below would be a zero divisor.
    if (n < 2) return;
    const Color tint = ResolvedColor();
    const Placement place = WorldPlacement();
    world_.clear();
    widths_.clear();
    colors_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        // Blending goes by index, not by distance: the middle one of three points gets t = 0.5
        // however unevenly they are spaced.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        world_.push_back(useWorldSpace ? points_[i] : place.Apply(points_[i]));
        widths_.push_back((startWidth + (endWidth - startWidth) * t) * widthMultiplier);
        colors_.push_back(Modulate(Color::Lerp(startColor, endColor, t), tint));
    }
    out.SetTexture(ResolvedTexture(nullptr));
    out.AddPolyline(world_, widths_, colors_, loop);
}

void LineRenderer::Read(FieldReader& fields) {
    Renderer::Read(fields);
    fields.Read("startWidth", startWidth);
    fields.Read("endWidth", endWidth);
    fields.Read("widthMultiplier", widthMultiplier);
    RenderFields::ReadColor(fields, "startColor", startColor);
    RenderFields::ReadColor(fields, "endColor", endColor);
    fields.Read("useWorldSpace", useWorldSpace);
    fields.Read("loop", loop);
    // Points gather in a local list, so one bad entry leaves the old points in place. [3, 4]
    // becomes (3, 4, 0), and an empty list is valid and clears the points.
    if (const Json* raw = fields.Raw("positions")) {
        bool ok = raw->is_array();
        std::vector<Vector3> points;
        for (std::size_t i = 0; ok && i < raw->size(); ++i) {
            const Json& p = (*raw)[i];
            ok = p.is_array() && (p.size() == 2 || p.size() == 3) && p[0].is_number() && p[1].is_number() &&
                 (p.size() == 2 || p[2].is_number());
            if (ok)
                points.push_back(
                    {p[0].get<float>(), p[1].get<float>(), p.size() == 3 ? p[2].get<float>() : 0.0f});
        }
        if (ok)
            points_ = std::move(points);
        else
            fields.Report("field \"positions\" should be a list of points [x, y] or [x, y, z]");
    }
}

}  // namespace Velmora::Engine
