/*
 * Splits a jump into a fuel charge and a later change of system, both made through the navigation
 * context.
 */
#include "2_rules/navigation/NavigationPlayerController.h"

#include "2_rules/navigation/NavigationContext.h"

namespace Velmora::Navigation {

void NavigationPlayerController::StartMoving() {
    NavigationContext::Get().ApplyMoveFuelCost();
}

void NavigationPlayerController::FinalizeMovementTo(NavigationSystem* _system) {
    INavigationContext& context = NavigationContext::Get();
    // Arriving nowhere or where the player already is leaves the context untouched.
    if (_system == nullptr || context.CurrentSystem() == _system) return;
    context.ChangeCurrentSystem(_system);
}

bool NavigationPlayerController::HasFuel() const {
    return NavigationContext::Get().Fuel() > 0;
}

}  // namespace Velmora::Navigation
