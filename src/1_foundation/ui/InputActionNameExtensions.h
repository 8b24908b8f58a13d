#pragma once

#include "1_foundation/ui/InputActionName.h"

#include <array>
#include <string_view>

namespace Velmora::UI {

// The action names in value order, fixed at compile time so that per-frame polling indexes a
// table instead of converting enumerations to text.
class InputActionNameExtensions {
public:
    static constexpr int kCount = 31;

    static const std::array<std::string_view, kCount>& InputActionNames();
    // The member name; "None" for a value outside the table.
    static std::string_view Name(InputActionName action);
    // The action of that name, or -1 when there is none.
    static int IndexOf(std::string_view name);
    static std::string_view Name(InputRuleSetTags tag);
};

}  // namespace Velmora::UI
