#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::UI {

class InputImage;
class InputContextUI;

// Shows a control's input prompt (its icon and its hint group) while the control is selected.
class ShowControlOnSelect : public Engine::ComponentOf<ShowControlOnSelect>,
                            public Engine::ISelectHandler,
                            public Engine::IDeselectHandler {
public:
    ShowControlOnSelect() = default;
    ShowControlOnSelect(const ShowControlOnSelect& other)
        : ComponentOf(other), inputImage(other.inputImage), inputContextUI(other.inputContextUI) {}

    Engine::ObjectHandle<InputImage> inputImage;
    Engine::ObjectHandle<InputContextUI> inputContextUI;

    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
};

}  // namespace Velmora::UI
