#pragma once

#include "playerstatus/Team.h"

namespace Velmora::PlayerStatus {

// The side of something that takes part in a fight: units, docks, battleships, and the
// definitions shown in their place (which belong to no side).
class ITeamed {
public:
    virtual ~ITeamed() = default;
    virtual PlayerStatus::Team Team() const = 0;
};

}  // namespace Velmora::PlayerStatus
