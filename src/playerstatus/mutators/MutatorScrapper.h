#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Faction mutator of the scrappers: scrap from wrecks and a larger squadron hangar.
class MutatorScrapper : public AuxiliarySystem {
public:
    explicit MutatorScrapper(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
