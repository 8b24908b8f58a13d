#pragma once

#include "1_foundation/definitions/Team.h"
#include "1_foundation/engine/Color.h"

namespace Velmora {
class ColorsConfiguration;
}

namespace Velmora::Widgets {

// The colour of hex code #RRGGBB with alpha `_alpha`.
constexpr Engine::Color HexColor(unsigned _rgb, float _alpha = 1.0f) {
    return {static_cast<float>((_rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((_rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(_rgb & 0xFF) / 255.0f, _alpha};
}

// The game's colours, named once: the art direction's palette, which every screen draws its
// panels, texts and space with, and the colours the configuration defines (team, hull bars), read
// from the colours configuration when the game configuration is loaded and its defaults otherwise.
class Palette {
public:
    static constexpr Engine::Color Hex(unsigned _rgb, float _alpha = 1.0f) { return HexColor(_rgb, _alpha); }

    static constexpr Engine::Color SPACE = HexColor(0x0B1020);
    static constexpr Engine::Color PANEL = HexColor(0x141B2D, 0.92f);
    static constexpr Engine::Color BORDER = HexColor(0x2A3550);
    static constexpr Engine::Color TEXT = HexColor(0xE8ECF4);
    static constexpr Engine::Color SECONDARY = HexColor(0x9AA6BF);
    static constexpr Engine::Color ACCENT = HexColor(0x3DA5FF);
    static constexpr Engine::Color ALLIED = HexColor(0x5BD18B);
    static constexpr Engine::Color ENEMY = HexColor(0xFF5A4E);
    static constexpr Engine::Color NEUTRAL = HexColor(0x8A93A6);
    static constexpr Engine::Color WARNING = HexColor(0xFFB020);
    static constexpr Engine::Color CRITICAL = HexColor(0xFF3B3B);
    static constexpr Engine::Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

    static const ColorsConfiguration& Colors();
    static Engine::Color Team(PlayerStatus::Team _team);
    static Engine::Color HullBar(PlayerStatus::Team _team);
    static constexpr Engine::Color WithAlpha(Engine::Color _color, float _alpha) {
        _color.a = _alpha;
        return _color;
    }
    // Red, green and blue times `_factor`, alpha `_alpha`.
    static constexpr Engine::Color Scaled(Engine::Color _color, float _factor, float _alpha) {
        return {_color.r * _factor, _color.g * _factor, _color.b * _factor, _alpha};
    }
};

}  // namespace Velmora::Widgets
