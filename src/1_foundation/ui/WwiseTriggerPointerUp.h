#pragma once

#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/tools/WwiseEventBehaviour.h"
#include "1_foundation/tools/WwiseTriggerBase.h"

namespace Velmora::UI {

// Plays the sounds of its object bound to the object being released.
class WwiseTriggerPointerUp
    : public Engine::ComponentOf<WwiseTriggerPointerUp, Tools::Audio::WwiseTriggerBase>,
      public Engine::IPointerUpHandler {
public:
    int TriggerKind() const override { return Tools::Audio::WwiseEventBehaviour::triggerPointerUp; }
    void OnPointerUp(Engine::PointerEventData&) override { Fire(); }
};

}  // namespace Velmora::UI
