#pragma once

#include "engine/GameObject.h"

#include <string_view>

namespace Velmora::FrontEnd {

// What the disclaimer screens share: their canvas, and the switch of every button of the loaded
// scenes while their black cover fades.
class DisclaimerScreens {
public:
    // A full-screen canvas under `_owner` in the game's style, with a black cover group on top.
    static Engine::GameObject& Canvas(Engine::GameObject& _owner);
    static void SetAllButtonsInteractable(bool _interactable);
};

}  // namespace Velmora::FrontEnd
