/*
 * Passes an animation event on to the cutscene controller, which it finds by walking up the
 * hierarchy and then keeps in a handle.
 */
#include "7_shell/commandcenter/cutscenes/CutsceneAnimationTriggerRelay.h"

#include "7_shell/commandcenter/cutscenes/CutsceneController.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Transform.h"

namespace Velmora::Cutscenes {

void CutsceneAnimationTriggerRelay::Read(Engine::FieldReader& _fields) {
    _fields.Read("controller", controllerName);
}

CutsceneController* CutsceneAnimationTriggerRelay::Controller() {
    if (CutsceneController* set = controller.Get()) return set;
    // The walk begins at the relay's own object and the nearest match wins. With a name set,
    // controllers on objects of other names are passed over.
    for (Engine::Transform* at = &transform(); at != nullptr; at = at->Parent()) {
        if (!controllerName.empty() && at->gameObject().Name() != controllerName) continue;
        if (CutsceneController* found = at->gameObject().GetComponent<CutsceneController>()) {
            controller = Engine::ObjectHandle<CutsceneController>(*found);
            return found;
        }
    }
    // A failed search is not remembered, so the next event searches again.
    return nullptr;
}

void CutsceneAnimationTriggerRelay::ShouldTriggerDialog() {
    if (CutsceneController* target = Controller()) {
        target->StartDialogFromAnimationEvent();
    } else {
        Engine::PlatformLog::Assert("The animation relay of " + gameObject().Name() +
                                    " has no cutscene controller");
    }
}

}  // namespace Velmora::Cutscenes
