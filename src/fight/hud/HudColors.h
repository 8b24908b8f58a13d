#pragma once

#include "definitions/Team.h"
#include "engine/Color.h"

namespace Velmora {
class ColorsConfiguration;
}

namespace Velmora::Fight {

// The colours the battleship HUD draws with: the colours configuration's named colours when the
// game configuration is loaded, the art direction's defaults otherwise, and the panel and text
// colours of the HUD's vector style.
class HudColors {
public:
    static const ColorsConfiguration& Colors();
    static Engine::Color Team(PlayerStatus::Team _team);
    static Engine::Color HullBar(PlayerStatus::Team _team);
    static Engine::Color Hex(unsigned _rgb, float _alpha = 1.0f);
    static Engine::Color WithAlpha(Engine::Color _color, float _alpha) {
        _color.a = _alpha;
        return _color;
    }
    // Red, green and blue times `_factor`, alpha `_alpha`.
    static Engine::Color Scaled(Engine::Color _color, float _factor, float _alpha) {
        return {_color.r * _factor, _color.g * _factor, _color.b * _factor, _alpha};
    }
    static Engine::Color Panel() { return Hex(0x141B2D, 0.92f); }
    static Engine::Color Border() { return Hex(0x2A3550); }
    static Engine::Color Text() { return Hex(0xE8ECF4); }
    static Engine::Color SecondaryText() { return Hex(0x9AA6BF); }
    static Engine::Color Space() { return Hex(0x0B1020); }
    static Engine::Color Accent() { return Hex(0x3DA5FF); }
};

}  // namespace Velmora::Fight
