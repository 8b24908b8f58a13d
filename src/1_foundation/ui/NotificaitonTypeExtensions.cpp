/*
 * Maps a notification kind of the fight view to a text colour, an optional sound, a name and a
 * language-pack key. The lookups keep no state. A number outside the enum gets a fallback: ToColor
 * and ToSound log a warning and return white or no sound, while Name answers "Unknown" without
 * logging and TextKey builds on that.
 */
#include "1_foundation/ui/NotificationType.h"

#include "1_foundation/ui/ColorPalette.h"

#include "1_foundation/engine/PlatformLog.h"

#include <array>
#include <string>

namespace Velmora::UI {

namespace {
constexpr Engine::Color white{1, 1, 1, 1};
// The red of a warning's words on the notifications' dark plate over the battlefield: the enemy's
// lighter red of the art direction (#FF5A4E), which reads there at the text contrast where the
// gauges' danger red falls short of it.
constexpr Engine::Color warningText{1.0f, 0x5A / 255.0f, 0x4E / 255.0f, 1.0f};

// Indexed by the enum's numeric value, so the order must match the enumerators: WeaponLoaded is 9
// and finds the tenth entry. A new kind needs its name here and wider range checks in ToSound and
// Name.
constexpr std::array<std::string_view, 13> notificationNames = {
    "BattleshipUnderAttack",
    "BossSuperPower",
    "FirePropagation",
    "HullbarLost",
    "HullStateCritical",
    "IncomingDanger",
    "StealthDetected",
    "UnitDestroyed",
    "UnitUnderAttack",
    "WeaponLoaded",
    "WeaponLoadedEnemy",
    "ZavozadShieldRegenStartPlayer",
    "ZavozadShieldRegenStartEnemy",
};

void ReportUnknown(int value) {
    Engine::PlatformLog::Write(Engine::LogType::Warning, "Unknaown feedback type : " + std::to_string(value));
}
}  // namespace

Engine::Color NotificaitonTypeExtensions::ToColor(NotificationType type) {
    using N = NotificationType;
    // There is no default label: each enumerator returns from the switch, so only a number cast
    // into the enum reaches the report after it.
    switch (type) {
        case N::BattleshipUnderAttack:
        case N::FirePropagation:
        case N::HullbarLost:
        case N::HullStateCritical:
        case N::UnitDestroyed:
        case N::UnitUnderAttack:
        case N::BossSuperPower:
        case N::IncomingDanger:
        case N::StealthDetected:
        case N::WeaponLoadedEnemy:
        case N::ZavozadShieldRegenStartEnemy:
            return warningText;
        case N::WeaponLoaded:
        case N::ZavozadShieldRegenStartPlayer:
            return ColorPalette::GetByName(ColorPalette::PRIMARY);
    }
    ReportUnknown(static_cast<int>(type));
    return white;
}

std::optional<Tools::Audio::WwiseEventLinkNames> NotificaitonTypeExtensions::ToSound(NotificationType type) {
    const int value = static_cast<int>(type);
    if (value < 0 || value > 12) {
        ReportUnknown(value);
        return std::nullopt;
    }
    // Tested after the range check, so this silent kind gives no sound without being logged as
    // unknown.
    if (type == NotificationType::WeaponLoaded) return std::nullopt;
    return Tools::Audio::WwiseEventLinkNames::Fight_Notification_Appear;
}

std::string_view NotificaitonTypeExtensions::Name(NotificationType type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value < 13 ? notificationNames[static_cast<std::size_t>(value)]
                                    : std::string_view("Unknown");
}

std::string NotificaitonTypeExtensions::TextKey(NotificationType type) {
    return "velx.fight.warning." + std::string(Name(type));
}

}  // namespace Velmora::UI
