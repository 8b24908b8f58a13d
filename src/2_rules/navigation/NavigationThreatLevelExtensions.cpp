/*
 * Maps an alert level to colours, a translated description and spreading answers. Apart from
 * WillPropagateTo, the public functions check the value with IsKnown, some by way of GetColor, and
 * fall back when it has no name.
 */
#include "2_rules/navigation/NavigationThreatLevelExtensions.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/i18n.h"

namespace Velmora::Navigation {

namespace {

// Falls back to a default-built palette while no configuration is loaded, so colours can be asked
// for early.
const ColorsConfiguration& Palette() {
    static const ColorsConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ColorsConfiguration() : defaults;
}

}  // namespace

// A value counts as known when StateNameOf gives it a non-empty name, so a new level needs a name
// there first.
bool NavigationThreatLevelExtensions::IsKnown(NavigationAlertLevel _threatLevel) {
    if (!StateNameOf(_threatLevel).empty()) return true;
    Engine::PlatformLog::Assert("This should never happen. This threat level '" +
                                std::to_string(static_cast<int>(_threatLevel)) + "' doesn't exist");
    return false;
}

// Allied is a fixed green outside the palette; Neutral takes the default branch and gets the
// primary colour.
Engine::Color NavigationThreatLevelExtensions::GetColor(NavigationAlertLevel _threatLevel) {
    if (!IsKnown(_threatLevel)) return Palette().PrimaryColor();
    switch (_threatLevel) {
        case NavigationAlertLevel::Allied:
            return Engine::Color{0.0f, 1.0f, 0.0f, 1.0f};
        case NavigationAlertLevel::Suspicious:
            return Palette().SuspiciousAlert();
        case NavigationAlertLevel::Hostile:
            return Palette().HostileAlert();
        default:
            return Palette().PrimaryColor();
    }
}

Engine::Color NavigationThreatLevelExtensions::GetDarkColorWithAlpha(NavigationAlertLevel _threatLevel,
                                                                     float _alpha) {
    const Engine::Color color = GetColor(_threatLevel);
    // The colour drops to 30% while alpha is scaled by the argument: Allied with _alpha 0.5 gives
    // (0, 0.3, 0, 0.5).
    return Engine::Color{color.r * 0.3f, color.g * 0.3f, color.b * 0.3f, color.a * _alpha};
}

// Allied has no case of its own here and shares the Neutral text colour, unlike in GetColor.
std::string NavigationThreatLevelExtensions::GetStringColor(NavigationAlertLevel _threatLevel) {
    if (!IsKnown(_threatLevel)) return "#1AEFF1";
    switch (_threatLevel) {
        case NavigationAlertLevel::Suspicious:
            return "#FFB000";
        case NavigationAlertLevel::Hostile:
            return "red";
        default:
            return "#1AEFF1";
    }
}

// Judges the source level alone; whether a given neighbour is reached is the test of
// WillPropagateTo.
bool NavigationThreatLevelExtensions::WillPropagate(NavigationAlertLevel _threatLevel) {
    if (!IsKnown(_threatLevel)) return false;
    return _threatLevel == NavigationAlertLevel::Suspicious || _threatLevel == NavigationAlertLevel::Hostile;
}

bool NavigationThreatLevelExtensions::IsSuspicious(NavigationAlertLevel _threatLevel) {
    if (!IsKnown(_threatLevel)) return false;
    return _threatLevel == NavigationAlertLevel::Suspicious;
}

bool NavigationThreatLevelExtensions::WillPropagateTo(NavigationAlertLevel _threatLevel,
                                                      NavigationAlertLevel _otherThreatLevel) {
    // Hostile towards Suspicious gives true, Hostile towards Hostile false.
    return _threatLevel == NavigationAlertLevel::Hostile &&
           _otherThreatLevel != NavigationAlertLevel::Allied &&
           _otherThreatLevel != NavigationAlertLevel::Hostile;
}

std::string NavigationThreatLevelExtensions::GetSystemThreatDescription(NavigationAlertLevel _threatLevel) {
    // An unknown level has no name, so Neutral stands in to keep the last part of the translation
    // key filled.
    const NavigationAlertLevel level = IsKnown(_threatLevel) ? _threatLevel : NavigationAlertLevel::Neutral;
    return Tools::Internationalization::i18n::t(
        "velx.system.threatLevel." + Tools::Internationalization::i18n::SanitizeKeyPart(StateNameOf(level)));
}

}  // namespace Velmora::Navigation
