/*
 * Turns the polyline, then the discs, into a plain triangle list appended to the output, three
 * vertices per triangle and none shared. Points are shifted by the rect's origin, and texture
 * coordinates stay zero.
 */
#include "6_screens/exploration/view/HoloShape.h"

#include "1_foundation/engine/LineStroke.h"
#include "1_foundation/engine/RenderVertex.h"

#include <cmath>
#include <numbers>

namespace Velmora::Exploration {

void HoloShape::PopulateMesh(std::vector<Engine::RenderVertex>& out, const Engine::Rect& rect,
                             Engine::Color tint) {
    const Engine::Color painted = Modulate(color, tint);
    const auto at = [&](Engine::Vector2 _p, Engine::Color _c) {
        return Engine::RenderVertex{{rect.x + _p.x, rect.y + _p.y}, {0.0f, 0.0f}, _c};
    };
    const std::size_t count = polyline.size();
    // Four points give 4 segments when closed, the last running from point 3 to (3 + 1) % 4 = 0,
    // and 3 when open. The zero test keeps the unsigned count - 1 from wrapping.
    const std::size_t segments = closed ? count : (count > 0 ? count - 1 : 0);
    for (std::size_t i = 0; count >= 2 && i < segments; ++i) {
        const auto quad = Engine::StrokeSegment(polyline[i], polyline[(i + 1) % count], lineWidth);
        if (!quad) continue;
        const auto& [p0, p1, p2, p3] = *quad;
        // The quad is split along its p0-p2 diagonal into two triangles.
        out.push_back(at(p0, painted));
        out.push_back(at(p1, painted));
        out.push_back(at(p2, painted));
        out.push_back(at(p0, painted));
        out.push_back(at(p2, painted));
        out.push_back(at(p3, painted));
    }
    for (const Disc& disc : discs) {
        // The painted colour already includes the tint, so discs follow both it and the shape's
        // colour.
        const Engine::Color discColor = Modulate(disc.color, painted);
        // Fewer than 3 wedges would enclose no area. With 24, each wedge spans 15 degrees and the
        // disc adds 72 vertices.
        const int n = disc.segments < 3 ? 3 : disc.segments;
        for (int k = 0; k < n; ++k) {
            const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(n);
            const float a1 =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(k + 1) / static_cast<float>(n);
            out.push_back(at(disc.centre, discColor));
            out.push_back(
                at({disc.centre.x + std::cos(a0) * disc.radius, disc.centre.y + std::sin(a0) * disc.radius},
                   discColor));
            out.push_back(
                at({disc.centre.x + std::cos(a1) * disc.radius, disc.centre.y + std::sin(a1) * disc.radius},
                   discColor));
        }
    }
}

}  // namespace Velmora::Exploration
