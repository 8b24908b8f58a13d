#pragma once

#include "2_rules/playerstatus/CriticalEffectType.h"

#include <string>
#include <string_view>

namespace Velmora::Fight {

// The names, icons and texts of the kinds of critical effect.
class CriticalEffectTypeExtensions {
public:
    static std::string_view Name(CriticalEffectType _type);
    // "icon-critical-squadron" for damages, "icon-critical-" + the name for breach and fire.
    static std::string GetIconPrefabKey(CriticalEffectType _type);
    // The vector icon that shows the kind wherever its mark stands (the HUD's badges, the card).
    static std::string_view Icon(CriticalEffectType _type);
    static std::string GetNameKey(CriticalEffectType _type) {
        return "velx.fight.critical." + std::string(Name(_type));
    }
    static std::string GetTranslatedName(CriticalEffectType _type);
};

}  // namespace Velmora::Fight
