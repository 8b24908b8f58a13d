/*
 * Holds a drawing as a list of coloured polygons and turns it into triangles. Read fills the list
 * from JSON, and the Add methods fill it from code. Rects, discs and polylines are all reduced to
 * point lists that pass through AddPolygon, so PopulateMesh has one kind of shape to handle. It
 * emits the polygons in the order they were added, each with its own colour combined with the
 * graphic's tint.
 */
#include "events/view/UIShape.h"

#include "engine/FieldReader.h"
#include "engine/Json.h"
#include "engine/Rect.h"
#include "engine/RenderVertex.h"

#include <cmath>
#include <numbers>

namespace Velmora::Dialogs {

namespace {

// Takes exactly two numbers; on failure `_point` is left as it was.
bool ReadPoint(const Engine::Json& _json, Engine::Vector2& _point) {
    if (!_json.is_array() || _json.size() != 2 || !_json[0].is_number() || !_json[1].is_number()) return false;
    _point = {_json[0].get<float>(), _json[1].get<float>()};
    return true;
}

// A missing colour counts as success and leaves the caller's default in place, while a malformed
// one fails the whole entry. Three numbers get an alpha of 1, so [1, 0.5, 0] becomes (1, 0.5, 0,
// 1).
bool ReadShapeColor(const Engine::Json& _entry, Engine::Color& _color) {
    const auto found = _entry.find("color");
    if (found == _entry.end()) return true;  // white, tinted by the graphic's colour
    const Engine::Json& c = *found;
    if (!c.is_array() || c.size() < 3 || c.size() > 4) return false;
    for (const Engine::Json& v : c)
        if (!v.is_number()) return false;
    _color = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c.size() == 4 ? c[3].get<float>() : 1.0f};
    return true;
}

}  // namespace

// A bad entry is reported with its index and skipped, and the rest are still read. Polygons are
// read before discs, so discs from the data come later in the list, whichever field is written
// first.
void UIShape::Read(Engine::FieldReader& _fields) {
    Graphic::Read(_fields);
    if (const Engine::Json* raw = _fields.Raw("polygons")) {
        if (!raw->is_array()) {
            _fields.Report("field \"polygons\" should be a list of {\"points\", \"color\"}");
        } else {
            for (std::size_t i = 0; i < raw->size(); ++i) {
                const Engine::Json& entry = (*raw)[i];
                std::vector<Engine::Vector2> points;
                Engine::Color painted{1.0f, 1.0f, 1.0f, 1.0f};
                // The order of the tests matters: each one makes sure of the type or key that the
                // next one reads.
                bool ok = entry.is_object() && entry.contains("points") && entry["points"].is_array() &&
                          entry["points"].size() >= 3 && ReadShapeColor(entry, painted);
                if (ok) {
                    for (const Engine::Json& point : entry["points"]) {
                        Engine::Vector2 p;
                        if (!ReadPoint(point, p)) {
                            // One bad point rejects the whole polygon; the points gathered so far
                            // are dropped with the local vector.
                            ok = false;
                            break;
                        }
                        points.push_back(p);
                    }
                }
                if (!ok) {
                    _fields.Report("polygon " + std::to_string(i) + " should have three points [x, y] or more and a colour");
                    continue;
                }
                AddPolygon(std::move(points), painted);
            }
        }
    }
    if (const Engine::Json* raw = _fields.Raw("discs")) {
        if (!raw->is_array()) {
            _fields.Report("field \"discs\" should be a list of {\"centre\", \"radius\", \"color\"}");
        } else {
            for (std::size_t i = 0; i < raw->size(); ++i) {
                const Engine::Json& entry = (*raw)[i];
                Engine::Vector2 centre;
                Engine::Color painted{1.0f, 1.0f, 1.0f, 1.0f};
                int segments = 32;
                // "segments" may be left out, which keeps the default of 32, but when present it
                // must be a whole number of at least 3. The contains tests come before each
                // lookup, so a missing key is never indexed.
                const bool ok = entry.is_object() && entry.contains("centre") && ReadPoint(entry["centre"], centre) &&
                                entry.contains("radius") && entry["radius"].is_number() &&
                                entry["radius"].get<float>() > 0.0f && ReadShapeColor(entry, painted) &&
                                (!entry.contains("segments") ||
                                 (entry["segments"].is_number_integer() && entry["segments"].get<int>() >= 3));
                if (!ok) {
                    _fields.Report("disc " + std::to_string(i) + " should have a centre [x, y], a positive radius and a colour");
                    continue;
                }
                if (entry.contains("segments")) segments = entry["segments"].get<int>();
                AddDisc(centre, entry["radius"].get<float>(), painted, segments);
            }
        }
    }
}

