/*
 * Decides whether two sides are hostile, using two process-wide switches that say which side is
 * allied with the neutral one, `all`.
 */
#include "playerstatus/TeamExtensions.h"

namespace Velmora::PlayerStatus {

// The order matters: ensuredEnemyToAll wins even over `none` or an equal side. The answer is the
// same with the arguments swapped.
bool TeamExtensions::IsEnemyOf(Team _team, Team _otherTeam) {
    if (_team == Team::ensuredEnemyToAll || _otherTeam == Team::ensuredEnemyToAll) return true;
    if (_team == Team::none || _otherTeam == Team::none || _team == _otherTeam) return false;
    const auto alliedWithNeutral = [](Team _side) {
        return (_side == Team::player && PlayerIsAllyOfNeutral()) ||
               (_side == Team::enemy && EnemyIsAllyOfNeutral());
    };
    // With the player's switch on, `all` against player gives false, while `all` against enemy
    // still gives true.
    if (_team == Team::all && alliedWithNeutral(_otherTeam)) return false;
    if (_otherTeam == Team::all && alliedWithNeutral(_team)) return false;
    return true;
}

bool& TeamExtensions::PlayerIsAllyOfNeutral() {
    static bool playerIsAllyOfNeutral = false;
    return playerIsAllyOfNeutral;
}

bool& TeamExtensions::EnemyIsAllyOfNeutral() {
    static bool enemyIsAllyOfNeutral = false;
    return enemyIsAllyOfNeutral;
}

void TeamExtensions::Reset() {
    PlayerIsAllyOfNeutral() = false;
    EnemyIsAllyOfNeutral() = false;
}

}  // namespace Velmora::PlayerStatus
