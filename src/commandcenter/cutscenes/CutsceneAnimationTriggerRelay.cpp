/*
 * Passes an animation event on to a cutscene controller, which it finds by walking up from its own
 * object and then keeps in a handle. The lookup runs when the event arrives, so nothing has to be
 * resolved beforehand.
 */
#include "commandcenter/cutscenes/CutsceneAnimationTriggerRelay.h"

#include "commandcenter/cutscenes/CutsceneController.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/PlatformLog.h"
#include "engine/Transform.h"

namespace Velmora::Cutscenes {

void CutsceneAnimationTriggerRelay::Read(Engine::FieldReader& _fields) {
    _fields.Read("controller", controllerName);
}

CutsceneController* CutsceneAnimationTriggerRelay::Controller() {
    if (CutsceneController* set = controller.Get()) return set;
    for (Engine::Transform* at = &transform(); at != nullptr; at = at->Parent()) {
        // With no name given, the nearest controller at or above this object is taken; with a
        // name, an object called otherwise is passed over even if it carries a controller.
        if (!controllerName.empty() && at->gameObject().Name() != controllerName) continue;
        if (CutsceneController* found = at->gameObject().GetComponent<CutsceneController>()) {
            // Only a hit is kept, so after a failed walk the next event searches again.
            controller = Engine::ObjectHandle<CutsceneController>(*found);
            return found;
        }
    }
    return nullptr;
}

void CutsceneAnimationTriggerRelay::ShouldTriggerDialog() {
    if (CutsceneController* target = Controller()) {
        target->StartDialogFromAnimationEvent();
    } else {
        Engine::PlatformLog::Assert("The animation relay of " + gameObject().Name() + " has no cutscene controller");
    }
}

}  // namespace Velmora::Cutscenes
