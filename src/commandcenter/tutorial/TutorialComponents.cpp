/*
 * Enters the tutorial components in the engine's component registry, so that they can be referred
 * to by name.
 */
#include "commandcenter/tutorial/TutorialComponents.h"

#include "commandcenter/tutorial/HelpRecapController.h"
#include "commandcenter/tutorial/HelpRecapItemUI.h"
#include "commandcenter/tutorial/TutorialController.h"
#include "commandcenter/tutorial/TutorialItemBlock.h"
#include "commandcenter/tutorial/TutorialMask.h"

#include "engine/ComponentRegistry.h"

namespace Velmora::Tutorial {

void RegisterTutorialComponents() {
    // The strings match the class names but are written by hand, so renaming a class does not
    // rename its entry. Each class needs its header included above.
    Engine::ComponentRegistry::Register<TutorialController>("TutorialController");
    Engine::ComponentRegistry::Register<TutorialMask>("TutorialMask");
    Engine::ComponentRegistry::Register<TutorialItemBlock>("TutorialItemBlock");
    Engine::ComponentRegistry::Register<HelpRecapController>("HelpRecapController");
    Engine::ComponentRegistry::Register<HelpRecapItemUI>("HelpRecapItemUI");
}

}  // namespace Velmora::Tutorial
