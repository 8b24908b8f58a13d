#pragma once

namespace Velmora::Engine {

// Where a frame's duration comes from: the wall clock in the game, a fixed step headless and in tests.
class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    // Game seconds the coming frame lasts.
    virtual float NextDelta() = 0;
    // Wall seconds the coming frame lasts (read after NextDelta).
    virtual double LastRealDelta() const = 0;
};

}  // namespace Velmora::Engine
