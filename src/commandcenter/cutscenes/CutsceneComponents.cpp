/*
 * Enters the cutscene components in the engine's component registry, each under a string equal to
 * its class name.
 */
#include "commandcenter/cutscenes/CutsceneComponents.h"

#include "commandcenter/cutscenes/AnimSpeedManager.h"
#include "commandcenter/cutscenes/CS001Controller.h"
#include "commandcenter/cutscenes/CutsceneAnimationTriggerRelay.h"
#include "commandcenter/cutscenes/CutsceneController.h"
#include "commandcenter/cutscenes/CutsceneDialogStarter.h"
#include "commandcenter/cutscenes/CutsceneQuitter.h"
#include "commandcenter/cutscenes/CutsceneShapes.h"
#include "commandcenter/cutscenes/TimeLinePauser.h"

#include "engine/ComponentRegistry.h"

namespace Velmora::Cutscenes {

void RegisterCutsceneComponents() {
    using Engine::ComponentRegistry;
    // The string is separate from the C++ name: renaming the class leaves the registered name as
    // it was, so the two have to be kept in step by hand.
    ComponentRegistry::Register<CutsceneController>("CutsceneController");
    ComponentRegistry::Register<CutsceneDialogStarter>("CutsceneDialogStarter");
    ComponentRegistry::Register<CutsceneQuitter>("CutsceneQuitter");
    ComponentRegistry::Register<CutsceneAnimationTriggerRelay>("CutsceneAnimationTriggerRelay");
    ComponentRegistry::Register<AnimSpeedManager>("AnimSpeedManager");
    ComponentRegistry::Register<CutsceneShapes>("CutsceneShapes");
    // CutsceneFigure has no header of its own in the list above; its declaration comes in through
    // one of the other cutscene headers.
    ComponentRegistry::Register<CutsceneFigure>("CutsceneFigure");
    ComponentRegistry::Register<CS001Controller>("CS001Controller");
    // When enabled, this one looks for a CS001Controller on its own object or an ancestor, so it
    // relies on that component being in the same hierarchy.
    ComponentRegistry::Register<TimeLinePauser>("TimeLinePauser");
}

}  // namespace Velmora::Cutscenes
