/*
 * Recolours all images of an icon together from named palette colours. The state setters go
 * through SetColor, which walks the list that Images gathers once and then keeps.
 */
#include "1_foundation/ui/IconWidget.h"

#include "1_foundation/ui/ColorPalette.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"

namespace Velmora::UI {

// Children added or activated after the first call are not in the list, because the search runs
// only once and skips inactive ones.
const std::vector<Engine::ObjectHandle<Engine::Graphic>>& IconWidget::Images() {
    if (!collected) {
        std::vector<Engine::Graphic*> found;
        gameObject().GetComponentsInChildren(found, false);
        for (Engine::Graphic* g : found) images.emplace_back(g);
        collected = true;
    }
    return images;
}

void IconWidget::SetColor(Engine::Color color) {
    for (const auto& handle : Images()) {
        // A handle gives null once its image is gone, so that image is skipped.
        if (Engine::Graphic* g = handle.Get()) g->color = {color.r, color.g, color.b, g->color.a};
    }
}

void IconWidget::SetNormalState() {
    SetColor(ColorPalette::GetByName(ColorPalette::DEFAULT_NEUTRAL));
    currentState = IconState::Normal;
}

void IconWidget::SetDangerState() {
    SetColor(ColorPalette::GetByName(ColorPalette::DEFAULT_DANGER));
    currentState = IconState::Danger;
}

// Leaves currentState alone, so CurrentState still answers the last normal or danger state.
void IconWidget::SetDeactivatedState() {
    SetColor(ColorPalette::GetByName(ColorPalette::DEFAULT_TRANSPARENT));
}

void IconWidget::SetState(IconState state) {
    if (state == IconState::Danger)
        SetDangerState();
    else if (state == IconState::Normal)
        SetNormalState();
}

void IconWidget::SetExpanded(int p) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&transform());
    if (rect == nullptr) return;
    const float f = static_cast<float>(p);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetAnchoredPosition({f, f});
    rect->SetSizeDelta({f, f});
}

}  // namespace Velmora::UI
