/*
 * Climbs from its own object towards the root when enabled and pauses the nearest intro controller
 * it meets; in confined mode, or with no controller on the way, it does nothing.
 */
#include "7_shell/commandcenter/cutscenes/TimeLinePauser.h"

#include "7_shell/commandcenter/cutscenes/CS001Controller.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Transform.h"
#include "4_game/root/RootScene.h"

namespace Velmora::Cutscenes {

void TimeLinePauser::OnEnable() {
    if (Root::RootScene::GameInConfinedMode()) return;
    for (Engine::Transform* at = &transform(); at != nullptr; at = at->Parent()) {
        if (CS001Controller* intro = at->gameObject().GetComponent<CS001Controller>()) {
            intro->PauseForMenu();
            return;
        }
    }
}

}  // namespace Velmora::Cutscenes
