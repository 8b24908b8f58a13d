#pragma once

#include "1_foundation/engine/Event.h"

namespace Velmora::UI {

// A screen object that reacts to the pointer hovering it.
class IHoverable {
public:
    virtual ~IHoverable() = default;

    virtual Engine::Event<IHoverable&>& OnHoveredChanged() = 0;
    virtual void SetHovered(bool _hovered) = 0;
    virtual bool Hovered() const = 0;
};

}  // namespace Velmora::UI
