#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::Outcomes {
class OutcomeResult;
}

namespace Velmora::PlayerStatus {

// Faction mutator of the scrappers: scrap from wrecks and a larger squadron hangar.
class MutatorScrapper : public AuxiliarySystem {
public:
    explicit MutatorScrapper(PlayerStatus::BattleshipState& _battleshipState);

    // When the run's battleship carries the mutator, an outcome that gives squadrons also gives a
    // share of the wreckable ones' scrap worth, as one scrapper item (rounded, halves to even).
    static void TryScrapSquadrons(Outcomes::OutcomeResult& _outcome);
    // The scrap a scrapper gets from squadrons worth that much.
    static int ScrapShare(float _scrapWorth);
};

}  // namespace Velmora::PlayerStatus
