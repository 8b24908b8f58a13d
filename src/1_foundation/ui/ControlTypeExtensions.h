#pragma once

#include "1_foundation/ui/ControlType.h"

#include <string>
#include <string_view>

namespace Velmora::UI {

// Names of controller elements and the inline sprite tag that shows one inside a text.
class ControlTypeExtensions {
public:
    // The member name; empty for a value outside the enumeration.
    static std::string_view Name(ControlType type);
    // "<sprite name="Controls_Validate">" for Validate, and so on.
    static std::string ERichTextSprite(ControlType type);
};

}  // namespace Velmora::UI
