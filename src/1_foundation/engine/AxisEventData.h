#pragma once

#include "1_foundation/engine/BaseEventData.h"
#include "1_foundation/engine/Vector2.h"

#include <cstdint>

namespace Velmora::Engine {

enum class MoveDirection : std::int32_t { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

// A navigation move: the raw vector and the direction it gives past the dead zone.
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace Velmora::Engine
