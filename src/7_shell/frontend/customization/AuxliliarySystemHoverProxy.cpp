/*
 * Passes a click on this area on as a hover of the first auxiliary system in the list.
 */
#include "7_shell/frontend/customization/AuxliliarySystemHoverProxy.h"

#include "6_screens/infopanels/AuxiliarySystemUI.h"
#include "6_screens/infopanels/AuxiliarySystemsListUI.h"

namespace Velmora::Customization {

void AuxliliarySystemHoverProxy::OnPointerClick(Engine::PointerEventData& _eventData) {
    (void)_eventData;
    InfoPanels::AuxiliarySystemsListUI* list = auxSystemsListUI.Get();
    if (list == nullptr || list->auxiliarySystemUIs.empty()) return;
    InfoPanels::AuxiliarySystemUI* first = list->auxiliarySystemUIs.front();
    if (first == nullptr || !first->HasAuxiliarySystem()) return;
    // Marked before the event is raised, so listeners find the slot already hovered.
    first->SetHovered(true);
    OnHovered.Raise(*first, true);
}

}  // namespace Velmora::Customization
