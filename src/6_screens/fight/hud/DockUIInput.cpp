/*
 * Passes the fight controller's calls on to one button, asking it for its dock on each call
 * instead of keeping a copy.
 */
#include "6_screens/fight/hud/DockUIInput.h"

#include "6_screens/fight/hud/DockUI.h"

#include "4_game/fight/flow/Dock.h"

namespace Velmora::Fight {

std::shared_ptr<Fight::Dock> DockUIInput::Dock() const {
    return dockUI->DockHandle();
}

std::shared_ptr<AbstractDeployable> DockUIInput::Deployable() const {
    const std::shared_ptr<Fight::Dock>& dock = dockUI->DockHandle();
    // A button without a dock gives a null unit, so callers must check it.
    return dock != nullptr ? dock->CurrentDeployableHandle() : nullptr;
}

void DockUIInput::ClickLeft() {
    dockUI->ClickLeft();
}

void DockUIInput::ClickRight() {
    dockUI->ClickRight();
}

void DockUIInput::ShowCandidates(bool _forced) {
    dockUI->ShowCandidates(_forced);
}

}  // namespace Velmora::Fight
