/*
 * Declares a click handler holding handles, which may resolve to nothing, to the groups it drives.
 * A click and the Force methods work on the same shown set, while the hide list answers to clicks
 * alone.
 */
#pragma once

#include "1_foundation/ui/UIGroupManager.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <vector>

namespace Velmora::UI {

// Shows fading groups when its element is clicked, hiding others.
class DisplayOnClick : public Engine::ComponentOf<DisplayOnClick>, public Engine::IPointerClickHandler {
public:
    DisplayOnClick() = default;
    DisplayOnClick(const DisplayOnClick& other)
        : ComponentOf(other),
          itemToDisplay(other.itemToDisplay),
          otherItemsToDisplay(other.otherItemsToDisplay),
          itemsToHide(other.itemsToHide),
          hideOnStart(other.hideOnStart) {}

    Engine::ObjectHandle<UIGroupManager> itemToDisplay;
    std::vector<Engine::ObjectHandle<UIGroupManager>> otherItemsToDisplay;
    std::vector<Engine::ObjectHandle<UIGroupManager>> itemsToHide;
    // When set, Start hides the shown set at once, without touching itemsToHide.
    bool hideOnStart = false;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void ForceShow(bool instant);
    void ForceHide();

    void Read(Engine::FieldReader& fields) override;

protected:
    void Start() override;

private:
    // Defined in the .cpp, so it can be called from there alone.
    template <typename F>
    void EachShown(F f);
};

}  // namespace Velmora::UI
