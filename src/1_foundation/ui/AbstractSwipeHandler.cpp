/*
 * Puts the handler in the input module's shared swipe list while enabled; the second removal in
 * OnDestroy does nothing if it is already out.
 */
#include "1_foundation/ui/AbstractSwipeHandler.h"

#include "1_foundation/ui/AdvancedStandaloneInputModule.h"

namespace Velmora::UI {

void AbstractSwipeHandler::OnEnable() {
    AdvancedStandaloneInputModule::RegisterSwipeHandler(*this);
}
void AbstractSwipeHandler::OnDisable() {
    AdvancedStandaloneInputModule::UnregisterSwipeHandler(*this);
}
void AbstractSwipeHandler::OnDestroy() {
    AdvancedStandaloneInputModule::UnregisterSwipeHandler(*this);
}

}  // namespace Velmora::UI
