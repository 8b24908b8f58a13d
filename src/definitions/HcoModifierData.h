#pragma once

namespace Velmora::Fight {

// A modifier a strike or a projectile puts on a unit. Only its duration is read so far.
struct HcoModifierData {
    float duration = 0.0f;

    float Duration() const { return duration; }

    template <class V>
    void Visit(V& _v) {
        _v("duration", duration);
    }
};

}  // namespace Velmora::Fight
