#pragma once

#include "1_foundation/tools/AttributeModifierType.h"

#include <string_view>

namespace Velmora::Tools {

// Text helpers over modifier kinds, for status bars and tooltips.
class AttributeModifierTypeExtensions {
public:
    // "x", "+" or "=" for Multiply, Add and Set; any other kind is logged and gives "ERROR".
    static std::string_view ToShortDescription(AttributeModifierType type);
};

}  // namespace Velmora::Tools
