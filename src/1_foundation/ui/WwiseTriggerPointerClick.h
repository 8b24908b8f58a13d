#pragma once

#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/tools/WwiseEventBehaviour.h"
#include "1_foundation/tools/WwiseTriggerBase.h"

namespace Velmora::UI {

// Plays the sounds of its object bound to the object being clicked.
class WwiseTriggerPointerClick
    : public Engine::ComponentOf<WwiseTriggerPointerClick, Tools::Audio::WwiseTriggerBase>,
      public Engine::IPointerClickHandler {
public:
    int TriggerKind() const override { return Tools::Audio::WwiseEventBehaviour::triggerPointerClick; }
    void OnPointerClick(Engine::PointerEventData&) override { Fire(); }
};

}  // namespace Velmora::UI
