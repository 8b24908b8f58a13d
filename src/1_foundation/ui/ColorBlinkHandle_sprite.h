/*
 * Ties the common blink clock to one sprite renderer, which it refers to by object handle and does
 * not own.
 */
#pragma once

#include "1_foundation/ui/ColorBlinkHandle.h"

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SpriteRenderer.h"

namespace Velmora::UI {

// A blink written into the colour of a sprite renderer.
class ColorBlinkHandle_sprite : public ColorBlinkHandle {
public:
    ColorBlinkHandle_sprite(Engine::SpriteRenderer& target, Engine::Color start, Engine::Color end,
                            float period, float _duration, float _elapsed)
        : ColorBlinkHandle(start, end, period, _duration, _elapsed), m_renderer(&target) {}
    // Must stay in this destructor: the restore is built by this class's MakeRestore from
    // m_renderer, and neither is available in the base destructor.
    ~ColorBlinkHandle_sprite() override { ReleaseRunning(); }

    std::string Describe() const override;
    void Set(Engine::Color color) override;
    Engine::SpriteRenderer* Target() const { return m_renderer.Get(); }

    std::function<void()> MakeRestore() const override;

private:
    // Gives null once the sprite renderer is destroyed, so each use tests the result first.
    Engine::ObjectHandle<Engine::SpriteRenderer> m_renderer;
};

}  // namespace Velmora::UI
