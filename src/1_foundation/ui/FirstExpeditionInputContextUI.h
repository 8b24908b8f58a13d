#pragma once

#include "1_foundation/ui/InputContextUI.h"

#include <functional>

namespace Velmora::UI {

// An input-context group that stays hidden until the player has done a first expedition.
class FirstExpeditionInputContextUI
    : public Engine::ComponentOf<FirstExpeditionInputContextUI, InputContextUI> {
public:
    // Whether the profile has done its first expedition; the game state supplies it at start-up.
    // Without it the group stays hidden.
    static void SetHasDoneFirstExpeditionQuery(std::function<bool()> query);

    bool ShouldBeActive() const override;
};

}  // namespace Velmora::UI
