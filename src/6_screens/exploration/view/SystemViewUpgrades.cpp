// The system view's upgrade button: it opens and closes the command centre's upgrade screen.

#include "6_screens/exploration/view/SystemViewController.h"

#include "6_screens/exploration/view/ISystemViewHost.h"

#include "1_foundation/ui/UIGroupManager.h"

namespace Velmora::Exploration {

// The status is flipped at once for the opening, and the callback flips it again when the host
// runs it. Without a host neither happens, so the flag cannot drift.
void SystemViewController::OnUpgradeButtonClick() {
    ISystemViewHost* host = SystemViewHost::Get();
    if (host == nullptr) return;
    Engine::ObjectHandle<SystemViewController> self(*this);
    host->ToggleUpgradeView([self] {
        if (SystemViewController* controller = self.Get()) controller->ToggleUpgradeStatus();
    });
    ToggleUpgradeStatus();
}

// The input obeys the button: no button, or a hidden one, means no upgrade screen.
void SystemViewController::OnUpgradeButtonFromInput() {
    const UI::UIGroupManager* button = upgradeButton.Get();
    if (button == nullptr || button->IsHiddenOrHidding() || shopIsShown || selectingDropable) return;
    OnUpgradeButtonClick();
}

}  // namespace Velmora::Exploration
