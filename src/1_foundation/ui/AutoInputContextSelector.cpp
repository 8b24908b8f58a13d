/*
 * Turns the configured action into one SetEnabled call on the referenced context; with None, or
 * when the context is gone, a selection changes nothing.
 */
#include "1_foundation/ui/AutoInputContextSelector.h"

#include "1_foundation/ui/InputContext.h"

namespace Velmora::UI {

void AutoInputContextSelector::OnSelect(Engine::BaseEventData& eventData) {
    (void)eventData;
    InputContext* context = inputContext.Get();
    if (context == nullptr) return;
    if (actionOnContext == ActionOnInputContext::Enable) context->SetEnabled(true);
    if (actionOnContext == ActionOnInputContext::Disable) context->SetEnabled(false);
}

}  // namespace Velmora::UI
