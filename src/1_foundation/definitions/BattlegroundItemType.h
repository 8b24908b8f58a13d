#pragma once

namespace Velmora::Fight {

// What a battleground places on the grid, or what a projectile leaves where it lands.
enum class BattlegroundItemType {
    Nothing = 0,
    AsteroidBig = 1,
    AsteroidField = 2,
    Turret = 3,
    EmpTower = 4,
    AntiBattleshipCapturable = 5,
    AntiSquadronCapturable = 6,
    HealCapturable = 7,
};

}  // namespace Velmora::Fight
