#pragma once

namespace Velmora::Tools {

// The four directions of gamepad navigation between widgets.
enum class CardinalDirection { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };

}  // namespace Velmora::Tools
