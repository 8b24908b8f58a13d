#pragma once

namespace Velmora::Fight {

class BattleshipWeaponDefinition;
class Projectile;
class Weapon;

// The sound of a shot's impact. A battleship weapon's own shot plays its weapon's "weapon_impact"
// moment; a shot a battleship weapon's shot spawned plays the chain-reaction impact when it
// propagates from unit to unit, and nothing otherwise; a shot of a unit with the anti-battleship
// battery or the super long range ability plays the "weapon_impact" of the battleship weapon
// "basic-3" when the game has it. Every other impact is silent.
class ProjectileImpactSound {
public:
    static constexpr const char* LONG_RANGE_WEAPON_ID = "basic-3";

    static void Play(const Projectile& _projectile);
    // The definition of the battleship weapon that `_weapon` belongs to, found among both sides'
    // battleship weapons; none for a unit's weapon.
    static const BattleshipWeaponDefinition* BattleshipWeaponOf(const Weapon& _weapon);
};

}  // namespace Velmora::Fight
