/*
 * Turns a JSON record into a tree of graphics and that tree into coloured triangles. Read replaces
 * the tree through ReadGraphic, which collects problems instead of stopping at them. PopulateMesh
 * clears the paint styles' change marks, then DrawGraphic walks the tree, hands the nearest paint
 * and stroke down from group to shape and appends vertices to the output. Outlines are built in
 * one scratch list that each shape overwrites.
 */
#include "5_kit/rendering/lineworks/LWCanvas.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/RenderVertex.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Rendering::LineWorks {

namespace {

// Takes exactly two numbers; anything else leaves _out as it was.
bool ReadVector(const Engine::Json& _json, Engine::Vector2& _out) {
    if (!_json.is_array() || _json.size() != 2 || !_json[0].is_number() || !_json[1].is_number())
        return false;
    _out = {_json[0].get<float>(), _json[1].get<float>()};
    return true;
}

// Three channels get alpha 1, so [1, 0.5, 0] is opaque. A rejected value leaves _out untouched,
// which is why a style with a bad colour stays white.
bool ReadColor(const Engine::Json& _json, Engine::Color& _out) {
    if (!_json.is_array() || _json.size() < 3 || _json.size() > 4) return false;
    for (const auto& channel : _json) {
        if (!channel.is_number()) return false;
    }
    _out = {_json[0].get<float>(), _json[1].get<float>(), _json[2].get<float>(),
            _json.size() == 4 ? _json[3].get<float>() : 1.0f};
    return true;
}

}  // namespace

// Needs the stops in ascending order: the first stop at or past the position closes the pair to
// blend. With stops at 0.2 and 0.6, position 0.3 gives t = 0.1 / 0.4 = 0.25. Two stops at the same
// position make a hard edge: that position itself takes the earlier colour, and anything just
// beyond blends from the later one.
Engine::Color LWStyle::ColorAt(float _position) const {
    if (gradient.empty()) return color;
    if (_position <= gradient.front().position) return gradient.front().color;
    for (std::size_t i = 1; i < gradient.size(); ++i) {
        const LWGradientStop& from = gradient[i - 1];
        const LWGradientStop& to = gradient[i];
        if (_position > to.position) continue;
        const float span = to.position - from.position;
        const float t = span > 0.0f ? (_position - from.position) / span : 1.0f;
        return Engine::Color::LerpUnclamped(from.color, to.color, t);
    }
    return gradient.back().color;
}

// The pointer goes into the style list and holds only until that list changes. DrawGraphic uses no
// later style of the same kind.
const LWStyle* LWGraphic::FirstStyle(LWStyle::Kind _kind) const {
    for (const LWStyle& style : styles) {
        if (style.kind == _kind) return &style;
    }
    return nullptr;
}

