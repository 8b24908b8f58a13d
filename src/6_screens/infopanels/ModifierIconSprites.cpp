/*
 * Turns the icon of a modifier, or a plain resource path, into a sprite and remembers the answer.
 * An icon is first resolved to a path according to its source, then loaded through IconBadges.
 * Results sit in two lists that live as long as the program, one keyed by path and one by icon,
 * and callers receive references into them. Those references hold until Reset.
 */
#include "6_screens/infopanels/ModifierIconSprites.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/AuxiliarySystemDatabase.h"
#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/IconsConfiguration.h"
#include "1_foundation/definitions/OfficerAbilityExtension.h"
#include "2_rules/fight/model/HcoAbilityNameExtensions.h"
#include "6_screens/fight/view/IconBadges.h"

#include <deque>
#include <string>
#include <utility>

namespace Velmora::InfoPanels {

namespace {

// Deques, because Get hands out references to the stored pointers: adding at the end of a deque
// leaves its existing elements in place, where a vector could move them.
struct Cache {
    std::deque<std::pair<std::string, std::shared_ptr<const Engine::Sprite>>> byPath;
    std::deque<std::pair<Fight::ModifierIcon, std::shared_ptr<const Engine::Sprite>>> byIcon;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// A name outside this list gives a shared empty string, so there is always something for the
// returned reference to refer to.
const std::string& IconsConfigurationPath(std::string_view _name) {
    const IconsConfiguration& icons = ModifierIconSprites::Icons();
    static const std::string none;
    if (_name == "BuffIcon") return icons.BuffIcon();
    if (_name == "DebuffIcon") return icons.DebuffIcon();
    if (_name == "StunIcon") return icons.StunIcon();
    if (_name == "AsteroidFieldStealthIcon") return icons.AsteroidFieldStealthIcon();
    if (_name == "DamageOnDeathIcon") return icons.DamageOnDeathIcon();
    if (_name == "GenericSlowIcon") return icons.GenericSlowIcon();
    if (_name == "InvincibleIcon") return icons.InvincibleIcon();
    if (_name == "KraftedIcon") return icons.KraftedIcon();
    if (_name == "PoisonIcon") return icons.PoisonIcon();
    if (_name == "RegenIcon") return icons.RegenIcon();
    if (_name == "DamageIcon") return icons.DamageIcon();
    if (_name == "DockHealIcon") return icons.DockHealIcon();
    return none;
}

// An empty result means that the name was not found in its source.
std::string PathOf(const Fight::ModifierIcon& _icon) {
    switch (_icon.source) {
        case Fight::ModifierIconSource::IconsConfiguration:
            return IconsConfigurationPath(_icon.name);
        case Fight::ModifierIconSource::Ability:
            // Tries the values 0 to 63 and compares names, so an ability numbered 64 or higher
            // would not be found. The scan is acceptable because Get remembers the outcome for
            // each icon.
            for (int i = 0; i < 64; ++i) {
                const auto name = static_cast<Fight::HcoAbilityName>(i);
                if (Fight::HcoAbilityNameExtensions::Name(name) == _icon.name)
                    return Fight::HcoAbilityNameExtensions::GetIcon(name);
            }
            return {};
        case Fight::ModifierIconSource::OfficerAbility:
            for (const OfficerAbilityType type : OfficerAbilityExtension::officerAbilities) {
                if (OfficerAbilityExtension::GetName(type) == _icon.name)
                    return OfficerAbilityExtension::GetIcon(type);
            }
            return {};
        case Fight::ModifierIconSource::AuxiliarySystem: {
            const Definitions* definitions = GameConfig::Definitions();
            const AuxiliarySystemDatabase* systems =
                definitions != nullptr ? definitions->AuxiliarySystems() : nullptr;
            // The id is checked before the item is fetched, so an unknown system ends in an empty
            // path.
            const AuxiliarySystemDefinition* definition =
                systems != nullptr && systems->IdExists(_icon.name) ? systems->Item(_icon.name) : nullptr;
            return definition != nullptr ? definition->Icon() : std::string();
        }
        case Fight::ModifierIconSource::AuxiliarySystemsConfig: {
            const Configuration* configuration = GameConfig::Configuration();
            if (configuration == nullptr) return {};
            if (_icon.name == "MutatorPhalanxSnakeSprite")
                return configuration->AuxiliarySystemsConfig().MutatorPhalanxSnakeSprite();
            if (_icon.name == "MutatorPhalanxTortoiseSprite")
                return configuration->AuxiliarySystemsConfig().MutatorPhalanxTortoiseSprite();
            return {};
        }
    }
    return {};
}

}  // namespace

const IconsConfiguration& ModifierIconSprites::Icons() {
    if (const Configuration* configuration = GameConfig::Configuration())
        return configuration->IconsConfiguration();
    // Stands in while no configuration is loaded, so callers can read icon paths without a check.
    static const IconsConfiguration defaults;
    return defaults;
}

const std::shared_ptr<const Engine::Sprite>& ModifierIconSprites::Get(std::string_view _path) {
    static const std::shared_ptr<const Engine::Sprite> none;
    if (_path.empty()) return none;
    Cache& cache = TheCache();
    // The comparison needs no temporary string; one is allocated just for a path seen for the
    // first time.
    for (const auto& entry : cache.byPath)
        if (entry.first == _path) return entry.second;
    cache.byPath.emplace_back(std::string(_path), Fight::IconBadges::Get(_path));
    return cache.byPath.back().second;
}

const std::shared_ptr<const Engine::Sprite>& ModifierIconSprites::Get(const Fight::ModifierIcon& _icon) {
    Cache& cache = TheCache();
    // Source and name together form the key, so the same name from two sources gets two entries.
    for (const auto& entry : cache.byIcon)
        if (entry.first.source == _icon.source && entry.first.name == _icon.name) return entry.second;
    const std::string path = PathOf(_icon);
    // The result is stored whatever the path was. An icon that did not resolve is therefore not
    // looked up again until Reset.
    cache.byIcon.emplace_back(_icon, Fight::IconBadges::Get(path));
    return cache.byIcon.back().second;
}

void ModifierIconSprites::Reset() {
    // Invalidates the references Get has returned; a caller that copied the shared pointer keeps
    // its sprite.
    TheCache().byPath.clear();
    TheCache().byIcon.clear();
}

}  // namespace Velmora::InfoPanels
