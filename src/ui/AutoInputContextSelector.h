#pragma once

#include "engine/Component.h"
#include "engine/EventSystemHandlers.h"
#include "engine/ObjectHandle.h"
#include "ui/ClickMapping.h"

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
