#pragma once

#include "1_foundation/engine/Dropdown.h"
#include "1_foundation/engine/Subscription.h"

namespace Velmora::Exploration {

// A dropdown whose open list draws inside the dropdown's own canvas (a canvas or raycaster the
// list's object carries is removed), with a full-screen blocker one sorting order below that
// canvas, so a click anywhere under the dropdown's canvas closes the list.
class TMPDropDownWithoutStupidCanvas
    : public Engine::ComponentOf<TMPDropDownWithoutStupidCanvas, Engine::Dropdown> {
public:
    TMPDropDownWithoutStupidCanvas() = default;
    TMPDropDownWithoutStupidCanvas(const TMPDropDownWithoutStupidCanvas& _other) : ComponentOf(_other) {}

protected:
    Engine::GameObject& CreateDropdownList() override;
    // Our canvases sort only at their root, so the blocker is a root canvas of its own beside the
    // dropdown's root canvas: same render mode, camera and sorting layer, one order below.
    Engine::GameObject* CreateBlocker(Engine::Canvas* _rootCanvas) override;

private:
    Engine::Subscription blockerClick;
};

}  // namespace Velmora::Exploration
