#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/ShapePicture.h"
#include "1_foundation/engine/Vector2.h"

#include <optional>
#include <vector>

namespace Velmora::Dialogs {

// A canvas graphic drawn from flat shapes: convex polygons, discs and strokes, placed in its rect
// from the bottom-left corner in the rect's units and tinted by the graphic's colour and the canvas
// groups' alpha. The dialog views draw their portraits, bubble pointers and connectors with it.
class UIShape : public Engine::ComponentOf<UIShape, Engine::Graphic> {
public:
    struct Polygon {
        std::vector<Engine::Vector2> points;  // convex, in order
        Engine::Color color;
    };

    UIShape() { raycastTarget = false; }

    // Layout fields: "polygons" [{"points": [[x, y], ...], "color": [r, g, b, a]}] and "discs"
    // [{"centre": [x, y], "radius": r, "color": [...], "segments": n}], drawn in that order after
    // the graphic's own "color" and "raycastTarget". A malformed entry is reported and left out.
    void Read(Engine::FieldReader& _fields) override;

    void Clear() {
        polygons.clear();
        frame = {};
    }
    void AddPolygon(std::vector<Engine::Vector2> _points, Engine::Color _color);
    void AddRect(Engine::Vector2 _min, Engine::Vector2 _size, Engine::Color _color);
    void AddDisc(Engine::Vector2 _centre, float _radius, Engine::Color _color, int _segments = 32);
    // An open line of `_width` through the points, each segment a quad.
    void AddPolyline(const std::vector<Engine::Vector2>& _points, float _width, Engine::Color _color);
    const std::vector<Polygon>& Polygons() const { return polygons; }

    // Draws the picture in place of the shapes, as large as fits in the rect and centred, its
    // proportions kept. A `_silhouette` colour paints every shape in it (a thing not yet earned,
    // shown by its outline only).
    void SetPicture(const Engine::ShapePicture& _picture,
                    std::optional<Engine::Color> _silhouette = std::nullopt);
    // The picture's frame, or (0, 0) when the shapes are placed in the rect's own units.
    Engine::Vector2 Frame() const { return frame; }

    void PopulateMesh(std::vector<Engine::RenderVertex>& out, const Engine::Rect& rect,
                      Engine::Color tint) override;

private:
    std::vector<Polygon> polygons;
    Engine::Vector2 frame;
};

}  // namespace Velmora::Dialogs
