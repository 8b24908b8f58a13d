#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::RootView {

// Builds the root scene's tooltip panel, the one every screen's tooltips show in, and hands it to
// the toolkit's TooltipPanel on the same object: a panel box that fits its text (wrapped past
// TEXT_MAX_WIDTH), opening from the point it is moved to. The box takes no pointer, and the
// panel's object stays active while hidden so it can be asked for at any time.
class TooltipPanelView : public Engine::ComponentOf<TooltipPanelView> {
public:
    static constexpr float TEXT_MAX_WIDTH = 400.0f;

    static void Register();

protected:
    void Awake() override;
};

}  // namespace Velmora::RootView
