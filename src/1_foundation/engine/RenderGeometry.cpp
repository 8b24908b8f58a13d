/*
 * Turns world points into screen-space triangles at the end of the frame's shared vertex list.
 * Open marks where a renderer's run starts, and the count and span of written vertices are
 * measured from that mark, so the list must not shrink before they are read. Quads, polygons and
 * polylines project all their points before they add a vertex, so a shape with an unusable point
 * is dropped whole. The polygon and polyline builders then work in pixels, and both clear the
 * scratch lists they use first, as they share the one of edge normals.
 */
#include "1_foundation/engine/RenderGeometry.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

namespace {

// A vector of 1e-6 or less gives exactly zero instead of a division by almost nothing. The mitre
// code tests for that zero.
Vector2 Normalize(Vector2 v) {
    const float m = std::sqrt(v.x * v.x + v.y * v.y);
    return m > 1e-6f ? Vector2{v.x / m, v.y / m} : Vector2{0.0f, 0.0f};
}

template <typename T>
T At(std::span<const T> values, std::size_t i, T fallback) {
    if (values.empty()) return fallback;
    // Past the end the last value repeats: with two widths and five points, points 1 to 4 all get
    // widths[1].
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

std::span<const RenderVertex> RenderGeometry::Written() const {
    // The span points into the frame's vector, so adding vertices may move the storage and leave
    // it dangling.
    return std::span<const RenderVertex>(frame_.vertices).subspan(first_);
}

void RenderGeometry::AddVertices(std::span<const RenderVertex> vertices) {
    // The source must not lie in this same vector, as the span from Written does: a vector cannot
    // insert a range of its own elements.
    frame_.vertices.insert(frame_.vertices.end(), vertices.begin(), vertices.end());
}

bool RenderGeometry::Project(Vector3 world, Vector3& screen) const {
    screen = camera_.WorldToScreenPoint(world);
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) return false;
    // An orthographic camera accepts any depth, even behind it. `screen` is overwritten even when
    // the result is false.
    return camera_.orthographic || screen.z >= camera_.nearClipPlane;
}

void RenderGeometry::AddTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
    frame_.vertices.push_back(a);
    frame_.vertices.push_back(b);
    frame_.vertices.push_back(c);
}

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

namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) {
    // Twice the signed area of (o, a, b), positive for a counter-clockwise turn with y up: (0,0),
    // (1,0), (0,1) gives 1.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether `p` lies inside or on the triangle (a, b, c), wound counter-clockwise.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

Color Transparent(Color c) {
    // The colour channels stay, so a fringe fades in alpha alone and does not darken towards
    // black.
    c.a = 0.0f;
    return c;
}

}  // namespace

