/*
 * Locks and unlocks a button by a set of reasons kept as bits, so that lifting one reason leaves
 * the others in force.
 */
#include "6_screens/exploration/view/NavigateButton.h"

#include "1_foundation/tools/UITranslate.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/gamestate/GameState.h"

namespace Velmora::Exploration {

void NavigateButton::Start() {
    GenericButton::Start();
    if (PlayerStatus::PlayerState* player = GameState::PlayerState()) {
        // The second argument is taken as the new fuel. Reaching 0 sets the fuel bit, any other
        // amount clears it.
        fuelChanged = player->OnFuelChanged.Subscribe([this](int, int _fuel) {
            lockContext = _fuel == 0 ? (lockContext | NavigateLockContext::Fuel)
                                     : (lockContext & ~NavigateLockContext::Fuel);
            UpdateInteractableStatus();
        });
        // The event reports changes only, so a tank already empty at the start is read here.
        if (player->Fuel() == 0) lockContext = lockContext | NavigateLockContext::Fuel;
    }
    UpdateInteractableStatus();
}

void NavigateButton::OnDestroy() {
    // The handler captures this button, so it is released before the base class tears down.
    fuelChanged.Reset();
    GenericButton::OnDestroy();
}

void NavigateButton::Lock(NavigateLockContext _context) {
    lockContext = lockContext | _context;
    UpdateInteractableStatus();
}

void NavigateButton::Unlock(NavigateLockContext _context) {
    lockContext = lockContext & ~_context;
    UpdateInteractableStatus();
}

void NavigateButton::UpdateInteractableStatus() {
    interactable = lockContext == NavigateLockContext::None;
    if (Tools::Internationalization::UITranslate* text = label.Get())
        text->UpdateKey(NavigateButtonLabelKey(lockContext));
}

}  // namespace Velmora::Exploration
