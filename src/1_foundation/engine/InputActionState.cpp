#include "1_foundation/engine/InputActionState.h"

namespace Velmora::Engine {

void InputActionState::Update(float value, bool held, bool bounced, double now,
                              const InputBehaviour& behaviour) {
    const bool wasHeld = held_;
    value_ = value;
    held_ = held;
    down_ = (!wasHeld && held) || bounced;
    up_ = (wasHeld && !held) || bounced;
    repeating_ = false;
    if (down_) {
        repeating_ = true;
        nextRepeatAt_ = now + (behaviour.buttonRepeatDelay > 0.0f ? behaviour.buttonRepeatDelay : 0.0f);
    } else if (held && wasHeld && behaviour.buttonRepeatRate > 0.0f && now >= nextRepeatAt_) {
        repeating_ = true;
        const double period = 1.0 / behaviour.buttonRepeatRate;
        nextRepeatAt_ += period;
        // After a long frame the repeats go on at the rate instead of catching up in a burst.
        if (nextRepeatAt_ <= now) nextRepeatAt_ = now + period;
    }
}

}  // namespace Velmora::Engine
