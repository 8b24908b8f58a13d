/*
 * Supplies the battlefield overlay's current world rotation, read afresh on each call, or the
 * identity rotation when there is no overlay.
 */
#include "fight/view/BattlefieldWorldRotationFreezer.h"

#include "fight/view/BattlefieldUI.h"

#include "engine/Transform.h"

namespace Velmora::Fight {

Engine::Quaternion BattlefieldWorldRotationFreezer::WorldRotation() const {
    const BattlefieldUI* hub = BattlefieldUI::Instance();
    return hub != nullptr ? hub->transform().Rotation() : Engine::Quaternion::Identity();
}

}  // namespace Velmora::Fight
