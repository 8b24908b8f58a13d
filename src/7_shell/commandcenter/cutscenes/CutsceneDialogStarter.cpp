/*
 * Holds the cutscene's dialog back in a routine begun at Start, then asks the controller on the
 * same object to start it.
 */
#include "7_shell/commandcenter/cutscenes/CutsceneDialogStarter.h"

#include "7_shell/commandcenter/cutscenes/CutsceneController.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/WaitForSeconds.h"

#include <cmath>

namespace Velmora::Cutscenes {

void CutsceneDialogStarter::Read(Engine::FieldReader& _fields) {
    _fields.Read("secondsBeforeDialog", secondsBeforeDialog);
}

void CutsceneDialogStarter::Start() {
    StartRoutine(StartDialogLater());
}

Engine::Routine CutsceneDialogStarter::StartDialogLater() {
    // The delay counts by its size alone: a layout value of -3 waits 3 seconds, just as 3 does.
    co_await Engine::WaitForSeconds(std::fabs(secondsBeforeDialog));
    // The lookup comes after the wait, so the controller has to be on the object at that moment.
    if (CutsceneController* controller = gameObject().GetComponent<CutsceneController>()) {
        controller->StartDialogFromAnimationEvent();
    } else {
        Engine::PlatformLog::Assert("A cutscene dialog starter needs the cutscene controller on its object");
    }
}

}  // namespace Velmora::Cutscenes
