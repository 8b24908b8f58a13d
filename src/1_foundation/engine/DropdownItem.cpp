/*
 * Hands a left click on an open list's row to its dropdown, which sets the value and destroys the
 * row with its list.
 */
#include "1_foundation/engine/DropdownItem.h"

#include "1_foundation/engine/Dropdown.h"
#include "1_foundation/engine/PointerEventData.h"

namespace Velmora::Engine {

void DropdownItem::OnPointerDown(PointerEventData& eventData) {
    (void)eventData;
}

void DropdownItem::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (Dropdown* owner = dropdown.Get()) owner->OnItemChosen(index);
}

}  // namespace Velmora::Engine
