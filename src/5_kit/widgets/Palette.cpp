/*
 * Asks for the configuration on each call, so colours loaded later replace the defaults for
 * whoever asks next.
 */
#include "5_kit/widgets/Palette.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"

namespace Velmora::Widgets {

const ColorsConfiguration& Palette::Colors() {
    if (const Configuration* configuration = GameConfig::Configuration())
        return configuration->ColorsConfiguration();
    static const ColorsConfiguration defaults;
    return defaults;
}

Engine::Color Palette::Team(PlayerStatus::Team _team) {
    if (_team == PlayerStatus::Team::enemy) return Colors().EnemyColorDefault();
    if (_team == PlayerStatus::Team::player) return Colors().PlayerColorDefault();
    // Whatever is neither enemy nor player gets the neutral colour.
    return Colors().DefaultNeutral();
}

Engine::Color Palette::HullBar(PlayerStatus::Team _team) {
    // Only two colours here: a team other than the player's gets the enemy's.
    return _team == PlayerStatus::Team::player ? Colors().PlayerHullBarColor() : Colors().EnemyHullBarColor();
}

}  // namespace Velmora::Widgets
