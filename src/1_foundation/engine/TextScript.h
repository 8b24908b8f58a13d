#pragma once

#include <string_view>

namespace Velmora::Engine {

// The writing system of a character, as the shaper names it (ISO 15924: "Latn", "Cyrl", "Hani",
// …), so that a run of text is shaped with its script's rules (kerning, joining). Characters every
// script shares (blanks, digits, punctuation, marks) have none and take their neighbours'.
class TextScript {
public:
    static std::string_view Of(char32_t codePoint);
    // The script of the first character in `text` that has one; "Latn" when none has.
    static std::string_view OfRun(std::u32string_view text);
};

}  // namespace Velmora::Engine
