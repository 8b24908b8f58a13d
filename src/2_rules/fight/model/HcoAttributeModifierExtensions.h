#pragma once

#include "1_foundation/definitions/HcoAttributeModifierName.h"

#include "1_foundation/engine/Color.h"

#include <optional>
#include <string_view>

namespace Velmora::Fight {

// ASCII letters compared without case.
inline bool EqualsNoCase(std::string_view _a, std::string_view _b) {
    if (_a.size() != _b.size()) return false;
    for (std::size_t i = 0; i < _a.size(); ++i) {
        const auto lower = [](char _c) {
            return _c >= 'A' && _c <= 'Z' ? static_cast<char>(_c - 'A' + 'a') : _c;
        };
        if (lower(_a[i]) != lower(_b[i])) return false;
    }
    return true;
}

// Where the status bar finds a modifier's icon: a sprite of the icons configuration, the icon of a
// unit ability or of an officer ability, an auxiliary system definition's icon (its id is the
// name), or a sprite of the auxiliary systems configuration.
enum class ModifierIconSource {
    IconsConfiguration,
    Ability,
    OfficerAbility,
    AuxiliarySystem,
    AuxiliarySystemsConfig
};

// A modifier's icon: its source and the name of the sprite or of the owner that holds it.
struct ModifierIcon {
    ModifierIconSource source = ModifierIconSource::IconsConfiguration;
    std::string_view name;

    bool operator==(const ModifierIcon&) const = default;
};

// The three colours a status icon is shown in.
enum class ModifierIconColor { White, Positive, Negative };

// Modifier keys and sub-keys: the names of the two enumerations and their reading back, which
// modifiers count as negative (the healing cleanse, the weakened look), and the icon and colour
// the status bar shows for each.
class HcoAttributeModifierExtensions {
public:
    static std::string_view EGetStringName(HcoAttributeModifierName _name);
    static std::string_view EGetStringName(HcoAttributeModifierSubName _subName);

    // Exact, case-sensitive; an absent or unknown key gives None and false.
    static bool TryGetNameFromKey(std::optional<std::string_view> _key, HcoAttributeModifierName& _name);
    static bool TryGetSubNameFromKey(std::optional<std::string_view> _key,
                                     HcoAttributeModifierSubName& _subName);

    static bool IsNegative(HcoAttributeModifierName _name,
                           HcoAttributeModifierSubName _subName = HcoAttributeModifierSubName::None);

    // Keys are read ignoring letter case; the sub-name's icon comes before the name's.
    static std::optional<ModifierIcon> GetIcon(std::string_view _key,
                                               std::optional<std::string_view> _subKey);
    static std::optional<ModifierIcon> GetIcon(HcoAttributeModifierSubName _subName);
    static std::optional<ModifierIcon> GetIcon(HcoAttributeModifierName _name);

    static ModifierIconColor GetIconColor(std::string_view _key, std::optional<std::string_view> _subKey,
                                          float _value);
    static ModifierIconColor GetIconColor(HcoAttributeModifierName _name,
                                          HcoAttributeModifierSubName _subName, float _value);
    // The colour itself: the colours configuration's default positive and negative, or white.
    static Engine::Color ToColor(ModifierIconColor _color);

    static bool ShouldBeVisibleInStatusBar(std::string_view _key, std::optional<std::string_view> _subKey) {
        return GetIcon(_key, _subKey).has_value();
    }
};

}  // namespace Velmora::Fight
