#pragma once

#include "1_foundation/definitions/OutcomeContext.h"

#include <memory>

namespace Velmora::PlayerStatus {

class BattleshipState;
class FightDescriptor;
class IPlayerBattleship;

// The player as the shops, the forge, expeditions, upgrades and fights see it: the battleship,
// the resources they read and the scrap they take, and the pending fight. The run's player state
// implements it; the rest of the player state (its position on the map, its run document) is the
// run's own.
class IPlayerResources {
public:
    virtual ~IPlayerResources() = default;

    virtual std::shared_ptr<BattleshipState> Battleship() const = 0;
    virtual IPlayerBattleship* PlayerBattleship() const = 0;
    virtual int Fuel() const = 0;
    virtual int Commandos() const = 0;
    virtual bool CanPayScrap(int _price) const = 0;
    // Pays through a one-item outcome of the run, so that listeners of applied outcomes see it.
    virtual bool TryPayScrap(int _price, Outcomes::OutcomeContext _spendingContext) = 0;
    virtual FightDescriptor* CurrentFightDescriptor() const = 0;
};

}  // namespace Velmora::PlayerStatus
