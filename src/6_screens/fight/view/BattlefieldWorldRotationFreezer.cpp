/*
 * Looks the hub up afresh on each call, so the answer follows its current rotation and no hub
 * pointer is kept.
 */
#include "6_screens/fight/view/BattlefieldWorldRotationFreezer.h"

#include "6_screens/fight/view/BattlefieldUI.h"

#include "1_foundation/engine/Transform.h"

namespace Velmora::Fight {

Engine::Quaternion BattlefieldWorldRotationFreezer::WorldRotation() const {
    const BattlefieldUI* hub = BattlefieldUI::Instance();
    return hub != nullptr ? hub->transform().Rotation() : Engine::Quaternion::Identity();
}

}  // namespace Velmora::Fight
