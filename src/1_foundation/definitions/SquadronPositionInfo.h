#pragma once

#include "1_foundation/definitions/MovementEndType.h"

#include <memory>

namespace Velmora::Fight {

class HexCellObject;

// What a squadron move ends in, and the unit involved, if any.
struct SquadronPositionInfo {
    MovementEndType EndType = MovementEndType::NotMoving;
    std::weak_ptr<HexCellObject> Enemy;

    SquadronPositionInfo() = default;
    SquadronPositionInfo(MovementEndType _endType, std::weak_ptr<HexCellObject> _enemy)
        : EndType(_endType), Enemy(std::move(_enemy)) {}
};

}  // namespace Velmora::Fight