// Fewer than three points enclose no area and are dropped silently, so the stored polygons that
// come through here have at least one triangle.
void UIShape::AddPolygon(std::vector<Engine::Vector2> _points, Engine::Color _color) {
    if (_points.size() < 3) return;
    polygons.push_back({std::move(_points), _color});
}

// Lists the corners in order around the edge: a min of (1, 2) and a size of (4, 3) give (1, 2),
// (1, 5), (5, 5), (5, 2).
void UIShape::AddRect(Engine::Vector2 _min, Engine::Vector2 _size, Engine::Color _color) {
    AddPolygon(
        {_min, {_min.x, _min.y + _size.y}, {_min.x + _size.x, _min.y + _size.y}, {_min.x + _size.x, _min.y}},
        _color);
}

// Spaces the points evenly from angle 0 and does not repeat the first, as the triangle fan closes
// the outline. Four segments of radius 2 around the origin give about (2, 0), (0, 2), (-2, 0), (0,
// -2). `_segments` must not be negative, because it is cast to an unsigned size; 0 to 2 add
// nothing.
void UIShape::AddDisc(Engine::Vector2 _centre, float _radius, Engine::Color _color, int _segments) {
    std::vector<Engine::Vector2> points;
    points.reserve(static_cast<std::size_t>(_segments));
    for (int i = 0; i < _segments; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(_segments);
        points.push_back({_centre.x + _radius * std::cos(angle), _centre.y + _radius * std::sin(angle)});
    }
    AddPolygon(std::move(points), _color);
}

void UIShape::AddPolyline(const std::vector<Engine::Vector2>& _points, float _width, Engine::Color _color) {
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        const Engine::Vector2 a = _points[i];
        const Engine::Vector2 b = _points[i + 1];
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Two equal points have no direction, and the divisions below would be by zero.
        if (length <= 0.0f) continue;
        // Each segment runs half a width past its ends, so the joins close.
        const float ux = dx / length * _width * 0.5f;
        const float uy = dy / length * _width * 0.5f;
        // The normal is the half-width step (ux, uy) turned a quarter. From (0, 0) to (10, 0) with
        // width 2, the step is (1, 0) and the normal (0, 1), so the corners are (-1, 1), (11, 1),
        // (11, -1), (-1, -1).
        const Engine::Vector2 n{-uy, ux};
        AddPolygon({{a.x - ux + n.x, a.y - uy + n.y},
                    {b.x + ux + n.x, b.y + uy + n.y},
                    {b.x + ux - n.x, b.y + uy - n.y},
                    {a.x - ux - n.x, a.y - uy - n.y}},
                   _color);
    }
}

// Points are offsets from the rect's x and y; the rect's size does not scale the drawing.
void UIShape::PopulateMesh(std::vector<Engine::RenderVertex>& out, const Engine::Rect& rect,
                           Engine::Color tint) {
    for (const Polygon& polygon : polygons) {
        const Engine::Color painted = Modulate(polygon.color, tint);
        const auto at = [&](Engine::Vector2 _p) {
            return Engine::RenderVertex{{rect.x + _p.x, rect.y + _p.y}, {0.0f, 0.0f}, painted};
        };
        // Fans out from the first point: five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
        // This fills convex outlines correctly; a concave one may spill past its edge.
        for (std::size_t i = 1; i + 1 < polygon.points.size(); ++i) {
            out.push_back(at(polygon.points[0]));
            out.push_back(at(polygon.points[i]));
            out.push_back(at(polygon.points[i + 1]));
        }
    }
}

}  // namespace Velmora::Dialogs
