#pragma once

namespace Velmora {

namespace Fight {
class BattleshipWeaponDefinition;
}

// What the rest of the game may ask of a battleship weapon: the run's weapon state, the
// definition and the fight's deployable weapon all answer it.
class IBattleshipWeapon {
public:
    virtual ~IBattleshipWeapon() = default;

    virtual float FireBySecond() const = 0;
    virtual float BaseFireBySecond() const = 0;
    virtual const Fight::BattleshipWeaponDefinition* GetDefinition() const = 0;
};

}  // namespace Velmora
