#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"

namespace Velmora::InfoPanels {

// A transparent overlay of the command centre: a click on it folds the room control panels of both
// sides and then goes on to whatever lies under the pointer.
class RoomOverlay : public Engine::ComponentOf<RoomOverlay>, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData& _eventData) override;
};

}  // namespace Velmora::InfoPanels
