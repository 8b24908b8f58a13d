/*
 * Ties the common blink clock to one UI graphic, which it refers to by object handle and does not
 * own.
 */
#pragma once

#include "1_foundation/ui/ColorBlinkHandle.h"

#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::UI {

// A blink written into the colour of a UI graphic.
class ColorBlinkHandle_graphic : public ColorBlinkHandle {
public:
    ColorBlinkHandle_graphic(Engine::Graphic& target, Engine::Color start, Engine::Color end, float period,
                             float _duration, float _elapsed)
        : ColorBlinkHandle(start, end, period, _duration, _elapsed), m_renderer(&target) {}
    // Called here and not in the base destructor, since MakeRestore must still resolve to this
    // class and read m_renderer.
    ~ColorBlinkHandle_graphic() override { ReleaseRunning(); }

    std::string Describe() const override;
    void Set(Engine::Color color) override;
    Engine::Graphic* Target() const { return m_renderer.Get(); }

    std::function<void()> MakeRestore() const override;

private:
    // Gives null once the graphic is destroyed, so each use tests the result first.
    Engine::ObjectHandle<Engine::Graphic> m_renderer;
};

}  // namespace Velmora::UI
