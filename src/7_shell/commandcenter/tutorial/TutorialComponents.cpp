/*
 * Enters five component types in the engine's component registry, each under a string spelled like
 * its class. The names are plain literals, so renaming a class does not rename its entry, and a
 * layout that uses the old string goes on matching it.
 */
#include "7_shell/commandcenter/tutorial/TutorialComponents.h"

#include "7_shell/commandcenter/tutorial/HelpRecapController.h"
#include "7_shell/commandcenter/tutorial/HelpRecapItemUI.h"
#include "7_shell/commandcenter/tutorial/TutorialController.h"
#include "7_shell/commandcenter/tutorial/TutorialItemBlock.h"
#include "7_shell/commandcenter/tutorial/TutorialMask.h"

#include "1_foundation/engine/ComponentRegistry.h"

namespace Velmora::Tutorial {

void RegisterTutorialComponents() {
    Engine::ComponentRegistry::Register<TutorialController>("TutorialController");
    Engine::ComponentRegistry::Register<TutorialMask>("TutorialMask");
    Engine::ComponentRegistry::Register<TutorialItemBlock>("TutorialItemBlock");
    Engine::ComponentRegistry::Register<HelpRecapController>("HelpRecapController");
    Engine::ComponentRegistry::Register<HelpRecapItemUI>("HelpRecapItemUI");
}

}  // namespace Velmora::Tutorial
