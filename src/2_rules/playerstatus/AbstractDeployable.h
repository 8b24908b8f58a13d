#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Velmora::PlayerStatus {
class FleetUnitState;
}

namespace Velmora::Fight {

class IDock;

// The fight-side wrapper of one unit state aboard a battleship (a squadron, a battleship weapon or
// an officer): what a dock offers as a candidate and holds while deployed. A battleship keeps one
// per unit for as long as the unit stays aboard, so the wrapper's dock link, timers and fight unit
// survive changes of the other units.
class AbstractDeployable {
public:
    virtual ~AbstractDeployable() = default;

    // The wrapped unit state.
    virtual PlayerStatus::FleetUnitState* DeployableGenericState() const = 0;
    // The dock the deployable is in, or null.
    virtual IDock* LinkedDock() const = 0;
    virtual bool CanDeploy() const = 0;
    // End-of-fight reset.
    virtual void CleanAfterFight() = 0;
    // Release when the battleship drops the deployable.
    virtual void CleanDeployable() = 0;
    virtual std::string ToString() const { return "AbstractDeployable"; }
};

// A dock's candidate list: the battleship's deployables of the dock's kind, in unit order.
using DeployableCandidates = std::vector<std::shared_ptr<AbstractDeployable>>;

}  // namespace Velmora::Fight
