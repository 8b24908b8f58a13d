#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::Engine {

class Dropdown;

// One row of an open dropdown list: a click picks its option. It takes the press itself, so the
// press and the click land on the same object.
class DropdownItem : public ComponentOf<DropdownItem>,
                     public IPointerDownHandler,
                     public IPointerClickHandler {
public:
    ObjectHandle<Dropdown> dropdown;
    int index = 0;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Velmora::Engine
