#include "6_screens/fight/view/MouseParallaxer.h"

#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Screen.h"
#include "1_foundation/engine/Transform.h"

namespace Velmora::Fight {

Engine::Vector2 MouseParallaxer::OffsetFor(Engine::Vector2 _mouse, int _screenWidth, int _screenHeight,
                                           float _offsetMax, bool _sameRatio) {
    // No window yet (headless): nothing to measure the pointer against.
    if (_screenWidth <= 0 || _screenHeight <= 0) return {};
    const auto lerp = [_offsetMax](float _t) { return -_offsetMax + 2.0f * _offsetMax * _t; };
    float x = lerp(1.0f - _mouse.x / static_cast<float>(_screenWidth));
    const float y = lerp(1.0f - _mouse.y / static_cast<float>(_screenHeight));
    // Whole screen heights in the width: 1 on a 16:9 screen, 0 on one narrower than it is tall.
    if (_sameRatio) x *= static_cast<float>(_screenWidth / _screenHeight);
    return {x, y};
}

Engine::Vector2 MouseParallaxer::GetOffsetFromMouse() const {
    return OffsetFor(Engine::Input::MousePosition(), Engine::Screen::Width(), Engine::Screen::Height(),
                     offsetMax, sameRatio);
}

void MouseParallaxer::Update() {
    const Engine::Vector2 offset = GetOffsetFromMouse();
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform())) {
        rect->SetAnchoredPosition(offset);
    } else {
        transform().SetLocalPosition({offset.x, offset.y, 0.0f});
    }
}

}  // namespace Velmora::Fight
