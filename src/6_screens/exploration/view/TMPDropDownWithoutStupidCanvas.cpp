/*
 * Strips the canvas and raycaster from the list the base class builds, and puts an invisible
 * clickable layer behind it. The layer copies its settings from the root canvas, and a click on it
 * hides the dropdown.
 */
#include "6_screens/exploration/view/TMPDropDownWithoutStupidCanvas.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/UIImage.h"

namespace Velmora::Exploration {

Engine::GameObject& TMPDropDownWithoutStupidCanvas::CreateDropdownList() {
    Engine::GameObject& list = Dropdown::CreateDropdownList();
    if (auto* raycaster = list.GetComponent<Engine::GraphicRaycaster>()) DestroyImmediate(*raycaster);
    if (auto* canvas = list.GetComponent<Engine::Canvas>()) DestroyImmediate(*canvas);
    return list;
}

Engine::GameObject* TMPDropDownWithoutStupidCanvas::CreateBlocker(Engine::Canvas* _rootCanvas) {
    Engine::Scene* scene = gameObject().GetScene();
    // Without a root canvas to copy from or a scene to create in there is no blocker, and the
    // caller gets null.
    if (_rootCanvas == nullptr || scene == nullptr) return nullptr;
    Engine::GameObject& blocker = scene->CreateGameObject("Blocker");
    auto& rect = blocker.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& canvas = blocker.AddComponent<Engine::Canvas>();
    canvas.renderMode = _rootCanvas->renderMode;
    canvas.worldCamera = _rootCanvas->worldCamera;
    canvas.planeDistance = _rootCanvas->planeDistance;
    canvas.scaleFactor = _rootCanvas->scaleFactor;
    canvas.sortingLayerName = _rootCanvas->sortingLayerName;
    // A root canvas at order 10 puts the blocker at 9, so the dropdown's canvas stays in front and
    // its entries keep their clicks.
    canvas.sortingOrder = _rootCanvas->sortingOrder - 1;
    blocker.AddComponent<Engine::GraphicRaycaster>();
    auto& image = blocker.AddComponent<Engine::UIImage>();
    // Alpha 0 keeps the image unseen; it is there as the surface that clicks land on.
    image.color = {0.0f, 0.0f, 0.0f, 0.0f};
    auto& button = blocker.AddComponent<Engine::Button>();
    // The callback captures `this`, so the dropdown itself holds the subscription; a later
    // blocker's subscription takes its place.
    blockerClick = button.onClick.Subscribe([this] { Hide(); });
    return &blocker;
}

}  // namespace Velmora::Exploration
