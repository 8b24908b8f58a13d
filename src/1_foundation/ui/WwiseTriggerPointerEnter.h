#pragma once

#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/tools/WwiseEventBehaviour.h"
#include "1_foundation/tools/WwiseTriggerBase.h"

namespace Velmora::UI {

// Plays the sounds of its object bound to the object being entered by the pointer.
class WwiseTriggerPointerEnter
    : public Engine::ComponentOf<WwiseTriggerPointerEnter, Tools::Audio::WwiseTriggerBase>,
      public Engine::IPointerEnterHandler {
public:
    int TriggerKind() const override { return Tools::Audio::WwiseEventBehaviour::triggerPointerEnter; }
    void OnPointerEnter(Engine::PointerEventData&) override { Fire(); }
};

}  // namespace Velmora::UI
