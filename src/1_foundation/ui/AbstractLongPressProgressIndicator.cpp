/*
 * Keeps an indicator in the input module's shared list while it is enabled; OnDestroy removes it
 * again, which does nothing when OnDisable already did so.
 */
#include "1_foundation/ui/AbstractLongPressProgressIndicator.h"

#include "1_foundation/ui/AdvancedStandaloneInputModule.h"

namespace Velmora::UI {

void AbstractLongPressProgressIndicator::OnEnable() {
    AdvancedStandaloneInputModule::RegisterLongPressIndicator(*this);
}
void AbstractLongPressProgressIndicator::OnDisable() {
    AdvancedStandaloneInputModule::UnregisterLongPressIndicator(*this);
}
void AbstractLongPressProgressIndicator::OnDestroy() {
    AdvancedStandaloneInputModule::UnregisterLongPressIndicator(*this);
}

}  // namespace Velmora::UI
