#pragma once

#include "2_rules/fight/model/FleetMemberType.h"

#include "1_foundation/definitions/Team.h"

#include <string>

namespace Velmora::Fight {

// A battleship or a squadron as the weapons and the enemy admiral see it: the side its shots take
// and what kind of member it is. Squadron units implement it; the battleship in a fight does too.
class IFleetMember {
public:
    virtual ~IFleetMember() = default;
    virtual FleetMemberType FleetType() const = 0;
    virtual PlayerStatus::Team FleetTeam() const = 0;
    virtual std::string FleetDebugName() const = 0;
};

}  // namespace Velmora::Fight
