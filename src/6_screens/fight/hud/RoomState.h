#pragma once

namespace Velmora::Fight {

// How a room header shows its room: as usual, boosted, weakened by damages, or struck by another
// critical effect.
enum class RoomState { normal = 0, up = 1, down = 2, critical = 3 };

}  // namespace Velmora::Fight
