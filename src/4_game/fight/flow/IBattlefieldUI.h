#pragma once

#include <memory>

namespace Velmora::UI {
class AbstractDisplayableHandle;
}

namespace Velmora::Fight {

// What the fight scene asks of the battlefield view: its show/hide handle, its two set-up steps
// around the building of a fight, its HUD elements, and showing and hiding. The view steps the
// battlefield each frame with the scaled frame time, sends "victory" to the fight scene's state
// machine on the battlefield's victory and "defeat" after its black screen on a defeat.
class IBattlefieldUI {
public:
    virtual ~IBattlefieldUI() = default;

    virtual std::shared_ptr<UI::AbstractDisplayableHandle> DisplayHandle() = 0;
    // Subscribes the view to the battlefield's events, before anything of the fight is built.
    virtual void InitBeforeFightBuilt() = 0;
    // Finishes the view once the fight is built.
    virtual void InitAfterFightBuilt() = 0;
    virtual void ShowUIElements() = 0;
    virtual void StartShowing() = 0;
    virtual void StartHiding() = 0;
    virtual void InstantHide() = 0;
};

}  // namespace Velmora::Fight
