#pragma once

#include "1_foundation/engine/TextSettings.h"
#include "1_foundation/engine/Vector2.h"

#include <optional>
#include <string_view>

namespace Velmora::Engine {

// The names scene layouts give text alignments and overflow modes, and where each alignment sits in
// its box; shared by the world text renderer and the UI text.
struct TextAlignmentNames {
    // The alignment's point in its box, as fractions from the box's bottom-left corner.
    static Vector2 PointInBox(TextAlignment _alignment);
    // The alignment or overflow mode a layout names ("TopLeft", "Center", "Ellipsis", …), if any.
    static std::optional<TextAlignment> ParseAlignment(std::string_view _name);
    static std::optional<TextOverflow> ParseOverflow(std::string_view _name);
};

}  // namespace Velmora::Engine
