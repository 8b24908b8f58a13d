#pragma once

#include <string_view>

namespace Velmora::Tools {

// Checks on texts shown by the text components: counting occurrences and validating rich-text
// markup ("<color=...>...</color>", "<b>...</b>", sprite tags).
class TextTools {
public:
    // Non-overlapping occurrences of `value`, searched from the start; 0 for an empty value.
    static int CountAllIterationsOf(std::string_view text, std::string_view value);
    // Whether every tag but a sprite tag is closed and no stray '<' or '>' is left outside tags.
    static bool IsValidRichText(std::string_view text);
};

}  // namespace Velmora::Tools
