#pragma once

#include "1_foundation/engine/Color.h"

#include <string_view>

namespace Velmora::UI {

// The game's named colours, as the colours configuration gives them: a colour property's exact
// name ("DefaultDanger"), or "#FactionColor" and a faction name; the primary colour otherwise.
class IColorPalette {
public:
    virtual ~IColorPalette() = default;
    virtual Engine::Color GetByName(std::string_view name) const = 0;
};

}  // namespace Velmora::UI
