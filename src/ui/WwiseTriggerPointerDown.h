#pragma once

#include "engine/EventSystemHandlers.h"
#include "tools/WwiseEventBehaviour.h"
#include "tools/WwiseTriggerBase.h"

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
