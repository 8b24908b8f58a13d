/*
 * Sets one interactable value on the buttons under each root of the loaded scenes, inactive
 * objects included. Earlier values aren't kept, so switching on also enables buttons that were off
 * before.
 */
#include "frontend/DisclaimerScreens.h"

#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

#include <vector>

namespace Velmora::FrontEnd {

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
