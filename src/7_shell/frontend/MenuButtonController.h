#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/Vector2.h"

namespace Velmora::FrontEnd {

// The game menu's small button at the screen's edge: it slides in under the pointer and out
// when the pointer leaves (always shown on phones), on unscaled time.
class MenuButtonController : public Engine::ComponentOf<MenuButtonController>,
                             public Engine::IPointerEnterHandler,
                             public Engine::IPointerExitHandler {
public:
    MenuButtonController() = default;
    MenuButtonController(const MenuButtonController& _other) : ComponentOf(_other) {}
    ~MenuButtonController() override;

    Engine::ObjectHandle<Engine::GameObject> menuButton;
    Engine::Vector2 hiddenAnchor{0.0f, 0.0f};
    Engine::Vector2 shownAnchor{0.0f, 0.0f};

    void Activate();
    void Deactivate(bool _hide);
    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    // The exit without a pointer event: silent.
    void SlideOut(bool _withSound);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::UIImage* Image() const;
    void MoveTo(Engine::Vector2 _position, bool _raycastAtEnd);

    Engine::TweenHandle buttonTweening;
    bool controllerEnabled = true;
};

}  // namespace Velmora::FrontEnd
