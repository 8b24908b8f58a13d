/*
 * Ties the component classes of the cutscene scenes to the text names by which layouts refer to
 * them.
 */
#include "7_shell/commandcenter/cutscenes/CutsceneComponents.h"

#include "7_shell/commandcenter/cutscenes/AnimSpeedManager.h"
#include "7_shell/commandcenter/cutscenes/CS001Controller.h"
#include "7_shell/commandcenter/cutscenes/CutsceneAnimationTriggerRelay.h"
#include "7_shell/commandcenter/cutscenes/CutsceneController.h"
#include "7_shell/commandcenter/cutscenes/CutsceneDialogStarter.h"
#include "7_shell/commandcenter/cutscenes/CutsceneQuitter.h"
#include "7_shell/commandcenter/cutscenes/CutsceneShapes.h"
#include "7_shell/commandcenter/cutscenes/TimeLinePauser.h"

#include "1_foundation/engine/ComponentRegistry.h"

namespace Velmora::Cutscenes {

// Has to run before a layout that uses one of these names is loaded.
void RegisterCutsceneComponents() {
    using Engine::ComponentRegistry;
    // The text is what layouts contain, so it has to stay the same even if the class is renamed. A
    // new component needs its own line here; CryoPodBlinkingLights, for one, is not made known by
    // this function.
    ComponentRegistry::Register<CutsceneController>("CutsceneController");
    ComponentRegistry::Register<CutsceneDialogStarter>("CutsceneDialogStarter");
    ComponentRegistry::Register<CutsceneQuitter>("CutsceneQuitter");
    ComponentRegistry::Register<CutsceneAnimationTriggerRelay>("CutsceneAnimationTriggerRelay");
    ComponentRegistry::Register<AnimSpeedManager>("AnimSpeedManager");
    ComponentRegistry::Register<CutsceneShapes>("CutsceneShapes");
    ComponentRegistry::Register<CutsceneFigure>("CutsceneFigure");
    ComponentRegistry::Register<CS001Controller>("CS001Controller");
    ComponentRegistry::Register<TimeLinePauser>("TimeLinePauser");
}

}  // namespace Velmora::Cutscenes
