#include "playerstatus/BattleshipState.h"

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

bool BattleshipState::HasAuxiliarySystemType(AuxiliarySystemType _type) const {
    return auxiliarySystems.Has(_type) || (mutator != nullptr && mutator->Type() == _type);
}

}  // namespace Velmora::PlayerStatus
