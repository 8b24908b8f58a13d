/*
 * Converts positions between fight space and world space. Both directions choose their source in
 * the same order: the fight controller, then the overlay's transform, then the position unchanged.
 * Keep the two orders alike, or a round trip could go out through one source and back through
 * another.
 */
#include "fight/view/FightSpace.h"

#include "fight/view/BattlefieldUI.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fight/flow/FightController.h"

namespace Velmora::Fight {

Engine::Vector3 FightSpace::ToWorld(Engine::Vector3 _fightPosition) {
    if (FightController::Instance() != nullptr) return FightController::GetWorldPosition(_fightPosition);
    if (const BattlefieldUI* hub = BattlefieldUI::Instance()) return hub->transform().TransformPoint(_fightPosition);
    return _fightPosition;
}

Engine::Vector3 FightSpace::ToFight(Engine::Vector3 _worldPosition) {
    if (FightController::Instance() != nullptr) return FightController::GetFightPosition(_worldPosition);
    if (const BattlefieldUI* hub = BattlefieldUI::Instance()) return hub->transform().InverseTransformPoint(_worldPosition);
    return _worldPosition;
}

}  // namespace Velmora::Fight
