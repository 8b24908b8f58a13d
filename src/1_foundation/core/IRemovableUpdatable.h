#pragma once

#include "1_foundation/core/IUpdatable.h"

#include "1_foundation/engine/Event.h"

namespace Velmora {

// An updatable that can ask to leave the lists that step it by raising ShouldBeRemoved. The list
// takes it out at the end of its pass and calls CleanUponRemoval; the object raises OnRemove itself
// (as a rule at the end of CleanUponRemoval) so that its views and owners learn it is gone.
class IRemovableUpdatable : public IUpdatable {
public:
    virtual Engine::Event<IRemovableUpdatable&>& OnRemove() = 0;
    // True once the object wants to leave every list that holds it.
    virtual bool ShouldBeRemoved() const = 0;
    // Called by a list right after the object has left it; the object releases its hooks here.
    virtual void CleanUponRemoval() = 0;
};

}  // namespace Velmora
