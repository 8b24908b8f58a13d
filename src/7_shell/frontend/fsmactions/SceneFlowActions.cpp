/*
 * Gathers the registration of the scene-flow actions into one call, so that whoever sets up the
 * graphs needs no list of them. The names that graphs use are kept in the action classes, not
 * here.
 */
#include "7_shell/frontend/fsmactions/SceneFlowActions.h"

#include "7_shell/frontend/fsmactions/CallMethodPlus.h"
#include "7_shell/frontend/fsmactions/ConditionnalSceneLoader.h"
#include "7_shell/frontend/fsmactions/FSMActionOnConfinedMode.h"
#include "7_shell/frontend/fsmactions/FsmAnimatorStateController.h"
#include "7_shell/frontend/fsmactions/SceneLoader.h"
#include "7_shell/frontend/fsmactions/SceneUnloadFence.h"
#include "7_shell/frontend/fsmactions/TriggerRootSceneEvent.h"

namespace Velmora::FrontEnd {

void SceneFlowActions::Register() {
    SceneLoader::Register();
    // Needs its own line although it derives from `SceneLoader`, because each of the two registers
    // under its own name.
    ConditionnalSceneLoader::Register();
    SceneUnloadFence::Register();
    TriggerRootSceneEvent::Register();
    FSMActionOnConfinedMode::Register();
    FsmAnimatorStateController::Register();
    CallMethodPlus::Register();
}

}  // namespace Velmora::FrontEnd
