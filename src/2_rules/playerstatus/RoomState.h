#pragma once

namespace Velmora::PlayerStatus {

// What a room header shows: normal, or down or critical while the room has a critical effect.
enum class RoomState { normal = 0, up = 1, down = 2, critical = 3 };

}  // namespace Velmora::PlayerStatus
