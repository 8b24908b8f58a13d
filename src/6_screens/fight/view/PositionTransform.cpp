/*
 * Converts a scene object's position to fight space anew on each call, so the result follows the
 * object.
 */
#include "6_screens/fight/view/PositionTransform.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Transform.h"
#include "4_game/fight/flow/FightController.h"

namespace Velmora::Fight {

bool PositionTransform::HasFightSpace() {
    return FightController::Instance() != nullptr;
}

Engine::Vector3 PositionTransform::Position() const {
    const Engine::GameObject* object = transform.Get();
    // An object already being destroyed counts as gone, even if its handle still resolves.
    if (object == nullptr || object->IsBeingDestroyed() || !HasFightSpace()) return {};
    return FightController::GetFightPosition(object->transform().Position());
}

}  // namespace Velmora::Fight
