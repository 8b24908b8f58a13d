/*
 * Computes the derived colours of the palette and resolves colours by faction or by text name.
 * GetByName tries the faction prefix first, then searches a sorted table that pairs each name with
 * a getter, and calls that getter on this object. Because the table holds getters and not fields,
 * derived colours such as DefaultWarningDark can be named just like stored ones. Names that lead
 * nowhere fall back to the primary colour.
 */
#include "1_foundation/definitions/ColorsConfiguration.h"

#include "1_foundation/definitions/FactionNameExtensions.h"

#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <array>
#include <string>

namespace Velmora {

namespace {

// Each of r, g, b times (1 - amount), alpha kept.
Engine::Color Darken(const Engine::Color& _color, float _amount) {
    // An amount of 0.5 turns (0.8, 0.4, 0.2, 1) into (0.4, 0.2, 0.1, 1). The result is not
    // clamped, so the amount has to stay within 0 to 1.
    const float keep = 1.0f - _amount;
    return {_color.r * keep, _color.g * keep, _color.b * keep, _color.a};
}

using ColorProperty = Engine::Color (ColorsConfiguration::*)() const;

// One row of the lookup table: the text a caller passes and the getter that answers it. A row
// holds no colour itself; the getter reads the current value from whichever object GetByName runs
// on.
struct NamedColor {
    std::string_view name;
    ColorProperty property;
};

// Every colour property by its name, sorted by name. Built at compile time, so it is shared by
// every record and needs no reset.
constexpr auto colorProperties = std::to_array<NamedColor>({
    {"ActiveSkill", &ColorsConfiguration::ActiveSkill},
    {"AllyCruiserRangeBackground", &ColorsConfiguration::AllyCruiserRangeBackground},
    {"BackgroundCriticalDark", &ColorsConfiguration::BackgroundCriticalDark},
    {"BackgroundDarkEnemy", &ColorsConfiguration::BackgroundDarkEnemy},
    {"BackgroundDarkPlayer", &ColorsConfiguration::BackgroundDarkPlayer},
    {"BrokenHullBarColor", &ColorsConfiguration::BrokenHullBarColor},
    {"CommandCenterClearGlass", &ColorsConfiguration::CommandCenterClearGlass},
    {"CommandCenterDarkerGlass", &ColorsConfiguration::CommandCenterDarkerGlass},
    {"CommandCenterTintedGlass", &ColorsConfiguration::CommandCenterTintedGlass},
    {"ComputedSkillBackground", &ColorsConfiguration::ComputedSkillBackground},
    {"CriticalColorDefault", &ColorsConfiguration::CriticalColorDefault},
    {"CriticalDarkColor", &ColorsConfiguration::CriticalDarkColor},
    {"CriticalDeactivatedColor", &ColorsConfiguration::CriticalDeactivatedColor},
    {"CriticalDockBackground", &ColorsConfiguration::CriticalDockBackground},
    {"DamagedDeployable", &ColorsConfiguration::DamagedDeployable},
    {"DefaultBlack", &ColorsConfiguration::DefaultBlack},
    {"DefaultBroken", &ColorsConfiguration::DefaultBroken},
    {"DefaultDanger", &ColorsConfiguration::DefaultDanger},
    {"DefaultDeactivated", &ColorsConfiguration::DefaultDeactivated},
    {"DefaultNegative", &ColorsConfiguration::DefaultNegative},
    {"DefaultNegativeDark", &ColorsConfiguration::DefaultNegativeDark},
    {"DefaultNeutral", &ColorsConfiguration::DefaultNeutral},
    {"DefaultNeutralBg", &ColorsConfiguration::DefaultNeutralBg},
    {"DefaultPositive", &ColorsConfiguration::DefaultPositive},
    {"DefaultPositiveDark", &ColorsConfiguration::DefaultPositiveDark},
    {"DefaultTransparent", &ColorsConfiguration::DefaultTransparent},
    {"DefaultWarning", &ColorsConfiguration::DefaultWarning},
    {"DefaultWarningDark", &ColorsConfiguration::DefaultWarningDark},
    {"DeployRangeBackground", &ColorsConfiguration::DeployRangeBackground},
    {"DialogBoxOpaqueBackground", &ColorsConfiguration::DialogBoxOpaqueBackground},
    {"EmptyDockBackground", &ColorsConfiguration::EmptyDockBackground},
    {"EnemyColorDefault", &ColorsConfiguration::EnemyColorDefault},
    {"EnemyCruiserRangeBackground", &ColorsConfiguration::EnemyCruiserRangeBackground},
    {"EnemyDarkColor", &ColorsConfiguration::EnemyDarkColor},
    {"EnemyHullBarColor", &ColorsConfiguration::EnemyHullBarColor},
    {"ForgeDefaultColor", &ColorsConfiguration::ForgeDefaultColor},
    {"FullDockBackground", &ColorsConfiguration::FullDockBackground},
    {"HealthyOfficer", &ColorsConfiguration::HealthyOfficer},
    {"HostileAlert", &ColorsConfiguration::HostileAlert},
    {"HostileAlertDark", &ColorsConfiguration::HostileAlertDark},
    {"HoveredDockBackground", &ColorsConfiguration::HoveredDockBackground},
    {"InactiveDeployable", &ColorsConfiguration::InactiveDeployable},
    {"InjuredOfficer", &ColorsConfiguration::InjuredOfficer},
    {"IntelBroker", &ColorsConfiguration::IntelBroker},
    {"IntelBrokerDark", &ColorsConfiguration::IntelBrokerDark},
    {"NavigationFuelCost", &ColorsConfiguration::NavigationFuelCost},
    {"NeutralAlert", &ColorsConfiguration::NeutralAlert},
    {"NeutralAlertDark", &ColorsConfiguration::NeutralAlertDark},
    {"NoEffectRangeBackground", &ColorsConfiguration::NoEffectRangeBackground},
    {"NoneMatching", &ColorsConfiguration::NoneMatching},
    {"OnFireHullBarColor", &ColorsConfiguration::OnFireHullBarColor},
    {"PartialMatching", &ColorsConfiguration::PartialMatching},
    {"PerfectMatching", &ColorsConfiguration::PerfectMatching},
    {"PersistantBSWeaponRangeBackground", &ColorsConfiguration::PersistantBSWeaponRangeBackground},
    {"PlayerColorDefault", &ColorsConfiguration::PlayerColorDefault},
    {"PlayerDarkDefault", &ColorsConfiguration::PlayerDarkDefault},
    {"PlayerHullBarColor", &ColorsConfiguration::PlayerHullBarColor},
    {"PrecomputedSkillBackground", &ColorsConfiguration::PrecomputedSkillBackground},
    {"PrimaryColor", &ColorsConfiguration::PrimaryColor},
    {"PrimaryColorHalf", &ColorsConfiguration::PrimaryColorHalf},
    {"SelectedDockBackground", &ColorsConfiguration::SelectedDockBackground},
    {"SelectedUnitInDock", &ColorsConfiguration::SelectedUnitInDock},
    {"StandardBSWeaponRangeBackground", &ColorsConfiguration::StandardBSWeaponRangeBackground},
    {"SuspiciousAlert", &ColorsConfiguration::SuspiciousAlert},
    {"SuspiciousAlertDark", &ColorsConfiguration::SuspiciousAlertDark},
    {"TextBackgroundColor", &ColorsConfiguration::TextBackgroundColor},
    {"UnactiveSkill", &ColorsConfiguration::UnactiveSkill},
    {"WarningBackgroundColor", &ColorsConfiguration::WarningBackgroundColor},
    {"WarningColor", &ColorsConfiguration::WarningColor},
});

// The text after this prefix is read as a faction name. No name in the table starts with "#", so
// the two kinds of name cannot clash.
constexpr std::string_view factionColorPrefix = "#FactionColor";

}  // namespace

// Alpha is replaced, not scaled: a neutral colour with alpha 0.8 comes back with 0.5, where
// scaling as in PrimaryColorHalf would give 0.4.
Engine::Color ColorsConfiguration::DefaultNeutralBg() const {
    Engine::Color color = defaultNeutral.value;
    color.a = 0.5f;
    return color;
}

Engine::Color ColorsConfiguration::DefaultPositiveDark() const {
    return Darken(defaultPositive.value, 0.5f);
}

// Starts from defaultDanger because DefaultNegative returns that same field; there is no separate
// negative colour to darken.
Engine::Color ColorsConfiguration::DefaultNegativeDark() const {
    return Darken(defaultDanger.value, 0.5f);
}

Engine::Color ColorsConfiguration::DefaultWarningDark() const {
    return Darken(defaultWarning.value, 0.5f);
}

Engine::Color ColorsConfiguration::PrimaryColorHalf() const {
    Engine::Color color = primaryColor.value;
    // Scaling keeps transparency already in the primary colour: alpha 1 becomes 0.5 and alpha 0.6
    // becomes 0.3.
    color.a *= 0.5f;
    return color;
}

Engine::Color ColorsConfiguration::GetColorForFaction(FactionName _factionName) const {
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    for (const FactionColor& entry : factionsColor) {
        // The loop runs on after a match, which is what makes the later of two entries for one
        // faction win; leaving at the first match would reverse that.
        if (entry.Name == _factionName) color = entry.Color.value;
    }
    return color;
}

Engine::Color ColorsConfiguration::GetByName(std::string_view _colorName) const {
    if (_colorName.empty()) return primaryColor.value;
    if (_colorName.starts_with(factionColorPrefix)) {
        // For "#FactionColorX" this leaves "X"; for the bare prefix it leaves an empty text, which
        // TryParse then judges.
        const std::string_view rest = _colorName.substr(factionColorPrefix.size());
        FactionName faction{};
        // A faction that parses but has no entry in factionsColor gets the opaque white of
        // GetColorForFaction, not the primary colour, and nothing is reported.
        if (FactionNameExtensions::TryParse(rest, faction)) return GetColorForFaction(faction);
        Engine::PlatformLog::Assert("Unable to recover faction from string :" + std::string(rest) +
                                    " extracted from color named: " + std::string(_colorName));
        return primaryColor.value;
    }
    // The binary search depends on colorProperties being in ascending character order, capitals
    // before small letters, so "NoEffectRangeBackground" stands before "NoneMatching". A row added
    // out of order could make itself or others impossible to find.
    const auto found = std::lower_bound(
        colorProperties.begin(), colorProperties.end(), _colorName,
        [](const NamedColor& _entry, std::string_view _name) { return _entry.name < _name; });
    // lower_bound gives the first name not less than the one asked for, so equality must be tested
    // too: "DefaultNeg" lands on "DefaultNegative" and is refused. The end test comes first
    // because a name past the last row has no row to read.
    if (found != colorProperties.end() && found->name == _colorName) return (this->*(found->property))();
    // An unknown name ends here without a log entry, unlike a bad faction name.
    return primaryColor.value;
}

}  // namespace Velmora
