/*
 * Converts a point between the battlefield's plane and the scene; both directions try the same
 * sources in the same order, so a round trip returns to its start as long as neither instance
 * comes or goes in between.
 */
#include "6_screens/fight/view/FightSpace.h"

#include "6_screens/fight/view/BattlefieldUI.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Transform.h"
#include "4_game/fight/flow/FightController.h"

namespace Velmora::Fight {

Engine::Vector3 FightSpace::ToWorld(Engine::Vector3 _fightPosition) {
    if (FightController::Instance() != nullptr) return FightController::GetWorldPosition(_fightPosition);
    if (const BattlefieldUI* hub = BattlefieldUI::Instance())
        return hub->transform().TransformPoint(_fightPosition);
    // With neither a controller nor a hub, the two spaces coincide.
    return _fightPosition;
}

Engine::Vector3 FightSpace::ToFight(Engine::Vector3 _worldPosition) {
    if (FightController::Instance() != nullptr) return FightController::GetFightPosition(_worldPosition);
    if (const BattlefieldUI* hub = BattlefieldUI::Instance())
        return hub->transform().InverseTransformPoint(_worldPosition);
    return _worldPosition;
}

}  // namespace Velmora::Fight
