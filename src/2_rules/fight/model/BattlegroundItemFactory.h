#pragma once

#include "1_foundation/definitions/BattlegroundItemType.h"

#include <memory>

namespace Velmora::Fight {

class HexCellObject;

// Builds the battlefield unit of a battleground item kind: asteroids, the turret, the EMP tower
// and the three capturable batteries. Nothing for `Nothing`, or when the kind's squadron
// definition is missing.
class BattlegroundItemFactory {
public:
    static std::shared_ptr<HexCellObject> CreateHco(BattlegroundItemType _type);
};

}  // namespace Velmora::Fight
