/*
 * Decides whether two sides are enemies or allies and picks the colours for a side. IsEnemyOf
 * holds the rules and IsAllyOf is derived from it, so a change to the first moves both. Two
 * process-wide switches alter how the neutral side is judged, and they keep their value until they
 * are assigned again or Reset runs. Colours come from the configured palette, with built-in
 * defaults as the fallback.
 */
#include "2_rules/playerstatus/TeamExtensions.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/tools/ColorExtensions.h"

#include <array>

namespace Velmora::PlayerStatus {
namespace {

// Name indexes this table by the numeric value of Team, so the entries must stay in the enum's
// order.
constexpr std::array<std::string_view, 5> kNames = {"none", "all", "player", "enemy", "ensuredEnemyToAll"};

// The palette of the configuration in use; the palette's defaults when there is none.
const ColorsConfiguration& Palette() {
    // Static because the function returns a reference, which must stay valid after the call.
    static const ColorsConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration == nullptr ? defaults : configuration->ColorsConfiguration();
}

}  // namespace

bool TeamExtensions::IsEnemyOf(Team _team, Team _otherTeam) {
    // This test must come first: it makes ensuredEnemyToAll hostile even to itself and to none,
    // which the next line would otherwise answer with no.
    if (_team == Team::ensuredEnemyToAll || _otherTeam == Team::ensuredEnemyToAll) return true;
    if (_team == Team::none || _otherTeam == Team::none || _team == _otherTeam) return false;
    const auto alliedWithNeutral = [](Team _side) {
        return (_side == Team::player && PlayerIsAllyOfNeutral()) ||
               (_side == Team::enemy && EnemyIsAllyOfNeutral());
    };
    // The neutral side may be either argument, so both orders are tested to keep the answer
    // symmetric. With only the player's switch on, all against player is false while all against
    // enemy stays true.
    if (_team == Team::all && alliedWithNeutral(_otherTeam)) return false;
    if (_otherTeam == Team::all && alliedWithNeutral(_team)) return false;
    return true;
}

bool TeamExtensions::IsAllyOf(Team _team, Team _otherTeam) {
    // The none tests are needed because IsEnemyOf also answers false for none, which would
    // otherwise count as an ally.
    return _team != Team::none && _otherTeam != Team::none && !IsEnemyOf(_team, _otherTeam);
}

Team TeamExtensions::GetOppositeTeam(Team _team) {
    switch (_team) {
        case Team::player:
            return Team::enemy;
        case Team::enemy:
            return Team::player;
        default:
            return Team::none;
    }
}

std::string_view TeamExtensions::Name(Team _team) {
    // A negative value becomes a huge unsigned index here, so the single upper bound check rejects
    // it too.
    const auto index = static_cast<std::size_t>(_team);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

Engine::Color TeamExtensions::GetTeamColor(Team _team) {
    const ColorsConfiguration& palette = Palette();
    switch (_team) {
        case Team::enemy:
            return palette.EnemyColorDefault();
        case Team::player:
            return palette.PlayerColorDefault();
        default:
            return palette.DefaultNeutral();
    }
}

Engine::Color TeamExtensions::GetTeamDarkColor(Team _team) {
    const ColorsConfiguration& palette = Palette();
    switch (_team) {
        case Team::enemy:
            return palette.EnemyDarkColor();
        case Team::player:
            return palette.PlayerDarkDefault();
        default:
            return Tools::ColorExtensions::EDarken(palette.DefaultNeutral(), 0.5f);
    }
}

Engine::Color TeamExtensions::GetTeamDarkBackgroundColor(Team _team) {
    const ColorsConfiguration& palette = Palette();
    switch (_team) {
        case Team::enemy:
            return palette.BackgroundDarkEnemy();
        case Team::player:
            return palette.BackgroundDarkPlayer();
        default:
            return Tools::ColorExtensions::EDarken(palette.DefaultNeutral(), 0.9f);
    }
}

Engine::Color TeamExtensions::GetTeamBgColor(Team _team) {
    // Derived from the side's main colour, so the configured dark and background colours have no
    // effect on it.
    return Tools::ColorExtensions::EDarken(GetTeamColor(_team), 0.5f, 0.5f);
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
