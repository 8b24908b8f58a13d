/*
 * Turns pointer enter and exit into one hover flag, stored before its event is raised and
 * announced only when it changes.
 */
#include "1_foundation/ui/HoverableBehaviour.h"

namespace Velmora::UI {

void HoverableBehaviour::OnPointerEnter(Engine::PointerEventData&) {
    SetHovered(true);
}

void HoverableBehaviour::OnPointerExit(Engine::PointerEventData&) {
    SetHovered(false);
}

void HoverableBehaviour::SetHovered(bool _hovered) {
    if (hovered == _hovered) return;
    hovered = _hovered;
    onHoveredChanged.Raise(*this);
}

// Raises nothing if the element was not hovered.
void HoverableBehaviour::OnDestroy() {
    SetHovered(false);
}

}  // namespace Velmora::UI
