#pragma once

namespace Velmora::Fight {

class BattleshipWeaponDefinition;

// What panels read of a battleship weapon, whether a definition or a weapon owned during a run.
class IBattleshipWeapon {
public:
    virtual ~IBattleshipWeapon() = default;
    virtual float FireBySecond() const = 0;
    virtual float BaseFireBySecond() const = 0;
    virtual const BattleshipWeaponDefinition* GetDefinition() const = 0;
};

}  // namespace Velmora::Fight
