#pragma once

#include "1_foundation/ui/IHoverable.h"

namespace Velmora::UI {

// A model object the pointer can hover: its flag, and an event when it changes.
class Hoverable : public IHoverable {
public:
    Engine::Event<IHoverable&>& OnHoveredChanged() override { return onHoveredChanged; }
    // Writing the value the flag already has does nothing.
    void SetHovered(bool _hovered) override;
    bool Hovered() const override { return hovered; }

private:
    Engine::Event<IHoverable&> onHoveredChanged;
    bool hovered = false;
};

}  // namespace Velmora::UI
