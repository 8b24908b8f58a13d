#pragma once

#include "1_foundation/tools/WwiseEventLinkNames.h"

namespace Velmora::UI {

// The interface sounds of the standard controls, each in a plain and a meta (menu) variant.
class UISounds {
public:
    // Hover or selection of an interactable control.
    static void Hover(bool meta);
    // A click or submit that goes through.
    static void Validate(bool meta);
    // A click or submit on a control that is not interactable.
    static void Impossible(bool meta);
};

}  // namespace Velmora::UI
