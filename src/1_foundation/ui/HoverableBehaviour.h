#pragma once

#include "1_foundation/ui/IHoverable.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"

namespace Velmora::UI {

// A screen element's hover flag, following the pointer. Destroyed while hovered, it reports the
// hover's end, so listeners always see it.
class HoverableBehaviour : public Engine::ComponentOf<HoverableBehaviour>,
                           public IHoverable,
                           public Engine::IPointerEnterHandler,
                           public Engine::IPointerExitHandler {
public:
    HoverableBehaviour() = default;
    HoverableBehaviour(const HoverableBehaviour& other) : ComponentOf(other) {}

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    Engine::Event<IHoverable&>& OnHoveredChanged() override { return onHoveredChanged; }
    void SetHovered(bool _hovered) override;
    bool Hovered() const override { return hovered; }

protected:
    void OnDestroy() override;

private:
    Engine::Event<IHoverable&> onHoveredChanged;
    bool hovered = false;
};

}  // namespace Velmora::UI
