#pragma once

#include "1_foundation/engine/Event.h"

namespace Velmora::Fight {

// Something the player can select on the battlefield or in the fight's panels.
class ISelectable {
public:
    virtual ~ISelectable() = default;

    virtual Engine::Event<ISelectable&>& OnHasActionPendingChanged() = 0;
    virtual Engine::Event<ISelectable&>& OnSelectionChanged() = 0;
    virtual void SetSelected(bool _selected) = 0;
    virtual bool Selected() const = 0;
    virtual bool IsSelectable() const = 0;
    virtual void SetHasPendingAction(bool _hasPendingAction) = 0;
    virtual bool HasPendingAction() const = 0;
};

}  // namespace Velmora::Fight
