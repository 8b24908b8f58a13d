#include "frontend/DisclaimerScreens.h"

#include "core/view/OverlayBuilder.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/UIImage.h"

#include <vector>

namespace Velmora::FrontEnd {

Engine::GameObject& DisclaimerScreens::Canvas(Engine::GameObject& _owner) {
    using B = RootView::OverlayBuilder;
    Engine::GameObject& canvas = _owner.CreateChild("Canvas");
    canvas.UseTransform<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    canvas.AddComponent<Engine::GraphicRaycaster>();
    B::Fill(canvas, "Background", B::SPACE).GetComponent<Engine::UIImage>()->raycastTarget = false;
    B::StarField(B::Stretched(canvas, "Stars"), {1280, 720}, 60);
    return canvas;
}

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
