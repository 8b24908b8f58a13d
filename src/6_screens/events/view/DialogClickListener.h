#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

namespace Velmora::Engine {
class UIImage;
}

namespace Velmora::Dialogs {

class DialogChoiceController;

// The full-screen click catcher behind a dialog's views: a click anywhere the choices and the
// panels leave free reads on, as Space and Return do. It catches clicks only while a dialog is
// active; an entry with choices waits for one of them, and entries without typewriting go on at
// most one every 0.3 s.
class DialogClickListener : public Engine::ComponentOf<DialogClickListener>,
                            public Engine::IPointerClickHandler {
public:
    static constexpr float MIN_TIME_BY_ENTRY = 0.3f;

    Engine::ObjectHandle<DialogChoiceController> dialogController;
    Engine::ObjectHandle<Engine::UIImage> fullScreenOverlay;

    DialogClickListener() = default;
    DialogClickListener(const DialogClickListener& _other) : ComponentOf(_other) {}

    // Reads on, when the dialog lets the player do so now.
    void ContinueDialog();
    void OnPointerClick(Engine::PointerEventData& _eventData) override;

protected:
    void Start() override;

private:
    void SetOverlay(bool _active);

    Engine::Subscription activeChanged;
    double dialogContinueStartTime = -1.0e9;
};

}  // namespace Velmora::Dialogs
