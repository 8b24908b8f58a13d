/*
 * Keeps a swipe handler known to the input module from OnEnable until OnDisable or OnDestroy.
 */
#include "ui/AbstractSwipeHandler.h"

#include "ui/AdvancedStandaloneInputModule.h"

namespace Velmora::UI {

void AbstractSwipeHandler::OnEnable() {
    AdvancedStandaloneInputModule::RegisterSwipeHandler(*this);
}
void AbstractSwipeHandler::OnDisable() {
    AdvancedStandaloneInputModule::UnregisterSwipeHandler(*this);
}
// If OnDisable already ran, this unregisters the same handler a second time.
void AbstractSwipeHandler::OnDestroy() {
    AdvancedStandaloneInputModule::UnregisterSwipeHandler(*this);
}

}  // namespace Velmora::UI
