#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::InfoPanels {
class AuxiliarySystemUI;
class AuxiliarySystemsListUI;
}  // namespace Velmora::InfoPanels

namespace Velmora::Customization {

// A click area beside the battleship's auxiliary systems on run customization: a click opens the
// tooltip of the list's first system, through the screen, which listens to `OnHovered`. Nothing
// happens while the first slot holds no system.
class AuxliliarySystemHoverProxy : public Engine::ComponentOf<AuxliliarySystemHoverProxy>,
                                   public Engine::IPointerClickHandler {
public:
    AuxliliarySystemHoverProxy() = default;
    AuxliliarySystemHoverProxy(const AuxliliarySystemHoverProxy& _other) : ComponentOf(_other) {}

    // (the first slot's view, hovered)
    Engine::Event<InfoPanels::AuxiliarySystemUI&, bool> OnHovered;
    Engine::ObjectHandle<InfoPanels::AuxiliarySystemsListUI> auxSystemsListUI;

    void OnPointerClick(Engine::PointerEventData& _eventData) override;
};

}  // namespace Velmora::Customization
