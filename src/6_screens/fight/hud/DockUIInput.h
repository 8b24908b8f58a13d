#pragma once

#include "4_game/fight/admirals/player/IDockUI.h"

namespace Velmora::Fight {

class DockUI;

// A dock button as the player's fight controller sees it: the button's dock and unit, its clicks
// and its candidates panel. It stands for a button of the HUD, which keeps it as long as the button.
class DockUIInput : public IDockUI {
public:
    explicit DockUIInput(DockUI& _dockUI) : dockUI(&_dockUI) {}

    DockUI& Button() const { return *dockUI; }

    std::shared_ptr<Fight::Dock> Dock() const override;
    std::shared_ptr<AbstractDeployable> Deployable() const override;
    void ClickLeft() override;
    void ClickRight() override;
    void ShowCandidates(bool _forced) override;

private:
    DockUI* dockUI;
};

}  // namespace Velmora::Fight
