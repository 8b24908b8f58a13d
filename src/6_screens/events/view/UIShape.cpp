/*
 * Collects coloured polygons and turns them into triangles when the graphic's mesh is built.
 * Rectangles, discs and line segments are all reduced to polygons on entry, so the mesh code knows
 * just one kind of shape. Polygons are emitted in the order they were added, and later ones
 * therefore cover earlier ones. Shapes come from serialized fields through Read, from the Add
 * methods, or from SetPicture, which replaces everything and also sets a frame that makes the
 * drawing scale to its rectangle.
 */
#include "6_screens/events/view/UIShape.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/LineStroke.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/RenderVertex.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Dialogs {

namespace {

// Accepts exactly two numbers and leaves _point untouched when it refuses.
bool ReadPoint(const Engine::Json& _json, Engine::Vector2& _point) {
    if (!_json.is_array() || _json.size() != 2 || !_json[0].is_number() || !_json[1].is_number())
        return false;
    _point = {_json[0].get<float>(), _json[1].get<float>()};
    return true;
}

// An entry's optional "color": white when it has none, for the graphic's colour to tint.
bool ReadEntryColor(Engine::FieldReader& _entry, Engine::Color& _color) {
    _color = {1.0f, 1.0f, 1.0f, 1.0f};
    return !_entry.Has("color") || Engine::RenderFields::ReadColor(_entry, "color", _color);
}

// Reads each entry of the list field `_name` with `_readEntry`, which returns false for a
// malformed one: that one is reported with its place in the list and left out.
template <class ReadEntry>
void ReadEntries(Engine::FieldReader& _fields, std::string_view _name, std::string_view _expected,
                 std::string_view _what, std::string_view _shouldHave, ReadEntry&& _readEntry) {
    // A missing list is no error and adds nothing; only a field of the wrong kind is reported.
    const Engine::Json* raw = _fields.Raw(_name);
    if (raw == nullptr) return;
    if (!raw->is_array()) {
        _fields.Report("field \"" + std::string(_name) + "\" should be a list of " + std::string(_expected));
        return;
    }
    for (std::size_t i = 0; i < raw->size(); ++i) {
        const Engine::Json& entry = (*raw)[i];
        // An entry that is not an object fails before a reader is made for it. Places count from
        // 0, so a bad second disc is reported as "disc 1", and the loop goes on with the rest.
        bool ok = entry.is_object();
        if (ok) {
            Engine::FieldReader reader(entry);
            ok = _readEntry(reader, entry) && reader.Problems().empty();
        }
        if (!ok)
            _fields.Report(std::string(_what) + " " + std::to_string(i) + " should have " +
                           std::string(_shouldHave));
    }
}

}  // namespace

// Polygons are read before discs whatever their order in the data, so discs from the fields lie on
// top of polygons from the fields.
void UIShape::Read(Engine::FieldReader& _fields) {
    Graphic::Read(_fields);
    ReadEntries(_fields, "polygons", "{\"points\", \"color\"}", "polygon",
                "three points [x, y] or more and a colour",
                [this](Engine::FieldReader& _entry, const Engine::Json& _json) {
                    const auto points = _json.find("points");
                    if (points == _json.end() || !points->is_array() || points->size() < 3) return false;
                    Engine::Color painted;
                    if (!ReadEntryColor(_entry, painted)) return false;
                    // All the corners are read before anything is added, so one bad point drops
                    // the whole polygon instead of leaving a partial one.
                    std::vector<Engine::Vector2> corners(points->size());
                    for (std::size_t k = 0; k < corners.size(); ++k)
                        if (!ReadPoint((*points)[k], corners[k])) return false;
                    AddPolygon(std::move(corners), painted);
                    return true;
                });
    ReadEntries(_fields, "discs", "{\"centre\", \"radius\", \"color\"}", "disc",
                "a centre [x, y], a positive radius and a colour",
                [this](Engine::FieldReader& _entry, const Engine::Json&) {
                    Engine::Vector2 centre;
                    float radius = 0.0f;
                    int segments = 32;
                    Engine::Color painted;
                    if (!_entry.Read("centre", centre) || !_entry.Read("radius", radius) || radius <= 0.0f)
                        return false;
                    // The segment count is optional and stays at 32 when absent. Fewer than three
                    // is refused here because AddPolygon would drop such a disc without a report.
                    if (_entry.Has("segments") && (!_entry.Read("segments", segments) || segments < 3))
                        return false;
                    if (!ReadEntryColor(_entry, painted)) return false;
                    AddDisc(centre, radius, painted, segments);
                    return true;
                });
}

