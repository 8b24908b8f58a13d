#pragma once

#include "2_rules/playerstatus/AbstractDeployable.h"

namespace Velmora::PlayerStatus {
class SquadronState;
}

namespace Velmora::Fight {

class ISquadronUnit;

// The deployable of a squadron: its state and, in a fight, its battlefield unit.
class IDeployableSquadron : public AbstractDeployable {
public:
    virtual PlayerStatus::SquadronState& SquadronState() const = 0;
    // The fight unit, or null.
    virtual ISquadronUnit* Squadron() const = 0;
    virtual bool HasLinkedDock() const { return LinkedDock() != nullptr; }
    virtual bool IsAtMaxLife() const = 0;
    // In a fight, the unit is on a cell or attached to another unit; always false outside fights.
    virtual bool HasSquadronDeployed() const = 0;
    // Raises the life-changed event so that views refresh the wrecked life.
    virtual void RefreshWreckedLife() = 0;
};

}  // namespace Velmora::Fight
