#pragma once

#include "playerstatus/Team.h"

namespace Velmora::PlayerStatus {

// Hostility between sides.
class TeamExtensions {
public:
    // Yes if either side is ensuredEnemyToAll; otherwise yes only when both are set, differ, and
    // neither is declared an ally of the neutral side when the other is `all`.
    static bool IsEnemyOf(Team _team, Team _otherTeam);

    // Whether the player's side, and the enemy's, count as allies of the neutral side.
    static bool& PlayerIsAllyOfNeutral();
    static bool& EnemyIsAllyOfNeutral();
    // Both switches back to false (tests).
    static void Reset();
};

}  // namespace Velmora::PlayerStatus
