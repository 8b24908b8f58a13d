#pragma once

#include "1_foundation/engine/Component.h"

#include <string>

namespace Velmora::UI {

// One letterbox bar of the cinema mode, hung on the top or the bottom edge of its canvas. Its
// bar animation drives `slide` ("CinemaBar" / "slide" in clips): at 0 the bar waits just past
// its edge, off the screen, at 1 it is fully in. The distance is the bar's own height, so the
// slide stays whole however tall the cinema mode makes the bars for the screen's shape.
//
// Scene layout fields: "edge" ("top" or "bottom").
class CinemaBar : public Engine::ComponentOf<CinemaBar> {
public:
    enum class Edge { Top, Bottom };

    Edge edge = Edge::Top;

    // Moves the bar to that share of its way in (clamped to 0..1).
    void SetSlide(float _slide);
    float Slide() const { return slide; }

    void Read(Engine::FieldReader& fields) override;
    // Lets bar animations drive "slide"; run once at start-up with the other UI components.
    static void RegisterAnimatedFields();

protected:
    void Awake() override;
    void Start() override;

private:
    void Place();

    float slide = 0.0f;
};

}  // namespace Velmora::UI
