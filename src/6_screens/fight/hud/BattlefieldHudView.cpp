/*
 * Keeps the dock buttons that are registered with it and finds one by its dock, and passes on
 * whether the battlefield is paused. The list holds plain pointers it does not own, so a button
 * has to be unregistered before it is destroyed.
 */
#include "6_screens/fight/hud/BattlefieldHudView.h"

#include "6_screens/fight/hud/DockUI.h"

#include "4_game/fight/flow/Battlefield.h"
#include "6_screens/fight/view/BattlefieldUI.h"

#include <algorithm>

namespace Velmora::Fight {

BattlefieldHudView::BattlefieldHudView(BattlefieldUI& _hub) : hub(_hub) {}

BattlefieldUI* BattlefieldHudView::Hub() const {
    return hub.Get();
}

bool BattlefieldHudView::IsBattlefieldPaused() const {
    return Battlefield::IsPaused();
}

void BattlefieldHudView::RegisterDockUI(DockUI& _dockUI) {
    // The HUD lists its buttons again at every fight: each stays listed once.
    if (std::find(dockUIs.begin(), dockUIs.end(), &_dockUI) == dockUIs.end()) dockUIs.push_back(&_dockUI);
}

void BattlefieldHudView::UnregisterDockUI(DockUI& _dockUI) {
    // A button that is not listed is simply ignored.
    std::erase(dockUIs, &_dockUI);
}

DockUI* BattlefieldHudView::GetDockUIFromDock(const Dock* _dock) const {
    // Without this check a null dock would match a button whose own dock is null.
    if (_dock == nullptr) return nullptr;
    for (DockUI* dockUI : dockUIs) {
        if (dockUI->GetDock() == _dock) return dockUI;
    }
    return nullptr;
}

}  // namespace Velmora::Fight
