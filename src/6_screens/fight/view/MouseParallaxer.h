#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Vector2.h"

namespace Velmora::Fight {

// Shifts its object against the mouse for a parallax effect: up to `offsetMax` either way, the
// full offset when the pointer is at the screen's left or bottom edge, none at its centre. With
// `sameRatio` the horizontal offset is scaled by how many whole screen heights fit in its width.
// A rectangle moves its anchored position, anything else its local position.
class MouseParallaxer : public Engine::ComponentOf<MouseParallaxer> {
public:
    // Scene values.
    float offsetMax = 0.0f;
    bool sameRatio = true;

    Engine::Vector2 GetOffsetFromMouse() const;
    // The offset for a pointer at `_mouse` on a screen of that size; none on a screen without size.
    static Engine::Vector2 OffsetFor(Engine::Vector2 _mouse, int _screenWidth, int _screenHeight,
                                     float _offsetMax, bool _sameRatio);

protected:
    void Update() override;
};

}  // namespace Velmora::Fight
