/*
 * Reports the doors as open to the BattleshipDoorController above the animator when the animator
 * leaves this state.
 */
#include "fight/hud/OnOpeningDoors.h"

#include "fight/hud/BattleshipDoorController.h"

#include "engine/Animator.h"
#include "engine/AnimatorStateBehaviourRegistry.h"
#include "engine/GameObject.h"

namespace Velmora::Fight {

void OnOpeningDoors::Register() {
    // The check lets Register be called repeatedly without registering the name twice.
    if (!Engine::AnimatorStateBehaviourRegistry::Has(TYPE_NAME))
        Engine::AnimatorStateBehaviourRegistry::Register<OnOpeningDoors>(TYPE_NAME);
}

void OnOpeningDoors::OnStateExit(Engine::Animator& _animator, const Engine::AnimatorStateInfo&, int) {
    if (auto* doors = _animator.gameObject().GetComponentInParent<BattleshipDoorController>(true)) doors->SetDoorsAsOpen();
}

}  // namespace Velmora::Fight
