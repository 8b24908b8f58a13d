#pragma once

#include "1_foundation/engine/Vector3.h"

namespace Velmora::Fight {

// Anything with a world position on the battlefield: cells, units, bare points. Projectiles take
// their source and target as one.
class IWithPosition {
public:
    virtual ~IWithPosition() = default;
    virtual Engine::Vector3 Position() const = 0;
};

}  // namespace Velmora::Fight
