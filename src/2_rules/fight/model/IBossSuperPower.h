#pragma once

namespace Velmora::Fight {

// A boss battleship's charged super power, as the units that speed up its charge see it.
class IBossSuperPower {
public:
    virtual ~IBossSuperPower() = default;
    // Advances the charge, the warning and the announced dangers by that many seconds.
    virtual void ForceAdvance(float _deltaTime) = 0;
};

}  // namespace Velmora::Fight
