#pragma once

namespace Velmora::Fight {

// The notifications a fight shows in its banner. The other kinds arrive with the fight's
// notification panel.
enum class NotificationType {
    BattleshipUnderAttack = 0,
    FirePropagation = 2,
    StealthDetected = 6,
    UnitUnderAttack = 8,
    ZavozadShieldRegenStartPlayer = 11,
    ZavozadShieldRegenStartEnemy = 12,
    HullStateCritical = 4,
    BossSuperPower = 1,
    IncomingDanger = 5,
};

}  // namespace Velmora::Fight
