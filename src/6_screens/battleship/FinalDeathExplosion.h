#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"

#include <string_view>

namespace Velmora::Fight {

// The last blast of a battleship destroyed in a dialog: its animation calls, in order,
// MakeBattleshipDisappear (the wreck may go), CompleteMainBlow (the dialog may go on) and
// CompleteAnimation (the blast is over and removes itself).
class FinalDeathExplosion : public Engine::ComponentOf<FinalDeathExplosion> {
public:
    static constexpr std::string_view DISAPPEAR_EVENT_METHOD = "MakeBattleshipDisappear";
    static constexpr std::string_view MAIN_BLOW_EVENT_METHOD = "CompleteMainBlow";
    static constexpr std::string_view ANIMATION_EVENT_METHOD = "CompleteAnimation";

    Engine::Event<> BattleshipDisappearanceRequested;
    Engine::Event<> MainBlowCompleted;
    Engine::Event<> AnimationCompleted;

    FinalDeathExplosion() = default;
    FinalDeathExplosion(const FinalDeathExplosion& _other) : ComponentOf<FinalDeathExplosion>(_other) {}

    // Makes "FinalDeathExplosion" known to scene layouts and its three moments to animations.
    static void Register();

    void MakeBattleshipDisappear() { BattleshipDisappearanceRequested.Raise(); }
    void CompleteMainBlow() { MainBlowCompleted.Raise(); }
    void CompleteAnimation();
};

}  // namespace Velmora::Fight
