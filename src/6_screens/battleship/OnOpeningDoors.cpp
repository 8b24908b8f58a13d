/*
 * Passes the end of an animator state on to the doors' controller, once Register has made the
 * behaviour's name known.
 */
#include "6_screens/battleship/OnOpeningDoors.h"

#include "6_screens/battleship/BattleshipDoorController.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"
#include "1_foundation/engine/GameObject.h"

namespace Velmora::Fight {

// The check lets Register run again without registering the name twice.
void OnOpeningDoors::Register() {
    if (!Engine::AnimatorStateBehaviourRegistry::Has(TYPE_NAME))
        Engine::AnimatorStateBehaviourRegistry::Register<OnOpeningDoors>(TYPE_NAME);
}

void OnOpeningDoors::OnStateExit(Engine::Animator& _animator, const Engine::AnimatorStateInfo&, int) {
    // Without a controller the exit passes silently.
    if (auto* doors = _animator.gameObject().GetComponentInParent<BattleshipDoorController>(true))
        doors->SetDoorsAsOpen();
}

}  // namespace Velmora::Fight
