#pragma once

namespace Velmora::PlayerStatus {

// The three rooms of a battleship, plus the two values that name no room and every room.
enum class BattleshipRoom { Hull = 0, Squadrons = 1, Weapons = 2, None = 3, All = 4 };

}  // namespace Velmora::PlayerStatus
