#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <vector>

namespace Velmora::UI {

enum class IconState { Normal = 0, Danger = 1 };

// A recolourable icon with a normal, a danger and a deactivated look; recolouring keeps each
// image's own alpha.
class IconWidget : public Engine::ComponentOf<IconWidget> {
public:
    IconWidget() = default;
    IconWidget(const IconWidget& other) : ComponentOf(other) {}

    // The images of the icon's object and its active children, collected on first use.
    const std::vector<Engine::ObjectHandle<Engine::Graphic>>& Images();
    virtual void SetState(IconState state);
    virtual void SetDangerState();
    // Fills the holder with a margin of `p` (negative p overflows it).
    virtual void SetExpanded(int p);
    virtual void SetDeactivatedState();
    virtual void SetNormalState();
    virtual void SetColor(Engine::Color color);
    IconState CurrentState() const { return currentState; }

private:
    std::vector<Engine::ObjectHandle<Engine::Graphic>> images;
    bool collected = false;
    IconState currentState = IconState::Normal;
};

}  // namespace Velmora::UI
