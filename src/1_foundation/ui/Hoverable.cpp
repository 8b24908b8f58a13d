/*
 * Stores the new flag before raising the event, so listeners read the new value.
 */
#include "1_foundation/ui/Hoverable.h"

namespace Velmora::UI {

void Hoverable::SetHovered(bool _hovered) {
    if (hovered == _hovered) return;
    hovered = _hovered;
    onHoveredChanged.Raise(*this);
}

}  // namespace Velmora::UI
