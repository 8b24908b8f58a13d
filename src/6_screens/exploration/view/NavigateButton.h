#pragma once

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/UITranslate.h"
#include "1_foundation/ui/GenericButton.h"
#include "6_screens/exploration/view/SystemPOIButtonContent.h"

namespace Velmora::Exploration {

// The button that opens the system map. Its lock reasons decide whether it can be used and which
// label it shows; it keeps the fuel reason itself from the player's fuel.
class NavigateButton : public Engine::ComponentOf<NavigateButton, UI::GenericButton> {
public:
    Engine::ObjectHandle<Tools::Internationalization::UITranslate> label;

    NavigateButton() = default;
    NavigateButton(const NavigateButton& _other) : ComponentOf(_other), label(_other.label) {}

    void Lock(NavigateLockContext _context);
    void Unlock(NavigateLockContext _context);
    void UpdateInteractableStatus();
    NavigateLockContext LockContext() const { return lockContext; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    NavigateLockContext lockContext = NavigateLockContext::None;
    Engine::Subscription fuelChanged;
};

}  // namespace Velmora::Exploration