// Recurses through "graphics" and extends the path by each name: a problem in "leaf" inside a root
// graphic named "door" is reported under "root/door/leaf". One shape key counts, tried in the
// order polygon, circle, graphics; with none of them the result is a group without children, which
// draws nothing.
LWGraphic LWCanvas::ReadGraphic(const Engine::Json& _json, const std::string& _path,
                                std::vector<std::string>& _problems) {
    LWGraphic graphic;
    if (!_json.is_object()) {
        _problems.push_back(_path + ": a graphic should be an object");
        return graphic;
    }
    if (_json.contains("name") && _json["name"].is_string()) graphic.name = _json["name"].get<std::string>();
    const std::string path = _path + "/" + graphic.name;
    if (_json.contains("styles")) {
        const Engine::Json& styles = _json["styles"];
        for (std::size_t i = 0; styles.is_array() && i < styles.size(); ++i) {
            const Engine::Json& record = styles[i];
            LWStyle style;
            const std::string kind =
                record.is_object() && record.contains("kind") && record["kind"].is_string()
                    ? record["kind"].get<std::string>()
                    : std::string("paint");
            // A record without a kind counts as paint. An unknown kind drops the whole style,
            // whereas a bad colour is reported and the style kept.
            if (kind == "stroke") {
                style.kind = LWStyle::Kind::Stroke;
            } else if (kind != "paint") {
                _problems.push_back(path + ": unknown style kind \"" + kind + "\"");
                continue;
            }
            if (record.is_object() && record.contains("color") && !ReadColor(record["color"], style.color))
                _problems.push_back(path + ": a style colour should be [r, g, b(, a)]");
            if (record.is_object() && record.contains("width") && record["width"].is_number())
                style.width = record["width"].get<float>();
            graphic.styles.push_back(style);
        }
    }
    if (_json.contains("polygon")) {
        graphic.kind = LWGraphic::Kind::Polygon;
        const Engine::Json& points = _json["polygon"];
        for (std::size_t i = 0; points.is_array() && i < points.size(); ++i) {
            Engine::Vector2 point;
            if (ReadVector(points[i], point))
                graphic.points.push_back(point);
            else
                _problems.push_back(path + ": a polygon point should be [x, y]");
        }
        // Reported but kept: DrawGraphic skips an outline of fewer than three points.
        if (graphic.points.size() < 3) _problems.push_back(path + ": a polygon needs three points");
    } else if (_json.contains("circle")) {
        graphic.kind = LWGraphic::Kind::Circle;
        const Engine::Json& circle = _json["circle"];
        if (!circle.is_object() || !circle.contains("center") ||
            !ReadVector(circle["center"], graphic.center) || !circle.contains("radius") ||
            !circle["radius"].is_number()) {
            // The radius stays 0, so the outline points coincide and nothing visible is drawn.
            _problems.push_back(path + ": a circle needs a center [x, y] and a radius");
        } else {
            graphic.radius = circle["radius"].get<float>();
        }
    } else if (_json.contains("graphics")) {
        const Engine::Json& children = _json["graphics"];
        for (std::size_t i = 0; children.is_array() && i < children.size(); ++i)
            graphic.graphics.push_back(ReadGraphic(children[i], path, _problems));
    }
    return graphic;
}

void LWCanvas::Read(Engine::FieldReader& _fields) {
    Graphic::Read(_fields);
    Engine::RenderFields::ReadColor(_fields, "vertexColor", vertexColor);
    if (const Engine::Json* json = _fields.Raw("root")) {
        std::vector<std::string> problems;
        // Replaces the whole tree, so pointers to graphics or styles inside the earlier one must
        // be fetched again.
        root = ReadGraphic(*json, "root", problems);
        for (auto& problem : problems) _fields.Report(std::move(problem));
    }
}

namespace {

// Goes down through the children and adds up their counts. Marks on stroke styles are neither
// cleared nor counted: two marked paints and one marked stroke return 2.
int RebuildIn(LWGraphic& _graphic) {
    int rebuilt = 0;
    for (LWStyle& style : _graphic.styles) {
        if (style.IsPaintStyle() && style.dirty) {
            style.dirty = false;
            ++rebuilt;
        }
    }
    for (LWGraphic& child : _graphic.graphics) rebuilt += RebuildIn(child);
    return rebuilt;
}

}  // namespace

int LWCanvas::RebuildDirtyStyles() {
    return RebuildIn(root);
}

void LWCanvas::PopulateMesh(std::vector<Engine::RenderVertex>& out, const Engine::Rect& rect,
                            Engine::Color tint) {
    RebuildDirtyStyles();
    // Nothing is inherited at the root. The two tints are combined once here, and the walk passes
    // the result on unchanged.
    DrawGraphic(root, nullptr, nullptr, out, rect, Modulate(tint, vertexColor));
}

