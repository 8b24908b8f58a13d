/*
 * Turns world-space shapes into screen-space triangles appended to the frame's shared vertex list.
 * Open marks where a new batch starts, and VertexCount tells how much has been added since. World
 * shapes are projected point by point before any triangle is added, so a shape with one unusable
 * point is dropped whole and never half drawn. The projection, normal and length buffers are
 * members that each call clears and refills, which saves allocations.
 */
#include "engine/RenderGeometry.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

namespace {

Vector2 Normalize(Vector2 v) {
    const float m = std::sqrt(v.x * v.x + v.y * v.y);
    // A vector too short to have a direction becomes zero rather than a division by almost
    // nothing; AddPolyline tests for that zero.
    return m > 1e-6f ? Vector2{v.x / m, v.y / m} : Vector2{0.0f, 0.0f};
}

// Lists may be shorter than the points they style: past the end the last value repeats, so with
// widths {0.2, 0.1} point 5 gets 0.1. An empty list gives the fallback.
template <typename T>
T At(std::span<const T> values, std::size_t i, T fallback) {
    if (values.empty()) return fallback;
    return values[std::min(i, values.size() - 1)];
}

}  // namespace

void RenderGeometry::Open() {
    texture_.reset();
    first_ = static_cast<std::uint32_t>(frame_.vertices.size());
}

std::uint32_t RenderGeometry::VertexCount() const {
    return static_cast<std::uint32_t>(frame_.vertices.size()) - first_;
}

bool RenderGeometry::Project(Vector3 world, Vector3& screen) const {
    screen = camera_.WorldToScreenPoint(world);
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) return false;
    // An orthographic camera accepts any depth. With perspective, a point nearer than the near
    // plane is refused, since dividing by its depth would give a wild or mirrored position.
    return camera_.orthographic || screen.z >= camera_.nearClipPlane;
}

void RenderGeometry::AddTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
    frame_.vertices.push_back(a);
    frame_.vertices.push_back(b);
    frame_.vertices.push_back(c);
}

// Corners must go round the outline in order, because the quad is split along the diagonal from a
// to c.
void RenderGeometry::AddQuad(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c,
                             const RenderVertex& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void RenderGeometry::AddWorldQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], Color color) {
    RenderVertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vector3 s;
        if (!Project(corners[i], s)) return;
        v[i] = {{s.x, s.y}, uvs[i], color};
    }
    AddQuad(v[0], v[1], v[2], v[3]);
}

// Joins the first point to each following pair, so n points give n - 2 triangles. The outline must
// be convex, or at least wholly visible from its first point. Every vertex samples the middle of
// the texture.
void RenderGeometry::AddWorldFan(std::span<const Vector3> points, Color color) {
    if (points.size() < 3) return;
    projected_.clear();
    for (const Vector3& p : points) {
        Vector3 s;
        if (!Project(p, s)) return;
        projected_.push_back(s);
    }
    const RenderVertex first{{projected_[0].x, projected_[0].y}, {0.5f, 0.5f}, color};
    for (std::size_t i = 1; i + 1 < projected_.size(); ++i) {
        AddTriangle(first, {{projected_[i].x, projected_[i].y}, {0.5f, 0.5f}, color},
                    {{projected_[i + 1].x, projected_[i + 1].y}, {0.5f, 0.5f}, color});
    }
}

void RenderGeometry::AddPolyline(std::span<const Vector3> points, std::span<const float> widths,
                                 std::span<const Color> colors, bool closed) {
    const std::size_t n = points.size();
    if (n < 2) return;
    projected_.clear();
    for (const Vector3& p : points) {
        Vector3 s;
        if (!Project(p, s)) return;
        projected_.push_back(s);
    }
    // A closed line has one more segment, from the last point back to the first: 4 points give 4
    // segments closed and 3 open.
    const std::size_t segments = closed ? n : n - 1;
    // Each segment's screen normal, then each point's mitred normal.
    normals_.clear();
    lengths_.clear();
    float total = 0.0f;
    // Starts at 0, so lengths_ holds one entry more than there are segments, and segment i runs
    // from entry i to entry i + 1.
    lengths_.push_back(0.0f);
    for (std::size_t i = 0; i < segments; ++i) {
        const Vector3& a = projected_[i];
        const Vector3& b = projected_[(i + 1) % n];
        const Vector2 dir = Normalize({b.x - a.x, b.y - a.y});
        normals_.push_back({-dir.y, dir.x});
        total += std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
        lengths_.push_back(total);
    }
    auto pointNormal = [&](std::size_t i) -> Vector2 {
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i < n - 1;
        // The modulo wraps point 0 of a closed line to the last segment. An open line's end points
        // have one neighbour, whose normal then serves as both.
        const Vector2 prev = hasPrev ? normals_[(i + segments - 1) % segments] : normals_[i % segments];
        const Vector2 next = hasNext ? normals_[i % segments] : prev;
        const Vector2 mid = Normalize(prev + next);
        // The two normals cancel out where the line folds straight back on itself, so there is no
        // middle direction to use.
        if (mid.x == 0.0f && mid.y == 0.0f) return next;
        // Mitre: lengthen the offset so the strip keeps its width at the joint, within reason.
        const float cosHalf = mid.x * next.x + mid.y * next.y;
        // At a right-angle turn cosHalf is about 0.707, which lengthens the offset by 1.414. From
        // a turn of 120 degrees on, the factor stays at 2, so sharp corners don't grow long
        // spikes.
        const float scale = cosHalf > 0.5f ? 1.0f / cosHalf : 2.0f;
        return mid * scale;
    };
    // If all points land on one pixel position the total is 0, and this avoids dividing by it.
    const float length = total > 0.0f ? total : 1.0f;
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t j = (i + 1) % n;
        const Vector3& a = projected_[i];
        const Vector3& b = projected_[j];
        // Widths are in world units, and each end is scaled at its own depth, so a line going away
        // from a perspective camera tapers.
        const float halfA = 0.5f * At(widths, i, 0.1f) * camera_.PixelsPerUnit(a.z);
        const float halfB = 0.5f * At(widths, j, 0.1f) * camera_.PixelsPerUnit(b.z);
        const Vector2 na = pointNormal(i) * halfA;
        const Vector2 nb = pointNormal(j) * halfB;
        const Color ca = At(colors, i, Color{1.0f, 1.0f, 1.0f, 1.0f});
        const Color cb = At(colors, j, Color{1.0f, 1.0f, 1.0f, 1.0f});
        const float ua = lengths_[i] / length;
        // Uses i + 1 and not the wrapped j: the closing segment of a loop must end at 1, not run
        // back to 0.
        const float ub = lengths_[i + 1] / length;
        const Vector2 pa{a.x, a.y};
        const Vector2 pb{b.x, b.y};
        AddQuad({pa + na, {ua, 0.0f}, ca}, {pb + nb, {ub, 0.0f}, cb}, {pb - nb, {ub, 1.0f}, cb},
                {pa - na, {ua, 1.0f}, ca});
    }
}

}  // namespace Velmora::Engine
