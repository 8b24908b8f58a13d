/*
 * Maps each kind of critical effect to its texts and icons through plain switches, with no state.
 * The string from Name is also the tail of the translation key and, for breach and fire, of the
 * prefab key, so changing one there changes those lookups too. GetTranslatedName passes the key
 * from GetNameKey to the i18n lookup.
 */
#include "4_game/fight/flow/CriticalEffectTypeExtensions.h"

#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/i18n.h"

namespace Velmora::Fight {

std::string_view CriticalEffectTypeExtensions::Name(CriticalEffectType _type) {
    switch (_type) {
        case CriticalEffectType::damages:
            return "damages";
        case CriticalEffectType::breach:
            return "breach";
        case CriticalEffectType::fire:
            return "fire";
    }
    // A value outside the cases above ends here, and GetNameKey then gives
    // "velx.fight.critical.unknown".
    return "unknown";
}

std::string CriticalEffectTypeExtensions::GetIconPrefabKey(CriticalEffectType _type) {
    const std::string prefix = "icon-critical-";
    switch (_type) {
        case CriticalEffectType::damages:
            return prefix + "squadron";
        case CriticalEffectType::breach:
        case CriticalEffectType::fire:
            return prefix + std::string(Name(_type));
    }
    // Icon falls back silently to the damages icon, whereas this one asserts and returns the bare
    // prefix.
    Engine::PlatformLog::Assert("Can't find any icon for critical " +
                                std::to_string(static_cast<int>(_type)));
    return prefix;
}

std::string_view CriticalEffectTypeExtensions::Icon(CriticalEffectType _type) {
    switch (_type) {
        case CriticalEffectType::damages:
            return IconPaths::CriticalDamages;
        case CriticalEffectType::breach:
            return IconPaths::CriticalBreach;
        case CriticalEffectType::fire:
            return IconPaths::CriticalFire;
    }
    return IconPaths::CriticalDamages;
}

std::string CriticalEffectTypeExtensions::GetTranslatedName(CriticalEffectType _type) {
    return Tools::Internationalization::i18n::t(GetNameKey(_type));
}

}  // namespace Velmora::Fight
