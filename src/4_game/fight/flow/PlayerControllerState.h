#pragma once

#include <optional>
#include <string_view>

namespace Velmora::Fight {

// Where an admiral's command input stands; the admiral's state machine's states bear these names.
enum class PlayerControllerState {
    Idle = 0,
    SquadronSelected = 1,
    SquadronDestinationSelecting = 2,
    SquadronDestinationAcknowledged = 3,
    WeaponTargetSelecting = 4,
    WeaponTargetAcknowledged = 5,
    OutOfFight = 6
};

constexpr std::string_view ToString(PlayerControllerState _state) {
    switch (_state) {
        case PlayerControllerState::Idle:
            return "Idle";
        case PlayerControllerState::SquadronSelected:
            return "SquadronSelected";
        case PlayerControllerState::SquadronDestinationSelecting:
            return "SquadronDestinationSelecting";
        case PlayerControllerState::SquadronDestinationAcknowledged:
            return "SquadronDestinationAcknowledged";
        case PlayerControllerState::WeaponTargetSelecting:
            return "WeaponTargetSelecting";
        case PlayerControllerState::WeaponTargetAcknowledged:
            return "WeaponTargetAcknowledged";
        case PlayerControllerState::OutOfFight:
            return "OutOfFight";
    }
    return "";
}

// The state of that name, ignoring case; none for any other text.
std::optional<PlayerControllerState> ParsePlayerControllerState(std::string_view _name);

}  // namespace Velmora::Fight
