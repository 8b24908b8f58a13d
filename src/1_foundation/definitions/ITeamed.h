#pragma once

#include "1_foundation/definitions/Team.h"

namespace Velmora::PlayerStatus {

// Anything that belongs to a side: battleships, unit states, auxiliary systems, battlefield units.
class ITeamed {
public:
    virtual ~ITeamed() = default;

    virtual PlayerStatus::Team Team() const = 0;
};

}  // namespace Velmora::PlayerStatus
