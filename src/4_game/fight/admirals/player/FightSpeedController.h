#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::UI {
class Colorifier;
class UIGroupManager;
}  // namespace Velmora::UI

namespace Velmora::Fight {

// The fight's play, pause, fast-forward and play-or-pause buttons. A press asks the battlefield for
// the speed when the fight view allows a change, then takes the UI selection away from the button;
// every frame the button of the current speed is highlighted. Shown and hidden with the fight's
// other interface elements through the panel group on its object.
class FightSpeedController : public Engine::Component {
public:
    Engine::ObjectHandle<UI::Colorifier> pauseImage;
    Engine::ObjectHandle<UI::Colorifier> playImage;
    Engine::ObjectHandle<UI::Colorifier> fastForwardImage;

    void BUTTON_play();
    void BUTTON_pause();
    void BUTTON_fastForward();
    // Normal speed when paused, else pause (fast-forward included).
    void BUTTON_toggle();
    // The selection goes to this object, so that no speed button stays selected.
    void LoseFocus();
    void Show();
    void Hide();
    // Colours the images after the current speed (what Update runs).
    void RefreshImages();

protected:
    void Update() override { RefreshImages(); }

private:
    static bool SpeedMayChange();
    UI::UIGroupManager* Group() const;
};

}  // namespace Velmora::Fight
