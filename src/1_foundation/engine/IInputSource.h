#pragma once

#include "1_foundation/engine/InputEvent.h"

#include <vector>

namespace Velmora::Engine {

// Something that feeds input events to the game at the start of each frame: the input-script
// player, or a test. The window hands its events over through Input::Push as it polls instead.
class IInputSource {
public:
    virtual ~IInputSource() = default;

    // Appends the events of the frame starting now.
    virtual void Pump(std::vector<InputEvent>& events) = 0;
};

}  // namespace Velmora::Engine
