/*
 * Pairs an enumeration of controller events with a compile-time conversion to the text that goes
 * to the state machine. A sender picks an enumerator and ToString yields its spelling, while one
 * further event exists as a bare text constant outside the enumeration.
 */
#pragma once

#include <string_view>

namespace Velmora::Fight {

// The events the player controller sends its state machine; each is sent by its exact name.
enum class PlayerControllerEvent {
    squadronSelected = 0,
    userCanMoveSquadron = 1,
    userCannotMoveSquadron = 2,
    squadronDestinationSelected = 3,
    squadronUnselected = 4,
    weaponSelected = 5,
    weaponTargetSelected = 6,
    weaponTargetSelectionCanceled = 7,
    outOfFight = 8,
    fightStarted = 9,
    // From here on the names start with a capital, unlike those above. The text has to keep that
    // capital, because comparing string views is case-sensitive.
    SquadronDestinationAcknowledgedStandalone = 10,
    SquadronDestinationAcknowledgedMobile = 11,
    WeaponTargetAcknowledgedStandalone = 12,
    WeaponTargetAcknowledgedMobile = 13
};

// Returns a view of a string literal, which lives as long as the program, so callers may keep it.
// The switch has no default, which lets compilers warn when a new enumerator lacks a case.
constexpr std::string_view ToString(PlayerControllerEvent _event) {
    switch (_event) {
        case PlayerControllerEvent::squadronSelected:
            return "squadronSelected";
        case PlayerControllerEvent::userCanMoveSquadron:
            return "userCanMoveSquadron";
        case PlayerControllerEvent::userCannotMoveSquadron:
            return "userCannotMoveSquadron";
        case PlayerControllerEvent::squadronDestinationSelected:
            return "squadronDestinationSelected";
        case PlayerControllerEvent::squadronUnselected:
            return "squadronUnselected";
        case PlayerControllerEvent::weaponSelected:
            return "weaponSelected";
        case PlayerControllerEvent::weaponTargetSelected:
            return "weaponTargetSelected";
        case PlayerControllerEvent::weaponTargetSelectionCanceled:
            return "weaponTargetSelectionCanceled";
        case PlayerControllerEvent::outOfFight:
            return "outOfFight";
        case PlayerControllerEvent::fightStarted:
            return "fightStarted";
        case PlayerControllerEvent::SquadronDestinationAcknowledgedStandalone:
            return "SquadronDestinationAcknowledgedStandalone";
        case PlayerControllerEvent::SquadronDestinationAcknowledgedMobile:
            return "SquadronDestinationAcknowledgedMobile";
        case PlayerControllerEvent::WeaponTargetAcknowledgedStandalone:
            return "WeaponTargetAcknowledgedStandalone";
        case PlayerControllerEvent::WeaponTargetAcknowledgedMobile:
            return "WeaponTargetAcknowledgedMobile";
    }
    // Reached for a value outside the enumerators, such as a cast from 14, which yields an empty
    // name.
    return "";
}

// Sent as a literal: the unit of the selected squadron visual left the fight while its destination
// was being chosen.
constexpr std::string_view SQUADRON_REMOVED_EVENT = "squadronRemoved";

}  // namespace Velmora::Fight
