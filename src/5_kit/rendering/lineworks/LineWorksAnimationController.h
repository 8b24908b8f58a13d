#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class Animator;
}

namespace Velmora::Rendering::LineWorks {

class LWCanvas;
class LineWorksAnimatedElement;
struct LWGraphic;

// Lets an animator drive a vector drawing: at start it binds each animated element (the direct
// children's LineWorksAnimatedElement, in order) to the painted shape whose name ends in a blank,
// "#" and the element's 8 lower-case hexadecimal digits, gives each painted shape its own copy of
// the template material and the canvas the template. The dialog views tint the drawing with
// SetVertexColor. Layout field: "materialColor" (the template material's "_Color"; no template
// without it).
class LineWorksAnimationController : public Engine::ComponentOf<LineWorksAnimationController> {
public:
    std::vector<Engine::ObjectHandle<LineWorksAnimatedElement>> animatedElements;
    std::shared_ptr<Engine::Material> material;

    LineWorksAnimationController() = default;
    // A copy takes the template material, not the elements.
    LineWorksAnimationController(const LineWorksAnimationController& _other);

    void Read(Engine::FieldReader& _fields) override;

    // The 8 digits of a shape name that follows the key pattern, else nothing.
    static std::optional<std::string> KeyOfName(std::string_view _name);
    static bool IsPaintedGraphic(const LWGraphic* _graphic);
    LineWorksAnimatedElement* GetElementFromKey(std::string_view _key) const;
    LineWorksAnimatedElement* GetElementFromLWGraphic(const LWGraphic& _graphic) const;

    void SetVertexColor(Engine::Color _color);
    LWCanvas* Canvas() const;
    Engine::Animator* Animator() const;
    std::shared_ptr<Engine::Material> CanvasMaterial() const;

    // The start-up binding, callable directly by tests: elements are collected when none are set.
    void Bind();

protected:
    void Start() override { Bind(); }

private:
    void CheckLWGraphics(LWCanvas& _canvas, LWGraphic& _group);
    void UpdateMaterial();
    bool bound = false;
};

// Names the kit's components for layouts and its element's fields for clips.
void RegisterLineWorksComponents();

}  // namespace Velmora::Rendering::LineWorks
