#pragma once

namespace Velmora::Fight {

// A unit's shield: its full value, and how long and how much it takes to recover.
struct ShieldParameters {
    float maxValue = 0.0f;
    float recoverDelay = 0.0f;
    float recoverAmount = 0.0f;

    template <class V>
    void Visit(V& _v) {
        _v("maxValue", maxValue);
        _v("recoverDelay", recoverDelay);
        _v("recoverAmount", recoverAmount);
    }
};

}  // namespace Velmora::Fight
