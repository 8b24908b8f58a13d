#pragma once

#include "1_foundation/definitions/OutcomeResult.h"

namespace Velmora {
class SaveState;
}

namespace Velmora::PlayerStatus {
class BattleshipState;
class PlayerState;
}  // namespace Velmora::PlayerStatus

namespace Velmora {

// How an applied outcome changes the player and the battleship, step by step; the run state calls
// these in order between announcing the outcome and counting its alert change. Unit items stand
// for one unit each: the n-th round takes the n-th item of the type. Seeds and squadron indexes
// come as decimal text in the item's additional information; one that is not a number, or an
// index outside the squadron list, is reported and its item skipped.
class OutcomeApplication {
public:
    // Scrap (with stolen and scrapper scrap, in one change), then commandos, then fuel.
    static void ApplyResources(const Outcomes::OutcomeResult& _result, PlayerStatus::PlayerState& _player);

    // Officers gained (second-tier count, unlocks and achievements through `_profile` when there
    // is one), squadrons, weapons, auxiliary systems, upgrades, hull, officers hurt, killed and
    // healed, squadrons wrecked and repaired, in that order.
    static void ApplyToBattleship(const Outcomes::OutcomeResult& _result,
                                  PlayerStatus::BattleshipState& _battleship, SaveState* _profile,
                                  int& _tier2OfficerGotCount);
};

}  // namespace Velmora
