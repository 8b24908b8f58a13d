#pragma once

#include "1_foundation/ui/UIGroupManager.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <vector>

namespace Velmora::UI {

// Shows fading groups while the pointer hovers its element. On mobile and console there is no
// hover: with `onClickForMobile` a tap shows them and a tap anywhere on the shared click-through
// overlay closes them; with `deactivateForMobile` the component switches itself off there.
class DisplayOnHover : public Engine::ComponentOf<DisplayOnHover>,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler,
                       public Engine::IPointerClickHandler {
public:
    DisplayOnHover() = default;
    DisplayOnHover(const DisplayOnHover& other);

    Engine::ObjectHandle<UIGroupManager> itemToDisplay;
    std::vector<Engine::ObjectHandle<UIGroupManager>> otherItemsToDisplay;
    std::vector<Engine::ObjectHandle<UIGroupManager>> itemsToHide;
    float delay = 0.0f;
    bool hideOnStart = false;
    bool deactivateForMobile = false;
    bool onClickForMobile = false;

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void ForceShow(bool instant);
    void ForceHide();

    void Read(Engine::FieldReader& fields) override;

protected:
    void Start() override;

private:
    template <typename F>
    void EachShown(F f);

    Engine::Subscription overlayClick;
};

}  // namespace Velmora::UI
