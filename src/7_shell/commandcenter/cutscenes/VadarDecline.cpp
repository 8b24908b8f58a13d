/*
 * Resolves the animator path at the moment of the call and fires a fixed trigger on what it finds;
 * nothing is cached, so a path that finds no animator is reported on each call.
 */
#include "7_shell/commandcenter/cutscenes/VadarDecline.h"

#include "7_shell/commandcenter/cutscenes/PropFields.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::Cutscenes {

void VadarDecline::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("animator", animator);
}

void VadarDecline::Decline() {
    Engine::Animator* target = PropFields::FindPart<Engine::Animator>(gameObject(), animator);
    if (target == nullptr) {
        Engine::PlatformLog::Assert("\"" + gameObject().Name() + "\" has no animator to decline");
        return;
    }
    target->SetTrigger(DECLINE_TRIGGER);
}

}  // namespace Velmora::Cutscenes
