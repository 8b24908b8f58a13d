#pragma once

#include "fight/flow/IFightBattleship.h"

#include <memory>
#include <span>
#include <vector>

namespace Velmora::Fight {

class HcoBattleshipPart;

// What the enemy admiral reads of a battleship in a fight beyond the docks and deployables of its
// state: the parts through which it stands on the grid, in order, how long until its side can have
// a squadron on the battlefield again (0 while one is out), and its active critical effects.
class IFleetBattleship : public IFightBattleship {
public:
    virtual std::span<const std::shared_ptr<HcoBattleshipPart>> BattleshipParts() const = 0;
    virtual float TimeBeforeSquadronOnBattlefield() const = 0;
    virtual bool HasAnyCriticalEffect() const = 0;
    // The room of each active critical effect, in the order the effects were applied.
    virtual std::vector<PlayerStatus::BattleshipRoom> CriticalEffectRooms() const = 0;
};

}  // namespace Velmora::Fight
