#pragma once

#include "1_foundation/engine/InputBehaviour.h"

namespace Velmora::Engine {

// What one action (or device axis) did this frame, worked out once a frame from its bindings:
// its value, whether it is held, went down or went up this frame, and whether it repeats this
// frame while held. No press is lost to the frame rate: a bound button pressed and released within
// one frame reads down and up in it (not held), one let go and pressed again within a frame while
// held reads down and up in it (still held).
class InputActionState {
public:
    // `held` is this frame's button state; `bounced` says a bound button went both down and up
    // within the frame (a tap, or a release and a new press). `now` is real time in seconds.
    void Update(float value, bool held, bool bounced, double now, const InputBehaviour& behaviour);
    void Clear() { *this = InputActionState{}; }

    float Value() const { return value_; }
    bool Held() const { return held_; }
    bool Down() const { return down_; }
    bool Up() const { return up_; }
    // True in the frame the button goes down, then, while it stays held, once after the
    // behaviour's repeat delay and from then on at its repeat rate.
    bool Repeating() const { return repeating_; }

private:
    float value_ = 0.0f;
    bool held_ = false;
    bool down_ = false;
    bool up_ = false;
    bool repeating_ = false;
    double nextRepeatAt_ = 0.0;
};

}  // namespace Velmora::Engine
