#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/RaycastResult.h"

#include <functional>
#include <vector>

namespace Velmora::Customization {

// The underlay of run customization's popups, active while an element's tooltip shows: a click on
// it that falls outside every inspectable element raises `onClick` (the screen closes the tooltip),
// and every click goes on to what lies under the pointer. It leaves itself deactivated.
class RunCustomizationPopupUnderlay : public Engine::ComponentOf<RunCustomizationPopupUnderlay>,
                                      public Engine::IPointerClickHandler {
public:
    RunCustomizationPopupUnderlay() = default;
    RunCustomizationPopupUnderlay(const RunCustomizationPopupUnderlay& _other) : ComponentOf(_other) {}

    Engine::Event<> onClick;
    // Whether an object is one of the screen's inspectable elements (the screen sets it).
    std::function<bool(Engine::GameObject&)> isInspectableElement;

    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    // The object of the first scene behaviour under the pointer that takes clicks, or none.
    Engine::GameObject* GetClickHandlerUnderPointer(const Engine::PointerEventData& _eventData);

private:
    std::vector<Engine::RaycastResult> raycastResults;
};

}  // namespace Velmora::Customization
