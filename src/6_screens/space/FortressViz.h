#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/VectorShape.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
struct ShapePicture;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Space {

// The stronghold a boss holds its exit from, far behind the point and against its sun: a flat
// picture (content/pictures/fortress-*) laid out in the object's plane, centred on it and facing
// the space camera, drawn as filled shapes by the object's vector renderer. The object shows only
// while it has a picture.
class FortressViz : public Engine::ComponentOf<FortressViz> {
public:
    // The picture's width in scene units; its height keeps the picture's proportions.
    float width = 1500.0f;

    // Shows the picture at `_picturePath`, or hides the object for an empty path or a picture that
    // is not there (the content check holds every named one to exist). The same path again changes
    // nothing.
    void Show(std::string_view _picturePath);
    const std::string& ShownPicture() const { return shown; }

    // The picture's shapes centred on the origin, `_width` wide, y up, each a filled outline.
    static std::vector<Engine::VectorShape> Shapes(const Engine::ShapePicture& _picture, float _width);

    void Read(Engine::FieldReader& _fields) override;
    static void Register();

private:
    // The renderer on the object, added on first use.
    Engine::VectorShapeRenderer& ShapeRenderer();

    Engine::ObjectHandle<Engine::VectorShapeRenderer> shapeRenderer;
    std::string shown;
};

}  // namespace Velmora::Space
