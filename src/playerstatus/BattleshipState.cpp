#include "playerstatus/BattleshipState.h"

namespace Velmora::PlayerStatus {

BattleshipState::BattleshipState() {
    attributes.SetBaseValue(BattleshipAttributeType::dockLockTimeFactor, 1.0f);
    attributes.SetBaseValue(BattleshipAttributeType::wreckedLifeFactor, 1.0f);
}

}  // namespace Velmora::PlayerStatus
