#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Vector3.h"

#include <utility>
#include <vector>

namespace Velmora::Engine {

enum class VectorShapeKind { Line, Polyline, Disc, Rectangle, Arc };

// How a vector shape is painted: a fill, a stroke of a world width along its outline, or both.
struct VectorShapeStyle {
    bool filled = false;
    Color fillColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool stroked = true;
    Color strokeColor{1.0f, 1.0f, 1.0f, 1.0f};
    float strokeWidth = 0.05f;

    bool operator==(const VectorShapeStyle&) const = default;
};

// One shape of the vector kit, in its renderer's local space: a line, a polyline (open or
// closed; a closed one fills, convex or not, if its outline does not cross itself), a disc, a rectangle about
// its centre, or an arc between two angles in degrees (counter-clockwise from +X; its fill is the pie slice).
// Lines and open polylines have no fill.
struct VectorShape {
    VectorShapeKind kind = VectorShapeKind::Line;
    std::vector<Vector3> points;  // line and polyline
    bool closed = false;
    Vector3 center;
    float radius = 0.5f;
    float width = 1.0f;
    float height = 1.0f;
    float startAngle = 0.0f;
    float endAngle = 360.0f;
    VectorShapeStyle style;

    bool operator==(const VectorShape&) const = default;

    static VectorShape Line(Vector3 from, Vector3 to, VectorShapeStyle style = {}) {
        VectorShape s;
        s.points = {from, to};
        s.style = style;
        return s;
    }
    static VectorShape Polyline(std::vector<Vector3> points, bool closed, VectorShapeStyle style = {}) {
        VectorShape s;
        s.kind = VectorShapeKind::Polyline;
        s.points = std::move(points);
        s.closed = closed;
        s.style = style;
        return s;
    }
    static VectorShape Disc(Vector3 center, float radius, VectorShapeStyle style = {}) {
        VectorShape s;
        s.kind = VectorShapeKind::Disc;
        s.center = center;
        s.radius = radius;
        s.style = style;
        return s;
    }
    static VectorShape Rectangle(Vector3 center, float width, float height, VectorShapeStyle style = {}) {
        VectorShape s;
        s.kind = VectorShapeKind::Rectangle;
        s.center = center;
        s.width = width;
        s.height = height;
        s.style = style;
        return s;
    }
    static VectorShape Arc(Vector3 center, float radius, float startDegrees, float endDegrees,
                           VectorShapeStyle style = {}) {
        VectorShape s;
        s.kind = VectorShapeKind::Arc;
        s.center = center;
        s.radius = radius;
        s.startAngle = startDegrees;
        s.endAngle = endDegrees;
        s.style = style;
        return s;
    }
};

}  // namespace Velmora::Engine