void LWCanvas::DrawGraphic(const LWGraphic& _graphic, const LWStyle* _paint, const LWStyle* _stroke,
                           std::vector<Engine::RenderVertex>& _out, const Engine::Rect& _rect,
                           Engine::Color _tint) {
    // Changes this call's own copies of the pointers, so a style reaches the graphics below but
    // not the siblings. Paint and stroke are inherited separately: a shape with its own stroke
    // still takes the group's paint.
    if (const LWStyle* own = _graphic.FirstStyle(LWStyle::Kind::Paint)) _paint = own;
    if (const LWStyle* own = _graphic.FirstStyle(LWStyle::Kind::Stroke)) _stroke = own;
    if (_graphic.IsGroup()) {
        for (const LWGraphic& child : _graphic.graphics)
            DrawGraphic(child, _paint, _stroke, _out, _rect, _tint);
        return;
    }
    // Only shapes get here, and they do not recurse, so no nested call overwrites an outline in
    // use.
    scratchOutline.clear();
    if (_graphic.kind == LWGraphic::Kind::Polygon) {
        scratchOutline.assign(_graphic.points.begin(), _graphic.points.end());
    } else {
        // Fewer than 3 points enclose no area. With 4 segments and radius 10 the points lie at
        // (10, 0), (0, 10), (-10, 0) and (0, -10) from the centre; the first is not repeated at
        // the end.
        const int segments = std::max(segmentation, 3);
        for (int i = 0; i < segments; ++i) {
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
            scratchOutline.push_back({_graphic.center.x + _graphic.radius * std::cos(angle),
                                      _graphic.center.y + _graphic.radius * std::sin(angle)});
        }
    }
    if (scratchOutline.size() < 3) return;
    const auto at = [&](Engine::Vector2 _p, Engine::Color _c) {
        return Engine::RenderVertex{{_rect.x + _p.x, _rect.y + _p.y}, {0.0f, 0.0f}, _c};
    };
    if (_paint != nullptr) {
        const Engine::Color painted = Modulate(_paint->color, _tint);
        // A fan from the first point, which is why the shape must be convex: five points give
        // triangles 0-1-2, 0-2-3 and 0-3-4, nine vertices.
        for (std::size_t i = 1; i + 1 < scratchOutline.size(); ++i) {
            _out.push_back(at(scratchOutline[0], painted));
            _out.push_back(at(scratchOutline[i], painted));
            _out.push_back(at(scratchOutline[i + 1], painted));
        }
    }
    if (_stroke != nullptr && _stroke->width > 0.0f) {
        const float half = _stroke->width * 0.5f;
        const float count = static_cast<float>(scratchOutline.size());
        for (std::size_t i = 0; i < scratchOutline.size(); ++i) {
            // The gradient position goes by point number, not by length: in a four-sided outline
            // the first edge runs from 0 to 0.25 and the closing one from 0.75 to 1.
            const Engine::Color stroked = Modulate(_stroke->ColorAt(static_cast<float>(i) / count), _tint);
            const Engine::Color strokedEnd =
                Modulate(_stroke->ColorAt(static_cast<float>(i + 1) / count), _tint);
            const Engine::Vector2 a = scratchOutline[i];
            const Engine::Vector2 b = scratchOutline[(i + 1) % scratchOutline.size()];
            const float dx = b.x - a.x;
            const float dy = b.y - a.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            // Coinciding points give no direction and would divide by zero. The skipped edge still
            // uses up its share of the gradient.
            if (length <= 0.0f) continue;
            // Half the width along the edge; turned a quarter, it is also the sideways offset.
            // Both ends are pushed out by it, so neighbouring edges overlap at the corners. From
            // (0, 0) to (10, 0) with width 2, the quad is (-1, 1), (11, 1), (11, -1), (-1, -1).
            const float ux = dx / length * half;
            const float uy = dy / length * half;
            const Engine::Vector2 p0{a.x - ux - uy, a.y - uy + ux};
            const Engine::Vector2 p1{b.x + ux - uy, b.y + uy + ux};
            const Engine::Vector2 p2{b.x + ux + uy, b.y + uy - ux};
            const Engine::Vector2 p3{a.x - ux + uy, a.y - uy - ux};
            _out.push_back(at(p0, stroked));
            _out.push_back(at(p1, strokedEnd));
            _out.push_back(at(p2, strokedEnd));
            _out.push_back(at(p0, stroked));
            _out.push_back(at(p2, strokedEnd));
            _out.push_back(at(p3, stroked));
        }
    }
}

}  // namespace Velmora::Rendering::LineWorks
