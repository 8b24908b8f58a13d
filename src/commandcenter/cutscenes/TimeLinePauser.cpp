/*
 * Pauses the intro for the menu when this component is enabled, through the nearest
 * CS001Controller at or above its object; in confined mode, or with none found, enabling does
 * nothing.
 */
#include "commandcenter/cutscenes/TimeLinePauser.h"

#include "commandcenter/cutscenes/CS001Controller.h"

#include "core/root/RootScene.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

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
