#pragma once

#include <string_view>

namespace Velmora::Fight {

// What an order would do on one cell of an area template: nothing, a cruiser's reach (ally or
// enemy), a battleship weapon's hit (standard or lasting), a deployment, a teleport or a heal.
// `None` draws the bare background.
enum class HexGabaritCellState {
    NoEffect = 0,
    AllyCruiserRange = 1,
    EnemyCruiserRange = 2,
    StandardBSWeapon = 3,
    PersistantBSWeapon = 4,
    Deploy = 5,
    Teleport = 6,
    Heal = 7,
    None = 8
};

constexpr std::string_view ToString(HexGabaritCellState _state) {
    switch (_state) {
        case HexGabaritCellState::NoEffect:
            return "NoEffect";
        case HexGabaritCellState::AllyCruiserRange:
            return "AllyCruiserRange";
        case HexGabaritCellState::EnemyCruiserRange:
            return "EnemyCruiserRange";
        case HexGabaritCellState::StandardBSWeapon:
            return "StandardBSWeapon";
        case HexGabaritCellState::PersistantBSWeapon:
            return "PersistantBSWeapon";
        case HexGabaritCellState::Deploy:
            return "Deploy";
        case HexGabaritCellState::Teleport:
            return "Teleport";
        case HexGabaritCellState::Heal:
            return "Heal";
        case HexGabaritCellState::None:
            return "None";
    }
    return {};
}

}  // namespace Velmora::Fight
