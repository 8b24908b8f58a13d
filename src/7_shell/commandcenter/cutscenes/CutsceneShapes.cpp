/*
 * Turns layout data into the flat drawings of a cutscene. CutsceneShapes parses its list when its
 * fields are read, dropping and reporting each entry it cannot understand, and draws what is left
 * once, at Awake. The parsing helpers answer with an empty optional for malformed data, which
 * travels up to Read as one skipped shape. CutsceneFigure follows the same two steps, with the
 * drawing left to a speaker portrait.
 */
#include "7_shell/commandcenter/cutscenes/CutsceneShapes.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "6_screens/events/view/SpeakerPortrait.h"
#include "6_screens/events/view/UIShape.h"

#include <optional>

namespace Velmora::Cutscenes {

namespace {

// Accepts three or four numbers. With three the alpha is 1, so [1, 0, 0] gives opaque red. A
// missing colour counts as malformed, which makes the colour compulsory for every shape.
std::optional<Engine::Color> ColorOf(const Engine::Json& _entry) {
    const auto found = _entry.find("color");
    if (found == _entry.end() || !found->is_array() || found->size() < 3 || found->size() > 4)
        return std::nullopt;
    for (const Engine::Json& v : *found) {
        if (!v.is_number()) return std::nullopt;
    }
    const Engine::Json& c = *found;
    return Engine::Color{c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                         c.size() == 4 ? c[3].get<float>() : 1.0f};
}

// Numbers of a flat array, or nothing when it is not one of that length.
std::optional<std::vector<float>> NumbersOf(const Engine::Json& _value, std::size_t _count) {
    if (!_value.is_array() || _value.size() != _count) return std::nullopt;
    std::vector<float> numbers;
    for (const Engine::Json& v : _value) {
        if (!v.is_number()) return std::nullopt;
        numbers.push_back(v.get<float>());
    }
    return numbers;
}

// One bad point refuses the whole list, since leaving it out would silently change the outline.
// _least is the smallest count that still makes the figure: 3 for a polygon, 2 for a line.
std::optional<std::vector<Engine::Vector2>> PointsOf(const Engine::Json& _value, std::size_t _least) {
    if (!_value.is_array() || _value.size() < _least) return std::nullopt;
    std::vector<Engine::Vector2> points;
    for (const Engine::Json& point : _value) {
        const std::optional<std::vector<float>> xy = NumbersOf(point, 2);
        if (!xy) return std::nullopt;
        points.push_back({(*xy)[0], (*xy)[1]});
    }
    return points;
}

// The keys are tried in the order rect, disc, polygon, line, and the first one present decides. An
// entry with both "rect" and "disc" is a rect, and if that rect is malformed the entry is refused
// without trying the disc.
std::optional<CutsceneShapes::Shape> ShapeOf(const Engine::Json& _entry) {
    if (!_entry.is_object()) return std::nullopt;
    const std::optional<Engine::Color> color = ColorOf(_entry);
    if (!color) return std::nullopt;
    CutsceneShapes::Shape shape;
    shape.color = *color;
    if (const auto rect = _entry.find("rect"); rect != _entry.end()) {
        const std::optional<std::vector<float>> v = NumbersOf(*rect, 4);
        if (!v) return std::nullopt;
        shape.kind = CutsceneShapes::Kind::Rect;
        shape.points = {{(*v)[0], (*v)[1]}, {(*v)[2], (*v)[3]}};
        return shape;
    }
    if (const auto disc = _entry.find("disc"); disc != _entry.end()) {
        const std::optional<std::vector<float>> v = NumbersOf(*disc, 3);
        if (!v || (*v)[2] <= 0.0f) return std::nullopt;
        shape.kind = CutsceneShapes::Kind::Disc;
        // The radius travels in the x of a second point: [40, 30, 5] is stored as (40, 30) and (5,
        // 0), and Awake takes the 5 back from points[1].x.
        shape.points = {{(*v)[0], (*v)[1]}, {(*v)[2], 0.0f}};
        return shape;
    }
    if (const auto polygon = _entry.find("polygon"); polygon != _entry.end()) {
        std::optional<std::vector<Engine::Vector2>> points = PointsOf(*polygon, 3);
        if (!points) return std::nullopt;
        shape.kind = CutsceneShapes::Kind::Polygon;
        shape.points = std::move(*points);
        return shape;
    }
    if (const auto line = _entry.find("line"); line != _entry.end()) {
        std::optional<std::vector<Engine::Vector2>> points = PointsOf(*line, 2);
        if (!points) return std::nullopt;
        shape.kind = CutsceneShapes::Kind::Line;
        shape.points = std::move(*points);
        // The width is optional, and without it the line keeps the default of Shape. A width that
        // is given must be a number above zero, or the line is refused.
        if (const auto width = _entry.find("width"); width != _entry.end()) {
            if (!width->is_number() || width->get<float>() <= 0.0f) return std::nullopt;
            shape.width = width->get<float>();
        }
        return shape;
    }
    return std::nullopt;
}

}  // namespace

void CutsceneShapes::Read(Engine::FieldReader& _fields) {
    const Engine::Json* raw = _fields.Raw("shapes");
    // Without the field, or with one that is not a list, the shapes already held stay as they are.
    if (raw == nullptr) return;
    if (!raw->is_array()) {
        _fields.Report("shapes: expected a list of shapes");
        return;
    }
    shapes.clear();
    std::size_t index = 0;
    for (const Engine::Json& entry : *raw) {
        if (std::optional<Shape> shape = ShapeOf(entry)) {
            shapes.push_back(std::move(*shape));
        } else {
            _fields.Report(
                "shapes[" + std::to_string(index) +
                "]: a shape is a \"rect\", \"disc\", \"polygon\" or \"line\" with a \"color\"; skipped");
        }
        // Skipped entries are counted too, so the number in a report is the entry's place in the
        // layout list and not in the kept shapes.
        ++index;
    }
}

void CutsceneShapes::Awake() {
    Dialogs::UIShape* graphic = gameObject().GetComponent<Dialogs::UIShape>();
    if (graphic == nullptr) graphic = &gameObject().AddComponent<Dialogs::UIShape>();
    // A graphic already on the object may hold other shapes; clearing it leaves just this list,
    // added in layout order.
    graphic->Clear();
    for (const Shape& shape : shapes) {
        switch (shape.kind) {
            case Kind::Rect:
                // ShapeOf has stored two points for each rect and disc, which is why they are
                // indexed here without a check.
                graphic->AddRect(shape.points[0], shape.points[1], shape.color);
                break;
            case Kind::Disc:
                graphic->AddDisc(shape.points[0], shape.points[1].x, shape.color);
                break;
            case Kind::Polygon:
                graphic->AddPolygon(shape.points, shape.color);
                break;
            case Kind::Line:
                graphic->AddPolyline(shape.points, shape.width, shape.color);
                break;
        }
    }
}

void CutsceneFigure::Read(Engine::FieldReader& _fields) {
    _fields.Read("picture", picture);
    _fields.Read("speaker", speaker);
}

void CutsceneFigure::Awake() {
    Dialogs::SpeakerPortrait* portrait = gameObject().GetComponent<Dialogs::SpeakerPortrait>();
    // A portrait already on the object is reused, so a layout can bring its own.
    if (portrait == nullptr) portrait = &gameObject().AddComponent<Dialogs::SpeakerPortrait>();
    portrait->Draw(picture, speaker);
}

}  // namespace Velmora::Cutscenes
