#pragma once

#include "4_game/fight/admirals/player/IHcoViz.h"
#include "4_game/fight/flow/IMovable.h"

#include "2_rules/playerstatus/ISelectable.h"

#include <memory>

namespace Velmora::Fight {

class HcoSquadron;
class IHexPathUI;

// The visual of a squadron unit: selectable and movable in the player's name (it stands for its
// unit), with its own path overlay showing where the unit goes.
class IHcoSquadronViz : public IHcoViz, public ISelectable, public IMovable {
public:
    // The squadron unit, or null once it is gone.
    virtual std::shared_ptr<HcoSquadron> Squadron() const = 0;
    // The unit is stealthed, yet the player is shown it.
    virtual bool IsStealthedButVisible() const = 0;
    // The visual's own path overlay, or null.
    virtual IHexPathUI* HexPathUI() = 0;
};

}  // namespace Velmora::Fight
