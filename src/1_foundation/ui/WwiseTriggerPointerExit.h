#pragma once

#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/tools/WwiseEventBehaviour.h"
#include "1_foundation/tools/WwiseTriggerBase.h"

namespace Velmora::UI {

// Plays the sounds of its object bound to the object being left by the pointer.
class WwiseTriggerPointerExit
    : public Engine::ComponentOf<WwiseTriggerPointerExit, Tools::Audio::WwiseTriggerBase>,
      public Engine::IPointerExitHandler {
public:
    int TriggerKind() const override { return Tools::Audio::WwiseEventBehaviour::triggerPointerExit; }
    void OnPointerExit(Engine::PointerEventData&) override { Fire(); }
};

}  // namespace Velmora::UI
