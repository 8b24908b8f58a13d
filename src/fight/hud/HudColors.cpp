/*
 * Picks HUD colours by team, reading a loaded configuration or else a default-built one, so
 * callers get a usable reference either way.
 */
#include "fight/hud/HudColors.h"

#include "definitions/ColorsConfiguration.h"
#include "definitions/Configuration.h"
#include "definitions/GameConfig.h"

namespace Velmora::Fight {

const ColorsConfiguration& HudColors::Colors() {
    if (const Configuration* configuration = GameConfig::Configuration())
        return configuration->ColorsConfiguration();
    static const ColorsConfiguration defaults;
    return defaults;
}

Engine::Color HudColors::Team(PlayerStatus::Team _team) {
    if (_team == PlayerStatus::Team::enemy) return Colors().EnemyColorDefault();
    if (_team == PlayerStatus::Team::player) return Colors().PlayerColorDefault();
    return Colors().DefaultNeutral();
}

Engine::Color HudColors::HullBar(PlayerStatus::Team _team) {
    // Any team but player, neutral included, gets the enemy bar colour.
    return _team == PlayerStatus::Team::player ? Colors().PlayerHullBarColor() : Colors().EnemyHullBarColor();
}

Engine::Color HudColors::Hex(unsigned _rgb, float _alpha) {
    // Bits above the low 24 are ignored; 0x3DA5FF gives 61, 165 and 255, so about 0.24, 0.65 and
    // 1.0.
    return {static_cast<float>((_rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((_rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(_rgb & 0xFF) / 255.0f, _alpha};
}

}  // namespace Velmora::Fight
