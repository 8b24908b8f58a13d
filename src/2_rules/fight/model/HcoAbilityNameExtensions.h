#pragma once

#include "1_foundation/definitions/HcoAbilityName.h"

#include <string>
#include <string_view>

namespace Velmora {
class Configuration;
class HcoAbilitySettings;
}  // namespace Velmora

namespace Velmora::Fight {

class SquadronDefinition;

// What can be told of an ability from its name alone: its delay before acting, whether its timer
// is shown, whether it grows with the unit's tier, whether it belongs to the add-on content, its
// translated name and description with the tuning values filled in, and its icon. The tuning is
// the fight's (or the built-in defaults outside a fight).
class HcoAbilityNameExtensions {
public:
    // The enumeration value's name, as the translation keys use it.
    static std::string_view Name(HcoAbilityName _name);
    // The configured timer duration of the abilities that have one; 0 (reported) for the others.
    static float Delay(HcoAbilityName _name, int _tier);
    static bool HasVisibleTimer(HcoAbilityName _name);
    static bool IsScalingWithTier(HcoAbilityName _name);
    static bool IsFromBrenvaleAddon(HcoAbilityName _name);
    // The translated name, with the definition's tier in Roman numerals for abilities that scale.
    static std::string GetI18nName(HcoAbilityName _name, const SquadronDefinition* _definition);
    // The translated description; the suffix goes before ".description" (".effect" for the
    // effect of stasis on its victim).
    static std::string GetI18nDescription(HcoAbilityName _name, const SquadronDefinition* _definition,
                                          std::string_view _i18nSuffixModifier);
    static std::string GetIcon(HcoAbilityName _name);

    static const HcoAbilitySettings& Settings();

private:
    static const Configuration* GameConfiguration();
};

}  // namespace Velmora::Fight
