#pragma once

#include <array>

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

// Every kind a fight raises, each with its text in the language packs.
inline constexpr std::array<NotificationType, 9> FIGHT_NOTIFICATION_TYPES = {
    NotificationType::BattleshipUnderAttack,
    NotificationType::BossSuperPower,
    NotificationType::FirePropagation,
    NotificationType::HullStateCritical,
    NotificationType::IncomingDanger,
    NotificationType::StealthDetected,
    NotificationType::UnitUnderAttack,
    NotificationType::ZavozadShieldRegenStartPlayer,
    NotificationType::ZavozadShieldRegenStartEnemy,
};

}  // namespace Velmora::Fight
