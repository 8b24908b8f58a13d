#pragma once

#include <string_view>

namespace Velmora::Rendering {

// An object the star system shows in front of a point of interest (a ship, a wreck). The system
// asks it to take one of its looks by name ("destroyed" for a ship that was fought there).
class IStellarSystemForegroundItem {
public:
    virtual ~IStellarSystemForegroundItem() = default;
    virtual void SetVariantTo(std::string_view _variant) = 0;
};

}  // namespace Velmora::Rendering
