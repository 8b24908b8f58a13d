/*
 * Turns a flat polygon picture into filled shapes for the vector renderer on the same object. Show
 * clears the old shapes, loads the picture, converts it through Shapes and activates the object
 * only if loading worked. The path in `shown` is both the test for a repeated request and the rule
 * for visibility.
 */
#include "6_screens/space/FortressViz.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ShapePicture.h"
#include "1_foundation/engine/VectorShapeRenderer.h"

namespace Velmora::Space {

void FortressViz::Register() {
    Engine::ComponentRegistry::Register<FortressViz>("FortressViz");
}

void FortressViz::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("width", width);
}

Engine::VectorShapeRenderer& FortressViz::ShapeRenderer() {
    if (Engine::VectorShapeRenderer* kept = shapeRenderer.Get()) return *kept;
    Engine::VectorShapeRenderer* found = gameObject().GetComponent<Engine::VectorShapeRenderer>();
    // Added only when the object has none, so a renderer set up in the layout is reused.
    if (found == nullptr) found = &gameObject().AddComponent<Engine::VectorShapeRenderer>();
    shapeRenderer = Engine::ObjectHandle<Engine::VectorShapeRenderer>(*found);
    return *found;
}

std::vector<Engine::VectorShape> FortressViz::Shapes(const Engine::ShapePicture& _picture, float _width) {
    std::vector<Engine::VectorShape> shapes;
    // Guards the division by the picture's width below; a picture without area gives no shapes.
    if (_picture.size.x <= 0.0f || _picture.size.y <= 0.0f) return shapes;
    // One scale for both axes keeps the proportions. At width 1500 a 300 by 200 picture is scaled
    // by 5, and its corner (300, 200) lands at (750, 500).
    const float scale = _width / _picture.size.x;
    const Engine::Vector2 half{_picture.size.x * 0.5f, _picture.size.y * 0.5f};
    shapes.reserve(_picture.polygons.size());
    for (const Engine::ShapePicture::Polygon& polygon : _picture.polygons) {
        // Fewer than three points enclose no area to fill.
        if (polygon.points.size() < 3) continue;
        std::vector<Engine::Vector3> points;
        points.reserve(polygon.points.size());
        for (const Engine::Vector2 point : polygon.points)
            points.push_back({(point.x - half.x) * scale, (point.y - half.y) * scale, 0.0f});
        Engine::VectorShapeStyle style;
        style.filled = true;
        style.fillColor = polygon.color;
        style.stroked = false;
        shapes.push_back(Engine::VectorShape::Polyline(std::move(points), true, style));
    }
    return shapes;
}

void FortressViz::Show(std::string_view _picturePath) {
    // A repeated path skips loading but still restores the active state, in case the object was
    // switched off elsewhere. A new `width` therefore takes effect only when another path is
    // loaded.
    if (_picturePath == shown) {
        gameObject().SetActive(!shown.empty());
        return;
    }
    // Emptied before loading, so a failed load hides the object and a later call with the same
    // path tries again.
    shown.clear();
    Engine::VectorShapeRenderer& renderer = ShapeRenderer();
    renderer.ClearShapes();
    const auto picture = _picturePath.empty() ? nullptr : Engine::ShapePicture::Load(_picturePath);
    if (picture != nullptr) {
        shown = std::string(_picturePath);
        for (Engine::VectorShape& shape : Shapes(*picture, width)) renderer.Add(std::move(shape));
    }
    gameObject().SetActive(!shown.empty());
}

}  // namespace Velmora::Space
