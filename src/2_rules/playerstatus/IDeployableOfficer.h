#pragma once

#include "2_rules/playerstatus/AbstractDeployable.h"

namespace Velmora::PlayerStatus {
class OfficerState;
}

namespace Velmora::Fight {

// The deployable of an officer serving in a support dock.
class IDeployableOfficer : public AbstractDeployable {
public:
    virtual PlayerStatus::OfficerState& OfficerState() const = 0;
    // For a copycat officer: takes again the ability of the officer in the previous support dock
    // when it differs.
    virtual void TryRefreshCopyCat() = 0;
};

}  // namespace Velmora::Fight
