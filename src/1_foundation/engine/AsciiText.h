#pragma once

#include <string>
#include <string_view>

namespace Velmora::Engine {

// Culture-free text helpers for ids, keys and data files: only the ASCII letters change case and
// only ASCII blanks are trimmed, whatever the player's language.
class AsciiText {
public:
    // The blanks of a line of text: space, tab, line feed and carriage return.
    static constexpr std::string_view lineBlanks = " \t\n\r";
    // Every ASCII white space: the line blanks plus vertical tab and form feed.
    static constexpr std::string_view whiteSpace = " \t\n\r\v\f";

    // The text without the given blanks at either end.
    static std::string_view Trim(std::string_view _text, std::string_view _blanks = lineBlanks);

    static char ToLower(char _c) { return _c >= 'A' && _c <= 'Z' ? static_cast<char>(_c - 'A' + 'a') : _c; }
    static std::string ToLower(std::string_view _text);
    static bool EqualsIgnoreCase(std::string_view _a, std::string_view _b);
};

}  // namespace Velmora::Engine
