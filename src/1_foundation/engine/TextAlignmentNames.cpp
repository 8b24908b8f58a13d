/*
 * Turns the names used in layouts into text alignment and overflow values through two fixed
 * tables, and maps each alignment to a point in its box. The parsers search their table in order
 * and give nullopt for a name it lacks, which leaves the choice of a default to the caller.
 */
#include "1_foundation/engine/TextAlignmentNames.h"

#include <array>
#include <utility>

namespace Velmora::Engine {

namespace {

// The match is exact and case-sensitive: "TopLeft" is found, "topleft" is not. A new alignment
// needs a row here and a case in PointInBox.
constexpr std::array<std::pair<std::string_view, TextAlignment>, 9> kAlignments{{
    {"TopLeft", TextAlignment::TopLeft},
    {"Top", TextAlignment::Top},
    {"TopRight", TextAlignment::TopRight},
    {"Left", TextAlignment::Left},
    {"Center", TextAlignment::Center},
    {"Right", TextAlignment::Right},
    {"BottomLeft", TextAlignment::BottomLeft},
    {"Bottom", TextAlignment::Bottom},
    {"BottomRight", TextAlignment::BottomRight},
}};

constexpr std::array<std::pair<std::string_view, TextOverflow>, 3> kOverflows{{
    {"Overflow", TextOverflow::Overflow},
    {"Truncate", TextOverflow::Truncate},
    {"Ellipsis", TextOverflow::Ellipsis},
}};

}  // namespace

Vector2 TextAlignmentNames::PointInBox(TextAlignment _alignment) {
    switch (_alignment) {
        case TextAlignment::TopLeft:
            return {0.0f, 1.0f};
        case TextAlignment::Top:
            return {0.5f, 1.0f};
        case TextAlignment::TopRight:
            return {1.0f, 1.0f};
        case TextAlignment::Left:
            return {0.0f, 0.5f};
        case TextAlignment::Center:
            return {0.5f, 0.5f};
        case TextAlignment::Right:
            return {1.0f, 0.5f};
        case TextAlignment::BottomLeft:
            return {0.0f, 0.0f};
        case TextAlignment::Bottom:
            return {0.5f, 0.0f};
        case TextAlignment::BottomRight:
            return {1.0f, 0.0f};
    }
    // Reached by a value outside the enumerators, such as a cast integer; it is treated as
    // TopLeft.
    return {0.0f, 1.0f};
}

std::optional<TextAlignment> TextAlignmentNames::ParseAlignment(std::string_view _name) {
    for (const auto& [name, value] : kAlignments) {
        if (name == _name) return value;
    }
    return std::nullopt;
}

std::optional<TextOverflow> TextAlignmentNames::ParseOverflow(std::string_view _name) {
    for (const auto& [name, value] : kOverflows) {
        if (name == _name) return value;
    }
    return std::nullopt;
}

}  // namespace Velmora::Engine
