#pragma once

#include "1_foundation/engine/Event.h"

namespace Velmora::Fight {

class ISelectable;

// The command centre's unit information popup, as the modal battlefield panel opens it.
class IUnitInfoPopupUI {
public:
    virtual ~IUnitInfoPopupUI() = default;

    virtual void ShowFor(ISelectable& _object) = 0;
    virtual void Hide() = 0;
    // Neither hidden nor on its way out.
    virtual bool IsShownOrShowing() const = 0;
    virtual Engine::Event<>& OnHidden() = 0;
    // The squadron block's pad command: the next item of its status bar (the block steps through
    // its abilities' descriptions on the right stick press itself).
    virtual void NextStatusFromInput() {}
    // Whether the squadron block's status bar shows anything to step through.
    virtual bool HasStatusItems() const { return false; }
};

}  // namespace Velmora::Fight
