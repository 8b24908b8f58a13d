#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"

#include <vector>

namespace Velmora::Engine {
class GameObject;
}
namespace Velmora::Fight {
class BattlefieldUI;
class FightSpeedController;
class PauseHint;
}  // namespace Velmora::Fight

namespace Velmora::FightScreen {

// The fight's speed actions read every frame: "FightTogglePause" (Space, pad Y) toggles the pause,
// "FightSpeedup" (Tab, pad right trigger) held fast-forwards until it is released. The fight view
// decides whether the speed may change.
class FightSpeedInput : public Engine::ComponentOf<FightSpeedInput> {
public:
    Engine::ObjectHandle<Fight::BattlefieldUI> hub;

protected:
    void Update() override;
};

// Builds the fight's speed widgets on its canvas.
class FightSpeedControls {
public:
    // The pause, play and fast-forward buttons in a row at `_position` under the top edge's
    // centre of `_parent`. The button presses are kept in `_keep`.
    static Fight::FightSpeedController& BuildButtons(Engine::GameObject& _parent, Engine::Vector2 _position,
                                                     std::vector<Engine::Subscription>& _keep);
    // The pause banner at `_position` above the bottom edge's centre of `_parent`, following the
    // pause status of `_hub`; hidden until the first pause.
    static Fight::PauseHint& BuildPauseHint(Engine::GameObject& _parent, Engine::Vector2 _position,
                                            Fight::BattlefieldUI& _hub);

    static constexpr float BUTTON_SIZE = 40.0f;
    static constexpr float BUTTON_SPACING = 8.0f;
    static constexpr float HINT_WIDTH = 420.0f;
    static constexpr float HINT_HEIGHT = 56.0f;
};

}  // namespace Velmora::FightScreen
