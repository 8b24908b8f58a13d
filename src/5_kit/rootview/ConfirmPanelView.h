#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::RootView {

// Builds the root scene's confirm panel in the game's style and hands it to the toolkit's
// ConfirmPanelUI: a dimmed screen, a box with the title and message, and the confirm and dismiss
// buttons. Its input context selects the confirm button when the panel takes the focus, so Return
// confirms, and maps the back action (Escape) to the dismiss button.
class ConfirmPanelView : public Engine::ComponentOf<ConfirmPanelView> {
public:
    static void Register();

protected:
    void Awake() override;
};

}  // namespace Velmora::RootView
