#pragma once

#include "6_screens/fight/hud/IHudFightView.h"

#include "1_foundation/engine/ObjectHandle.h"

#include <vector>

namespace Velmora::Fight {

class BattlefieldUI;
class Dock;

// The fight view hub as the battleship HUD needs it: whether the battlefield is paused, and the
// fight's dock buttons, listed once each, so that the button of a dock can be found.
class BattlefieldHudView : public IHudFightView {
public:
    explicit BattlefieldHudView(BattlefieldUI& _hub);

    // The hub this view stands for, or null once it is gone.
    BattlefieldUI* Hub() const;

    bool IsBattlefieldPaused() const override;
    void RegisterDockUI(DockUI& _dockUI) override;
    void UnregisterDockUI(DockUI& _dockUI) override;

    const std::vector<DockUI*>& DockUIs() const { return dockUIs; }
    // The button listed for the dock, or null.
    DockUI* GetDockUIFromDock(const Dock* _dock) const;

private:
    Engine::ObjectHandle<BattlefieldUI> hub;
    std::vector<DockUI*> dockUIs;
};

}  // namespace Velmora::Fight