void RenderGeometry::AddWorldPolygon(std::span<const Vector3> points, Color color) {
    outline_.clear();
    for (const Vector3& p : points) {
        Vector3 s;
        if (!Project(p, s)) return;
        const Vector2 q{s.x, s.y};
        // Repeated corners (a closing point, a pie of a full turn) add nothing.
        if (!outline_.empty() && std::fabs(q.x - outline_.back().x) < 1e-4f &&
            std::fabs(q.y - outline_.back().y) < 1e-4f) {
            continue;
        }
        outline_.push_back(q);
    }
    // The loop above compares only neighbours, so a last point equal to the first is still there.
    // It would make an edge of no length, which has no normal for the fringe.
    while (outline_.size() > 1 && std::fabs(outline_.front().x - outline_.back().x) < 1e-4f &&
           std::fabs(outline_.front().y - outline_.back().y) < 1e-4f) {
        outline_.pop_back();
    }
    const std::size_t n = outline_.size();
    if (n < 3) return;
    float area = 0.0f;
    // The sum is twice the signed area, and its sign tells the winding: a one-pixel square gives 2
    // counter-clockwise and -2 clockwise. An outline with next to no area is not drawn.
    for (std::size_t i = 0; i < n; ++i) area += Cross({0.0f, 0.0f}, outline_[i], outline_[(i + 1) % n]);
    if (!std::isfinite(area) || std::fabs(area) < 1e-6f) return;
    // Corners in counter-clockwise order, then ears cut off one by one: a corner whose triangle
    // with its neighbours turns the right way and holds no other corner.
    ring_.clear();
    // Only the ring is turned round: a clockwise outline of four gives 3, 2, 1, 0. `outline_`
    // keeps its own order, which is why the fringe has to look at the winding again.
    for (std::size_t i = 0; i < n; ++i)
        ring_.push_back(static_cast<std::uint32_t>(area > 0.0f ? i : n - 1 - i));
    const auto vertex = [&](std::uint32_t i) { return RenderVertex{outline_[i], {0.5f, 0.5f}, color}; };
    std::size_t at = 0;
    std::size_t misses = 0;  // corners tried since the last ear
    // A full round of the ring without an ear ends the loop, which would otherwise never finish on
    // an outline that crosses itself.
    while (ring_.size() > 3 && misses < ring_.size()) {
        const std::size_t m = ring_.size();
        const std::uint32_t a = ring_[(at + m - 1) % m];
        const std::uint32_t b = ring_[at];
        const std::uint32_t c = ring_[(at + 1) % m];
        // A corner on a straight line gives 0 and is no ear, so no flat triangle is cut there.
        bool ear = Cross(outline_[a], outline_[b], outline_[c]) > 0.0f;
        for (std::size_t k = 0; ear && k < m; ++k) {
            const std::uint32_t q = ring_[k];
            if (q == a || q == b || q == c) continue;
            if (InTriangle(outline_[q], outline_[a], outline_[b], outline_[c])) ear = false;
        }
        if (ear) {
            AddTriangle(vertex(a), vertex(b), vertex(c));
            ring_.erase(ring_.begin() + static_cast<std::ptrdiff_t>(at));
            // After the erase `at` already names the corner that followed the ear, so it moves
            // only when the ear was last in the ring.
            if (at >= ring_.size()) at = 0;
            misses = 0;
        } else {
            at = (at + 1) % m;
            ++misses;
        }
    }
    // What is left: the last triangle, or a fan over a ring that crosses itself (no ear left).
    for (std::size_t k = 1; k + 1 < ring_.size(); ++k) {
        AddTriangle(vertex(ring_[0]), vertex(ring_[k]), vertex(ring_[k + 1]));
    }

    // A one-pixel fringe outside the edge fades the colour out, so the edge is smooth.
    const bool ccw = area > 0.0f;
    normals_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 dir = Normalize(outline_[(i + 1) % n] - outline_[i]);
        // For a counter-clockwise outline the outside is to the right of each edge: a bottom edge
        // running along (1, 0) gets (0, -1).
        normals_.push_back(ccw ? Vector2{dir.y, -dir.x} : Vector2{-dir.y, dir.x});  // outwards
    }
    const Color clear = Transparent(color);
    const auto corner = [&](std::size_t i) {
        const Vector2 prev = normals_[(i + n - 1) % n];
        const Vector2 next = normals_[i];
        const Vector2 mid = Normalize(prev + next);
        const float cosHalf = mid.x * next.x + mid.y * next.y;
        // Dividing by the cosine of half the turn keeps the fringe one pixel from both edges. At a
        // square's corner the normals (0, -1) and (1, 0) give a cosine of 0.707 and an offset of
        // (1, -1). Sharp corners stop at a length of 2, so they grow no long spikes.
        return (mid.x == 0.0f && mid.y == 0.0f) ? next : mid * (cosHalf > 0.5f ? 1.0f / cosHalf : 2.0f);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const Vector2 oi = outline_[i] + corner(i);
        const Vector2 oj = outline_[j] + corner(j);
        AddQuad({outline_[i], {0.5f, 0.5f}, color}, {outline_[j], {0.5f, 0.5f}, color},
                {oj, {0.5f, 0.5f}, clear}, {oi, {0.5f, 0.5f}, clear});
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
    // A closed line has one segment more, from the last point back to the first.
    const std::size_t segments = closed ? n : n - 1;
    // Each segment's screen normal, then each point's mitred normal.
    normals_.clear();
    lengths_.clear();
    float total = 0.0f;
    // This list holds one entry more than there are segments, so the closing segment of a loop
    // ends at u = 1 and does not run back to 0.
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
        // An end of an open line has one segment, whose normal serves both sides, so the end is
        // cut square. With three points, point 2 takes normals_[(2 + 2 - 1) % 2], the second
        // segment's.
        const Vector2 prev = hasPrev ? normals_[(i + segments - 1) % segments] : normals_[i % segments];
        const Vector2 next = hasNext ? normals_[i % segments] : prev;
        const Vector2 mid = Normalize(prev + next);
        // Where the line doubles straight back the two normals cancel out and there is no middle
        // direction, so the next segment's normal is used.
        if (mid.x == 0.0f && mid.y == 0.0f) return next;
        // Mitre: lengthen the offset so the strip keeps its width at the joint, within reason.
        const float cosHalf = mid.x * next.x + mid.y * next.y;
        const float scale = cosHalf > 0.5f ? 1.0f / cosHalf : 2.0f;
        return mid * scale;
    };
    // The strip's solid core reaches half a pixel short of its edge on either side, and a fringe
    // of one pixel fades it out across the edge, so lines are smooth. A line thinner than a pixel
    // is drawn one pixel wide and fainter by as much.
    struct Edge {
        float core;
        float outer;
        float alpha;
    };
    const auto edge = [&](std::size_t i, float z) {
        // Half the width in pixels at this point's depth. A half of 3 gives a core of 2.5 and an
        // outer edge of 3.5; a half of 0.2 gives no core, an outer edge of 1 and alpha 0.4. The
        // negated test below also catches NaN.
        const float half = 0.5f * At(widths, i, 0.1f) * camera_.PixelsPerUnit(z);
        if (!(half > 0.0f)) return Edge{0.0f, 0.0f, 0.0f};
        if (half < 0.5f) return Edge{0.0f, 1.0f, 2.0f * half};
        return Edge{half - 0.5f, half + 0.5f, 1.0f};
    };
    // If all points land on one pixel the total is 0, and 1 stands in to keep the division for u
    // valid.
    const float length = total > 0.0f ? total : 1.0f;
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t j = (i + 1) % n;
        const Vector3& a = projected_[i];
        const Vector3& b = projected_[j];
        const Edge ea = edge(i, a.z);
        const Edge eb = edge(j, b.z);
        const Vector2 na = pointNormal(i);
        const Vector2 nb = pointNormal(j);
        Color ca = At(colors, i, Color{1.0f, 1.0f, 1.0f, 1.0f});
        Color cb = At(colors, j, Color{1.0f, 1.0f, 1.0f, 1.0f});
        ca.a *= ea.alpha;
        cb.a *= eb.alpha;
        const Color fa = Transparent(ca);
        const Color fb = Transparent(cb);
        const float ua = lengths_[i] / length;
        const float ub = lengths_[i + 1] / length;
        const Vector2 pa{a.x, a.y};
        const Vector2 pb{b.x, b.y};
        // v runs 0..1 across the whole strip, fringes included.
        const float va = ea.outer > 0.0f ? 0.5f * ea.core / ea.outer : 0.0f;
        // With a core of 2.5 and an outer edge of 3.5 this is about 0.36, so the core spans v from
        // 0.14 to 0.86.
        const float vb = eb.outer > 0.0f ? 0.5f * eb.core / eb.outer : 0.0f;
        const Vector2 coreA = na * ea.core;
        const Vector2 coreB = nb * eb.core;
        const Vector2 outerA = na * ea.outer;
        const Vector2 outerB = nb * eb.outer;
        // Without a core at either end this quad would have no area; the two fringes below then
        // meet on the centre line.
        if (ea.core > 0.0f || eb.core > 0.0f) {
            AddQuad({pa + coreA, {ua, 0.5f - va}, ca}, {pb + coreB, {ub, 0.5f - vb}, cb},
                    {pb - coreB, {ub, 0.5f + vb}, cb}, {pa - coreA, {ua, 0.5f + va}, ca});
        }
        AddQuad({pa + outerA, {ua, 0.0f}, fa}, {pb + outerB, {ub, 0.0f}, fb},
                {pb + coreB, {ub, 0.5f - vb}, cb}, {pa + coreA, {ua, 0.5f - va}, ca});
        AddQuad({pa - coreA, {ua, 0.5f + va}, ca}, {pb - coreB, {ub, 0.5f + vb}, cb},
                {pb - outerB, {ub, 1.0f}, fb}, {pa - outerA, {ua, 1.0f}, fa});
    }
}

}  // namespace Velmora::Engine
