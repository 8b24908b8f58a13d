/*
 * Records where the object has been and turns that into a tapering, fading strip. LateUpdate drops
 * expired points before it adds a new one, and BuildGeometry derives each point's width and colour
 * from its age. Points are only appended at the back, so they stay in time order, which both the
 * ageing and the drawing rely on.
 */
#include "1_foundation/engine/TrailRenderer.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/RenderGeometry.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"

#include <algorithm>

namespace Velmora::Engine {

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    points_.clear();
    if (points_.capacity() == 0) points_.reserve(64);
}

void TrailRenderer::Age(double now) {
    const double oldest = now - static_cast<double>(std::max(time, 0.0f));
    // The first point young enough ends the expired run; if there is none, the whole trail is
    // erased.
    const auto firstKept =
        std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.time > oldest; });
    points_.erase(points_.begin(), firstKept);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::TimeSinceStart();
    Age(now);
    // Ageing has already run, so a trail that stopped emitting still fades away.
    if (!emitting) return;
    const Vector3 here = transform().Position();
    const float minDistance = std::max(minVertexDistance, 0.0f);
    // The empty test must come first, since back() needs a point. A minimum distance of 0 records
    // a point every late frame, even at rest.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minDistance) {
        points_.push_back({here, now});
    }
}

void TrailRenderer::BuildGeometry(RenderGeometry& out) {
    if (points_.empty()) return;
    const double now = Time::TimeSinceStart();
    const float span = time > 0.0f ? time : 1.0f;
    const Color tint = ResolvedColor();
    world_.clear();
    widths_.clear();
    colors_.clear();
    auto add = [&](Vector3 p, double at) {
        // With a time of 5, a point 2 seconds old gives 0.4; widths from 1 to 0 then make it 0.6
        // before the multiplier.
        const float t = std::clamp(static_cast<float>((now - at) / span), 0.0f, 1.0f);
        world_.push_back(p);
        widths_.push_back((startWidth + (endWidth - startWidth) * t) * widthMultiplier);
        colors_.push_back(Modulate(Color::Lerp(startColor, endColor, t), tint));
    };
    // Newest first, with the object itself at the head while it emits.
    if (emitting) {
        const Vector3 here = transform().Position();
        if (Vector3::Distance(points_.back().position, here) > 1e-5f) add(here, now);
    }
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->time);
    out.SetTexture(ResolvedTexture(nullptr));
    out.AddPolyline(world_, widths_, colors_);
}

void TrailRenderer::Read(FieldReader& fields) {
    Renderer::Read(fields);
    fields.Read("time", time);
    fields.Read("minVertexDistance", minVertexDistance);
    fields.Read("startWidth", startWidth);
    fields.Read("endWidth", endWidth);
    fields.Read("widthMultiplier", widthMultiplier);
    RenderFields::ReadColor(fields, "startColor", startColor);
    RenderFields::ReadColor(fields, "endColor", endColor);
    fields.Read("emitting", emitting);
}

}  // namespace Velmora::Engine
