/*
 * Passes the end of an animator state on to the doors' controller, once Register has made the
 * behaviour's name known.
 */
#include "6_screens/battleship/OnClosingDoors.h"

#include "6_screens/battleship/BattleshipDoorController.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"
#include "1_foundation/engine/GameObject.h"

namespace Velmora::Fight {

void OnClosingDoors::Register() {
    if (!Engine::AnimatorStateBehaviourRegistry::Has(TYPE_NAME))
        Engine::AnimatorStateBehaviourRegistry::Register<OnClosingDoors>(TYPE_NAME);
}

// The state is not looked at: whichever state carries this behaviour reports closed doors on exit.
void OnClosingDoors::OnStateExit(Engine::Animator& _animator, const Engine::AnimatorStateInfo&, int) {
    if (auto* doors = _animator.gameObject().GetComponentInParent<BattleshipDoorController>(true))
        doors->SetDoorsAsClosed();
}

}  // namespace Velmora::Fight
