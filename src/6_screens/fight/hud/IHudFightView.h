#pragma once

namespace Velmora::Fight {

class DockUI;

// What the battleship HUD needs of the fight view hub: whether the battlefield is paused, and a
// place to list the fight's dock buttons so the view can find the button of a dock. The hub
// implements it; a HUD outside a fight has none.
class IHudFightView {
public:
    virtual ~IHudFightView() = default;
    virtual bool IsBattlefieldPaused() const = 0;
    virtual void RegisterDockUI(DockUI& _dockUI) = 0;
    virtual void UnregisterDockUI(DockUI& _dockUI) = 0;
};

}  // namespace Velmora::Fight
