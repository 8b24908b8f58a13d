#pragma once

#include "1_foundation/engine/InputScript.h"
#include "1_foundation/engine/Subscription.h"

#include <cstdint>
#include <vector>

namespace Velmora::Engine {

// Records the input of a session as an input script: every event the device state takes, in the
// frame it takes it, counted from the first frame after Start. Pointer moves are kept once per
// frame, at the frame's last position.
class InputRecorder {
public:
    void Start();
    void Stop();
    bool Recording() const { return subscription_.Active(); }
    const InputScript& Script() const { return script_; }

private:
    void Record(const std::vector<InputEvent>& events);

    InputScript script_;
    std::int64_t firstFrame_ = 0;
    Subscription subscription_;
};

}  // namespace Velmora::Engine
