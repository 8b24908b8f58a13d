#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/Vector2.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Rendering::LineWorks {

// How a paint style lays its material's texture over a shape.
enum class LWTextureMode { None = 0, Stretch = 1, Tile = 2 };

// A colour at a position (0 to 1) along a stroke's outline.
struct LWGradientStop {
    float position = 0.0f;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

// One style of a graphic: a paint (a fill colour with the material it is drawn with) or a stroke
// (an outline of a width, in its colour or, when it has stops, in a linear gradient along the
// outline from its first point). A paint style marked changed is rebuilt by the canvas.
struct LWStyle {
    enum class Kind { Paint = 0, Stroke = 1 };
    Kind kind = Kind::Paint;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float width = 1.0f;
    std::vector<LWGradientStop> gradient;  // in order of position
    std::shared_ptr<Engine::Material> material;
    LWTextureMode textureMode = LWTextureMode::None;
    bool dirty = false;

    bool IsPaintStyle() const { return kind == Kind::Paint; }
    // The stroke's colour at that position along the outline: `color` without stops, else the
    // stops' colours blended linearly (the end stops' own colours beyond them).
    Engine::Color ColorAt(float _position) const;
};

// A node of a drawing: a group of graphics, or a shape (a convex polygon or a circle) in the
// canvas rectangle's units from its bottom-left corner. Shapes without a paint or stroke of their
// own take those of the nearest group above them.
struct LWGraphic {
    enum class Kind { Group = 0, Polygon = 1, Circle = 2 };
    std::string name;
    Kind kind = Kind::Group;
    std::vector<Engine::Vector2> points;
    Engine::Vector2 center;
    float radius = 0.0f;
    std::vector<LWStyle> styles;
    std::vector<LWGraphic> graphics;

    bool IsGroup() const { return kind == Kind::Group; }
    const LWStyle* FirstStyle(LWStyle::Kind _kind) const;
};

// A vector drawing on a UI canvas: a tree of named groups and shapes painted through paint
// styles that carry a material, tinted as a whole by the vertex colour. Layout fields: "root" (a
// group: { "name", "styles": [{ "kind": "paint"|"stroke", "color", "width" }], "graphics": [...];
// a shape has "polygon": [[x, y], ...] or "circle": { "center": [x, y], "radius" }) and
// "vertexColor".
class LWCanvas : public Engine::ComponentOf<LWCanvas, Engine::Graphic> {
public:
    LWGraphic root;
    Engine::Color vertexColor{1.0f, 1.0f, 1.0f, 1.0f};
    // How many straight segments make a circle's outline (at least 3).
    int segmentation = 32;
    std::shared_ptr<Engine::Material> material;

    LWCanvas() { raycastTarget = false; }

    void Read(Engine::FieldReader& _fields) override;
    // Reads a graphic record; problems are appended (with the record's path), bad parts skipped.
    static LWGraphic ReadGraphic(const Engine::Json& _json, const std::string& _path,
                                 std::vector<std::string>& _problems);

    void SetVertexColor(Engine::Color _color) { vertexColor = _color; }
    // Rebuilds every paint style marked changed and clears the marks.
    int RebuildDirtyStyles();

    void PopulateMesh(std::vector<Engine::RenderVertex>& out, const Engine::Rect& rect,
                      Engine::Color tint) override;

private:
    void DrawGraphic(const LWGraphic& _graphic, const LWStyle* _paint, const LWStyle* _stroke,
                     std::vector<Engine::RenderVertex>& _out, const Engine::Rect& _rect, Engine::Color _tint);
    std::vector<Engine::Vector2> scratchOutline;
};

}  // namespace Velmora::Rendering::LineWorks
