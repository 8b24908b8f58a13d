#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/tools/WwiseEventLinkNames.h"

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::UI {

// The stacked warnings of the fight view.
enum class NotificationType {
    BattleshipUnderAttack = 0,
    BossSuperPower = 1,
    FirePropagation = 2,
    HullbarLost = 3,
    HullStateCritical = 4,
    IncomingDanger = 5,
    StealthDetected = 6,
    UnitDestroyed = 7,
    UnitUnderAttack = 8,
    WeaponLoaded = 9,
    WeaponLoadedEnemy = 10,
    ZavozadShieldRegenStartPlayer = 11,
    ZavozadShieldRegenStartEnemy = 12,
};

// Each notification kind's colour, sound and name.
class NotificaitonTypeExtensions {
public:
    static Engine::Color ToColor(NotificationType type);
    // None for the silent kinds.
    static std::optional<Tools::Audio::WwiseEventLinkNames> ToSound(NotificationType type);
    static std::string_view Name(NotificationType type);
    // The key of the kind's text in the language packs: "velx.fight.warning." and its name.
    static std::string TextKey(NotificationType type);
};

}  // namespace Velmora::UI
