#pragma once

#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/definitions/Team.h"

#include "1_foundation/engine/Color.h"

#include <string_view>

namespace Velmora::PlayerStatus {

// How sides relate (enemy, ally, opposite side) and the colours that show them.
class TeamExtensions {
public:
    // Symmetric. Yes if either side is ensuredEnemyToAll; otherwise no when either is `none` or both
    // are equal; the neutral side (`all`) is an enemy of the player's and the enemy's side unless
    // that side's switch declares it an ally; player against enemy is always yes.
    static bool IsEnemyOf(Team _team, Team _otherTeam);
    static bool IsEnemyOf(Team _team, const ITeamed& _teamed) { return IsEnemyOf(_team, _teamed.Team()); }
    // Neither side is `none` and they are not enemies.
    static bool IsAllyOf(Team _team, Team _otherTeam);
    static bool IsAllyOf(Team _team, const ITeamed& _teamed) { return IsAllyOf(_team, _teamed.Team()); }
    // enemy for player, player for enemy, none for every other side.
    static Team GetOppositeTeam(Team _team);
    // The value's name ("player"); empty for a value that names no side.
    static std::string_view Name(Team _team);

    // The side's colours from the colours configuration, read on every call: the enemy's, the
    // player's, or the neutral one (darkened as the dark variants ask) for any other side.
    static Engine::Color GetTeamColor(Team _team);
    static Engine::Color GetTeamDarkColor(Team _team);
    static Engine::Color GetTeamDarkBackgroundColor(Team _team);
    // The side's colour darkened by half, at half alpha.
    static Engine::Color GetTeamBgColor(Team _team);

    // Whether the player's side, and the enemy's, count as allies of the neutral side. Only the
    // pirate transponder sets them, for the length of a fight.
    static bool& PlayerIsAllyOfNeutral();
    static bool& EnemyIsAllyOfNeutral();
    // Both switches back to false (tests).
    static void Reset();
};

}  // namespace Velmora::PlayerStatus
