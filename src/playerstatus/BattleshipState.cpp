#include "playerstatus/BattleshipState.h"

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

BattleshipState::BattleshipState() {
    attributes.SetBaseValue(BattleshipAttributeType::dockLockTimeFactor, 1.0f);
    attributes.SetBaseValue(BattleshipAttributeType::wreckedLifeFactor, 1.0f);
}

bool BattleshipState::HasAuxiliarySystemType(AuxiliarySystemType _type) const {
    return auxiliarySystems.Has(_type) || (mutator != nullptr && mutator->Type() == _type);
}

}  // namespace Velmora::PlayerStatus