void UIShape::AddPolygon(std::vector<Engine::Vector2> _points, Engine::Color _color) {
    // Fewer than three points enclose no area, so they are dropped silently. Outlines should be
    // convex: PopulateMesh fans out from the first point, and a concave outline can be filled
    // beyond its edge.
    if (_points.size() < 3) return;
    polygons.push_back({std::move(_points), _color});
}

void UIShape::AddRect(Engine::Vector2 _min, Engine::Vector2 _size, Engine::Color _color) {
    // The corners go round the edge, not across it. In a crossed order the two triangles of the
    // fan would not cover the rectangle.
    AddPolygon(
        {_min, {_min.x, _min.y + _size.y}, {_min.x + _size.x, _min.y + _size.y}, {_min.x + _size.x, _min.y}},
        _color);
}

// Spaces the points evenly round the circle, starting on the right: four segments of radius 10
// about the origin give (10, 0), (0, 10), (-10, 0) and (0, -10). The segment count must not be
// negative, since the cast for reserve would make it enormous; 0 to 2 add nothing.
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
    // Each segment becomes a quad of its own, with no joint added at the bends. Writing i + 1 <
    // size keeps an empty list from wrapping round, and a segment that yields no quad is skipped.
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        if (const auto quad = Engine::StrokeSegment(_points[i], _points[i + 1], _width))
            AddPolygon({(*quad)[0], (*quad)[1], (*quad)[2], (*quad)[3]}, _color);
    }
}

// A silhouette colour replaces the colour of every polygon. The picture's size becomes the frame,
// which switches PopulateMesh from plain units to fitting.
void UIShape::SetPicture(const Engine::ShapePicture& _picture, std::optional<Engine::Color> _silhouette) {
    polygons.clear();
    for (const Engine::ShapePicture::Polygon& polygon : _picture.polygons)
        polygons.push_back({polygon.points, _silhouette.value_or(polygon.color)});
    frame = _picture.size;
}

void UIShape::PopulateMesh(std::vector<Engine::RenderVertex>& out, const Engine::Rect& rect,
                           Engine::Color tint) {
    float scale = 1.0f;
    Engine::Vector2 origin{rect.x, rect.y};
    // Without a frame, points are plain units from the rectangle's origin. With one, the smaller
    // ratio keeps the proportions and the rest is split evenly: a 100 by 50 frame in a 200 by 200
    // rectangle gets scale min(2, 4) = 2, fills 200 by 100 and starts 50 above the rectangle's y.
    if (frame.x > 0.0f && frame.y > 0.0f) {
        scale = std::min(rect.width / frame.x, rect.height / frame.y);
        origin = {rect.x + (rect.width - frame.x * scale) * 0.5f,
                  rect.y + (rect.height - frame.y * scale) * 0.5f};
    }
    for (const Polygon& polygon : polygons) {
        const Engine::Color painted = Modulate(polygon.color, tint);
        const auto at = [&](Engine::Vector2 _p) {
            return Engine::RenderVertex{
                {origin.x + _p.x * scale, origin.y + _p.y * scale}, {0.0f, 0.0f}, painted};
        };
        // Each triangle shares the first point: five points give 0-1-2, 0-2-3 and 0-3-4, which is
        // nine vertices. SetPicture does not check point counts, but a polygon with fewer than
        // three never enters this loop.
        for (std::size_t i = 1; i + 1 < polygon.points.size(); ++i) {
            out.push_back(at(polygon.points[0]));
            out.push_back(at(polygon.points[i]));
            out.push_back(at(polygon.points[i + 1]));
        }
    }
}

}  // namespace Velmora::Dialogs
