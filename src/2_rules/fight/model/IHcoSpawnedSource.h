#pragma once

namespace Velmora::Fight {

// A marker for what may spawn a hazard unit: a projectile or an incoming danger.
class IHcoSpawnedSource {
public:
    virtual ~IHcoSpawnedSource() = default;
};

}  // namespace Velmora::Fight
