#pragma once

#include "1_foundation/engine/InputActionState.h"
#include "1_foundation/engine/InputConfiguration.h"
#include "1_foundation/engine/InputPlayer.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// The input mapping, process-wide: the players of the input configuration with their actions,
// and the device axes. Tick, right after Input::Tick early in each frame, works every player's
// actions out from the frame's device state, so all readers see the same edges all frame. There
// is always a player 0, "Player0" (with no actions until a configuration is loaded).
class InputMapper {
public:
    // The configuration at content/<resourcePath>.json; faults are logged with their file and
    // place. True when it loaded without a fault.
    static bool Load(std::string_view resourcePath = "input/InputConfiguration");
    // Replaces the players and device axes; every rule set is applied once.
    static void Configure(const InputConfiguration& config);

    // The player, or nothing.
    static InputPlayer* GetPlayer(int id);
    static InputPlayer* GetPlayer(std::string_view name);
    static int PlayerCount();

    static void Tick();

    // The raw value of a device axis ("Horizontal", "Vertical"): -1 to 1; 0 for an unknown one.
    static float GetAxisRaw(std::string_view axis);
    // The axis's button: held while it is not 0; down or up in the frame that changes; a key
    // tapped within one frame reads its value then, down and up in that frame.
    static bool GetAxisButton(std::string_view axis);
    static bool GetAxisButtonDown(std::string_view axis);
    static bool GetAxisButtonUp(std::string_view axis);

    // Back to the lone empty player 0.
    static void Reset();
};

}  // namespace Velmora::Engine
