#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RaycastResult.h"

#include <vector>

namespace Velmora::UI {

// A full-screen catcher of clicks: it reports each click and, with `clickThrough`, passes it on
// to the nearest object below it that takes clicks. The screen that owns the game's shared
// overlay registers it (SetShared) so widgets elsewhere can borrow it.
class ClickThroughOverlay : public Engine::ComponentOf<ClickThroughOverlay>,
                            public Engine::IPointerClickHandler {
public:
    ClickThroughOverlay() = default;
    ClickThroughOverlay(const ClickThroughOverlay& other)
        : ComponentOf(other), clickThrough(other.clickThrough) {}

    Engine::Event<> OnClick;
    bool clickThrough = true;

    // Changes the object's own active flag only when it differs.
    void SetActive(bool active);
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    static ClickThroughOverlay* Shared();
    static void SetShared(ClickThroughOverlay* overlay);

    void Read(Engine::FieldReader& fields) override;

private:
    std::vector<Engine::RaycastResult> hits;
};

}  // namespace Velmora::UI
