#pragma once

#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/tools/WwiseEventBehaviour.h"
#include "1_foundation/tools/WwiseTriggerBase.h"

namespace Velmora::UI {

// Plays the sounds of its object bound to the object being pressed.
class WwiseTriggerPointerDown
    : public Engine::ComponentOf<WwiseTriggerPointerDown, Tools::Audio::WwiseTriggerBase>,
      public Engine::IPointerDownHandler {
public:
    int TriggerKind() const override { return Tools::Audio::WwiseEventBehaviour::triggerPointerDown; }
    void OnPointerDown(Engine::PointerEventData&) override { Fire(); }
};

}  // namespace Velmora::UI
