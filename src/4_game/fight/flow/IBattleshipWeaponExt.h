#pragma once

#include <string>

namespace Velmora {
class IBattleshipWeapon;
}

namespace Velmora::Fight {

// Texts about a battleship weapon that depend on the fight around it.
class IBattleshipWeaponExt {
public:
    static constexpr const char* ARROW = "<sprite name=\"UP_DOWN_ARROW\">";
    static constexpr const char* ARROW_WHITE = "<sprite name=\"UP_DOWN_ARROW_W\">";

    // The damage per shot, with up to one decimal. When the weapon's battleship carries the church
    // mutator and the shot hits the grid, the range of damage the mutator makes ("min <arrow> max",
    // after the damage in parentheses for an armour-piercing weapon); coloured, min is in the
    // negative colour and max in the positive one.
    static std::string EGetDamageText(const IBattleshipWeapon& _weapon, bool _colorified);
};

}  // namespace Velmora::Fight
