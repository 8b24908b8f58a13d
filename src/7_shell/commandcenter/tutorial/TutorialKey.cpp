/*
 * Translates between lesson keys and their stored spelling through one name table, using the key's
 * numeric value as the index. Name reads the table by position and FromName searches it, so the
 * two directions cannot disagree. The offer checks sort keys into groups by value.
 */
#include "7_shell/commandcenter/tutorial/TutorialKey.h"

namespace Velmora::Tutorial {

namespace {

// Order is the rule here: each name must stand at its enum value, as "heat" stands sixth for value
// 5. A name inserted in the middle would shift all later ones, and profiles would then be read
// with the wrong lessons.
constexpr std::array<std::string_view, TutorialKeys::COUNT> kTutorialKeyNames{
    "officer_deploy",
    "squadron_deploy",
    "weapon_deploy",
    "pause",
    "weapon_ready",
    "heat",
    "squadron_strong_against",
    "critical",
    "squadron_wrecked",
    "officer_fight_death",
    "officer_fight_hurt",
    "squadron_control_point",
    "seconddock",
    "navigation_all",
    "navigation_legend",
    "navigation_alert",
    "refuel",
    "xpcommando",
    "xpartefact",
    "xpthreat",
    "xpretreat",
    "xpofficer_survival",
    "xpresource",
    "xpcommando_survival",
    "first_expedition",
    "hull",
    "starmap",
    "special_officer_custo",
    "squadron_undocking",
    "fight_mutator",
    "new_battleship_custo",
    "custo_mutator",
    "info_officer_custo",
    "navigation_control",
    "room_control",
    "room_deploy",
    "modal_control_deploy",
    "modal_control_deploy_close",
    "modal_control_unit",
    "modal_control_unit_Info",
    "xp_intel_broker_start",
    "xp_intel_broker_shown",
};

// Relies on the enum values running from 0 to COUNT - 1 without gaps.
constexpr std::array<TutorialKey, TutorialKeys::COUNT> MakeAllTutorialKeys() {
    std::array<TutorialKey, TutorialKeys::COUNT> keys{};
    for (int i = 0; i < TutorialKeys::COUNT; ++i)
        keys[static_cast<std::size_t>(i)] = static_cast<TutorialKey>(i);
    return keys;
}

constexpr std::array<TutorialKey, TutorialKeys::COUNT> kAllTutorialKeys = MakeAllTutorialKeys();

}  // namespace

std::string_view TutorialKeys::Name(TutorialKey _key) {
    // A negative value turns into a very large index, so the single upper check below rejects both
    // ends.
    const auto index = static_cast<std::size_t>(_key);
    return index < kTutorialKeyNames.size() ? kTutorialKeyNames[index] : std::string_view{};
}

std::optional<TutorialKey> TutorialKeys::FromName(std::string_view _name) {
    for (std::size_t i = 0; i < kTutorialKeyNames.size(); ++i) {
        // The match is case-sensitive: "modal_control_unit_Info" is found only with its capital I.
        if (kTutorialKeyNames[i] == _name) return static_cast<TutorialKey>(i);
    }
    return std::nullopt;
}

bool TutorialKeys::IsOffered(TutorialKey _key) {
    // The name test refuses values outside the table, such as a cast 42.
    return _key != TutorialKey::officer_fight_death && _key != TutorialKey::officer_fight_hurt &&
           !Name(_key).empty();
}

bool TutorialKeys::IsOfferedByRunCustomization(TutorialKey _key) {
    return _key == TutorialKey::special_officer_custo || _key == TutorialKey::new_battleship_custo ||
           _key == TutorialKey::custo_mutator || _key == TutorialKey::info_officer_custo;
}

const std::array<TutorialKey, TutorialKeys::COUNT>& TutorialKeys::All() {
    return kAllTutorialKeys;
}

}  // namespace Velmora::Tutorial
