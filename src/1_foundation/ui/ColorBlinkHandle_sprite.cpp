/*
 * Writes a blink's colour into a sprite renderer, resolving its object handle on each use, so that
 * a destroyed renderer is skipped or described as null.
 */
#include "1_foundation/ui/ColorBlinkHandle_sprite.h"

#include "1_foundation/engine/GameObject.h"

namespace Velmora::UI {

std::string ColorBlinkHandle_sprite::Describe() const {
    const Engine::SpriteRenderer* target = m_renderer.Get();
    return std::string("ColorBlinkSptrite(") +
           (target != nullptr ? target->gameObject().Name() : std::string("null")) + ")";
}

void ColorBlinkHandle_sprite::Set(Engine::Color color) {
    if (Engine::SpriteRenderer* target = m_renderer.Get()) target->color = color;
}

std::function<void()> ColorBlinkHandle_sprite::MakeRestore() const {
    // Holds copies only, no pointer to this: the closure is run at a later frame, when the blink
    // handle no longer exists.
    return [target = m_renderer, color = colorStart] {
        if (Engine::SpriteRenderer* t = target.Get()) t->color = color;
    };
}

}  // namespace Velmora::UI
