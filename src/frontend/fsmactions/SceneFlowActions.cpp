/*
 * Gathers the registration of the scene-flow actions into one call, which runs the Register of
 * each action type in turn. An action added to this group needs its own line here, or this call
 * leaves it out.
 */
#include "frontend/fsmactions/SceneFlowActions.h"

#include "frontend/fsmactions/CallMethodPlus.h"
#include "frontend/fsmactions/ConditionnalSceneLoader.h"
#include "frontend/fsmactions/FSMActionOnConfinedMode.h"
#include "frontend/fsmactions/FsmAnimatorStateController.h"
#include "frontend/fsmactions/SceneLoader.h"
#include "frontend/fsmactions/SceneUnloadFence.h"
#include "frontend/fsmactions/TriggerRootSceneEvent.h"

namespace Velmora::FrontEnd {

void SceneFlowActions::Register() {
    SceneLoader::Register();
    ConditionnalSceneLoader::Register();
    SceneUnloadFence::Register();
    TriggerRootSceneEvent::Register();
    FSMActionOnConfinedMode::Register();
    FsmAnimatorStateController::Register();
    CallMethodPlus::Register();
}

}  // namespace Velmora::FrontEnd
