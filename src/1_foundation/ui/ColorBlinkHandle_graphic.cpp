/*
 * Writes a blink's colour into a UI graphic through an object handle looked up on each use, so a
 * destroyed graphic is skipped, or described as null.
 */
#include "1_foundation/ui/ColorBlinkHandle_graphic.h"

#include "1_foundation/engine/GameObject.h"

namespace Velmora::UI {

std::string ColorBlinkHandle_graphic::Describe() const {
    const Engine::Graphic* target = m_renderer.Get();
    return std::string("ColorBlinkGraphic(") +
           (target != nullptr ? target->gameObject().Name() : std::string("null")) + ")";
}

void ColorBlinkHandle_graphic::Set(Engine::Color color) {
    if (Engine::Graphic* target = m_renderer.Get()) target->color = color;
}

// Copies the object handle and the start colour instead of capturing this, because the closure
// runs after the blink handle itself is destroyed.
std::function<void()> ColorBlinkHandle_graphic::MakeRestore() const {
    return [target = m_renderer, color = colorStart] {
        if (Engine::Graphic* t = target.Get()) t->color = color;
    };
}

}  // namespace Velmora::UI
