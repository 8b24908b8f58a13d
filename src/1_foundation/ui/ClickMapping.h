#pragma once

#include <cstdint>

namespace Velmora::UI {

// How a reaction maps an action's button states.
enum class ClickMapping : std::int32_t {
    Down = 0,         // the frame the action goes down
    Up = 1,           // the frame it goes up
    MirrorClick = 2,  // both: the down frame presses the button, the up frame releases and clicks it
    Hold = 3,         // every frame it is held, the first included
};

// The state of an action passed to a reaction.
enum class InputButtonState : std::int32_t { Up = 0, DownAtThisFrame = 1, UpAtThisFrame = 2, Down = 3 };

// The input channels a reaction can be inherited through, as bits.
enum class InputChannel : std::uint32_t {
    None = 0,
    Channel0 = 1,
    Channel1 = 2,
    Channel2 = 4,
    Channel3 = 8,
    Channel4 = 16,
    Channel5 = 32,
};

constexpr InputChannel operator|(InputChannel a, InputChannel b) {
    return static_cast<InputChannel>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool SharesChannel(InputChannel a, InputChannel b) {
    return (static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b)) != 0;
}

// What a reaction does to its target context.
enum class ActionOnInputContext : std::int32_t { None = 0, Enable = 1, Disable = 2 };

// Which button states a click mapping answers.
class ClickMappingExtensions {
public:
    // Down: went down this frame; Up: went up; MirrorClick: either; Hold: held. Any other value
    // is reported and answers false.
    static bool CanReact(ClickMapping mapping, InputButtonState state);
};

}  // namespace Velmora::UI
