/*
 * Writes one interactable value to the buttons found under each root object of each loaded scene.
 */
#include "7_shell/frontend/DisclaimerScreens.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"

#include <vector>

namespace Velmora::FrontEnd {

// Earlier values aren't remembered: after a call with false and then one with true, a button that
// was off before is on.
void DisclaimerScreens::SetAllButtonsInteractable(bool _interactable) {
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            std::vector<Engine::Button*> buttons;
            scene->GetRoot(i)->GetComponentsInChildren(buttons, true);
            for (Engine::Button* button : buttons) button->interactable = _interactable;
        }
    }
}

}  // namespace Velmora::FrontEnd
