#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/ui/ClickMapping.h"

namespace Velmora::UI {

class InputContext;

// Enables or disables an input context when its UI element is selected.
class AutoInputContextSelector : public Engine::ComponentOf<AutoInputContextSelector>,
                                 public Engine::ISelectHandler {
public:
    Engine::ObjectHandle<InputContext> inputContext;
    ActionOnInputContext actionOnContext = ActionOnInputContext::Enable;

    void OnSelect(Engine::BaseEventData& eventData) override;
};

}  // namespace Velmora::UI
