#pragma once

#include "4_game/fight/flow/IFightBattleship.h"

#include <memory>
#include <optional>
#include <vector>

namespace Velmora::Fight {

class HcoBattleshipPart;

// What the enemy admiral reads of a battleship in a fight beyond the docks and deployables of its
// state: the parts through which it stands on the grid, in order, how long until its side can have
// a squadron on the battlefield again (0 while one is out), and its active critical effects.
class IFleetBattleship : public IFightBattleship {
public:
    virtual const std::vector<std::shared_ptr<HcoBattleshipPart>>& BattleshipParts() const = 0;
    virtual float TimeBeforeSquadronOnBattlefield() const = 0;
    // Whether a critical effect of that type in that room is active; an absent type or room matches
    // every one.
    virtual bool HasAnyCriticalEffect(
        std::optional<CriticalEffectType> _type = std::nullopt,
        std::optional<PlayerStatus::BattleshipRoom> _room = std::nullopt) const = 0;
    // Appends the room of each active critical effect, in the order the effects were applied.
    virtual void CriticalEffectRooms(std::vector<PlayerStatus::BattleshipRoom>& _out) const = 0;
};

}  // namespace Velmora::Fight
