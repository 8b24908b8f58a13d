/*
 * Feeds an animation phase to the material that paints one graphic of a canvas. Bind names the
 * graphic, SetMaterial puts the material on its paint styles, and Step writes the phase into a
 * material property when it differs from what is there.
 */
#include "5_kit/rendering/lineworks/LineWorksAnimatedElement.h"

#include "1_foundation/engine/FieldReader.h"
#include "5_kit/rendering/lineworks/LWCanvas.h"
#include "5_kit/rendering/lineworks/LineWorksAnimationController.h"

#include <cmath>

namespace Velmora::Rendering::LineWorks {

namespace {
bool Same(float _a, float _b) {
    return std::fabs(_a - _b) <= 1e-6f * std::fmax(1.0f, std::fmax(std::fabs(_a), std::fabs(_b)));
}
}  // namespace

// The binding and the material are not copied, so a copy has to be bound and given a material
// itself.
LineWorksAnimatedElement::LineWorksAnimatedElement(const LineWorksAnimatedElement& _other)
    : ComponentOf(_other), key(_other.key), uvAnimationPhase(_other.uvAnimationPhase) {}

void LineWorksAnimatedElement::Read(Engine::FieldReader& _fields) {
    _fields.Read("key", key);
    _fields.Read("uvAnimationPhase", uvAnimationPhase);
}

// The canvas handle guards the plain pointer, since the graphic lives in the canvas's tree and
// goes with it.
LWGraphic* LineWorksAnimatedElement::Graphic() const {
    return canvas.Get() != nullptr ? graphic : nullptr;
}

void LineWorksAnimatedElement::Bind(LWCanvas& _canvas, LWGraphic& _graphic) {
    canvas = Engine::ObjectHandle<LWCanvas>(_canvas);
    graphic = &_graphic;
}

void LineWorksAnimatedElement::SetMaterial(std::shared_ptr<Engine::Material> _material) {
    // Setting the same material again does nothing, so after a new Bind it is RebindMaterial that
    // puts the material on the graphic.
    if (_material == material) return;
    material = std::move(_material);
    RebindMaterial();
}

void LineWorksAnimatedElement::RebindMaterial() {
    LWGraphic* shape = Graphic();
    if (shape == nullptr) return;
    for (LWStyle& style : shape->styles) {
        if (!style.IsPaintStyle()) continue;
        style.textureMode = LWTextureMode::Stretch;
        style.material = material;
        style.dirty = true;
    }
}

void LineWorksAnimatedElement::Step() {
    LWGraphic* shape = Graphic();
    if (shape == nullptr || !LineWorksAnimationController::IsPaintedGraphic(shape)) {
        // No painted shape took it (a group without paint is never bound): nothing to animate.
        SetEnabled(false);
        return;
    }
    // Without a material the element stays enabled and tries again at the next step.
    if (material == nullptr) return;
    const auto current = material->properties.GetColor(MATERIAL_PROPERTY);
    // Compares with the material's own value, not a remembered phase, so a different value written
    // there by other code is replaced too. Phase (0.25, 0.5) is stored as red 0.25 and green 0.5.
    if (current && Same(current->r, uvAnimationPhase.x) && Same(current->g, uvAnimationPhase.y)) return;
    material->properties.SetColor(MATERIAL_PROPERTY, {uvAnimationPhase.x, uvAnimationPhase.y, 0.0f, 0.0f});
    ++phaseWrites;
}

}  // namespace Velmora::Rendering::LineWorks
