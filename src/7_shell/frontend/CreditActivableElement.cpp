/*
 * Switches the texts and images of one credits block between the highlight colour and a default
 * colour for each of the two kinds. Init has to run first, since it fills the handle lists and
 * saves the defaults that TryDeActivate writes back; Awake sees to that. The isActive flag lets a
 * caller request either state on each scroll step, while colours are written only when the state
 * changes.
 */
#include "7_shell/frontend/CreditActivableElement.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

namespace Velmora::FrontEnd {

void CreditActivableElement::Init() {
    textChildren.clear();
    imageChildren.clear();
    std::vector<Engine::UIText*> texts;
    gameObject().GetComponentsInChildren(texts, true);
    std::vector<Engine::UIImage*> images;
    gameObject().GetComponentsInChildren(images, true);
    // Handles are stored instead of the raw pointers, so the colour loops can check with Get that
    // a child still exists.
    for (Engine::UIText* text : texts) textChildren.emplace_back(text);
    for (Engine::UIImage* image : images) imageChildren.emplace_back(image);
    if (!texts.empty()) defaultTextColor = texts.front()->Settings().color;
    if (!images.empty()) defaultImageColor = images.front()->color;
}

void CreditActivableElement::TryActivate() {
    if (isActive) return;
    for (const auto& handle : textChildren) {
        if (Engine::UIText* t = handle.Get()) t->EditSettings().color = highlighColor;
    }
    for (const auto& handle : imageChildren) {
        if (Engine::Graphic* g = handle.Get()) g->color = highlighColor;
    }
    isActive = true;
}

void CreditActivableElement::TryDeActivate() {
    if (!isActive) return;
    for (const auto& handle : textChildren) {
        if (Engine::UIText* t = handle.Get()) t->EditSettings().color = defaultTextColor;
    }
    for (const auto& handle : imageChildren) {
        if (Engine::Graphic* g = handle.Get()) g->color = defaultImageColor;
    }
    isActive = false;
}

}  // namespace Velmora::FrontEnd
