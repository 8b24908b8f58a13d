#pragma once

#include "1_foundation/engine/AnimatorStateBehaviour.h"

#include <string_view>

namespace Velmora::Fight {

// The behaviour of the squadron doors' closing state: leaving it tells the doors' controller (on
// the animator's object or above it) that the movement has ended.
class OnClosingDoors : public Engine::AnimatorStateBehaviour {
public:
    static constexpr std::string_view TYPE_NAME = "OnClosingDoors";

    // Makes the behaviour known to animator graphs.
    static void Register();

    void OnStateExit(Engine::Animator& _animator, const Engine::AnimatorStateInfo& _state,
                     int _layer) override;
};

}  // namespace Velmora::Fight
