/*
 * Counts down in a routine begun at Start, then sends the cutscene to the credits through the
 * controller on the same object.
 */
#include "7_shell/commandcenter/cutscenes/CutsceneQuitter.h"

#include "7_shell/commandcenter/cutscenes/CutsceneController.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/WaitForSeconds.h"

#include <cmath>

namespace Velmora::Cutscenes {

void CutsceneQuitter::Read(Engine::FieldReader& _fields) {
    _fields.Read("secondsBeforeExitToCredits", secondsBeforeExitToCredits);
}

void CutsceneQuitter::Start() {
    StartRoutine(GoToCreditsLater());
}

Engine::Routine CutsceneQuitter::GoToCreditsLater() {
    // The sign of the layout value is dropped, so -20 waits 20 seconds like 20.
    co_await Engine::WaitForSeconds(std::fabs(secondsBeforeExitToCredits));
    // The controller is fetched after the wait, so no reference is held while the time runs.
    if (CutsceneController* controller = gameObject().GetComponent<CutsceneController>()) {
        controller->GoToCredits();
    } else {
        Engine::PlatformLog::Assert("A cutscene quitter needs the cutscene controller on its object");
    }
}

}  // namespace Velmora::Cutscenes
