#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Velmora::Tutorial {

// The one-time lessons. A key's member name is what the profile stores once the lesson has been
// read to the end, and the middle part of its step texts ("velx.tutorial.<name>.<n>").
enum class TutorialKey : std::int32_t {
    officer_deploy = 0,
    squadron_deploy = 1,
    weapon_deploy = 2,
    pause = 3,
    weapon_ready = 4,
    heat = 5,
    squadron_strong_against = 6,
    critical = 7,
    squadron_wrecked = 8,
    officer_fight_death = 9,
    officer_fight_hurt = 10,
    squadron_control_point = 11,
    seconddock = 12,
    navigation_all = 13,
    navigation_legend = 14,
    navigation_alert = 15,
    refuel = 16,
    xpcommando = 17,
    xpartefact = 18,
    xpthreat = 19,
    xpretreat = 20,
    xpofficer_survival = 21,
    xpresource = 22,
    xpcommando_survival = 23,
    first_expedition = 24,
    hull = 25,
    starmap = 26,
    special_officer_custo = 27,
    squadron_undocking = 28,
    fight_mutator = 29,
    new_battleship_custo = 30,
    custo_mutator = 31,
    info_officer_custo = 32,
    navigation_control = 33,
    room_control = 34,
    room_deploy = 35,
    modal_control_deploy = 36,
    modal_control_deploy_close = 37,
    modal_control_unit = 38,
    modal_control_unit_Info = 39,
    xp_intel_broker_start = 40,
    xp_intel_broker_shown = 41,
};

// The names, spelled as the profile stores them, by value.
class TutorialKeys {
public:
    static constexpr int COUNT = 42;

    static std::string_view Name(TutorialKey _key);
    // The key of a stored name (exact spelling), or nothing.
    static std::optional<TutorialKey> FromName(std::string_view _name);
    // Whether some screen offers the lesson: every key but the two officer-injury ones.
    static bool IsOffered(TutorialKey _key);
    // Whether run customisation offers it (its lessons sit in that scene, not in the hub's).
    static bool IsOfferedByRunCustomization(TutorialKey _key);
    static const std::array<TutorialKey, COUNT>& All();
};

}  // namespace Velmora::Tutorial
