#pragma once

#include "1_foundation/engine/GameObject.h"

#include <string_view>

namespace Velmora::FrontEnd {

// What the disclaimer screens share: the switch of every button of the loaded
// scenes while their black cover fades.
class DisclaimerScreens {
public:
    static void SetAllButtonsInteractable(bool _interactable);
};

}  // namespace Velmora::FrontEnd
