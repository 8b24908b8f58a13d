#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// UTF-8 helpers for the game's texts. Valid means well-formed UTF-8 as the standard defines it:
// no overlong forms, no surrogate code points, nothing above U+10FFFF, no cut sequences.
class Utf8 {
public:
    static bool IsValid(std::string_view text);

    // The code points of the text; nothing when it is not valid UTF-8.
    static std::optional<std::u32string> Decode(std::string_view text);
    // The UTF-8 form of the code points; nothing when one is a surrogate or above U+10FFFF.
    static std::optional<std::string> Encode(std::u32string_view codePoints);
    // Appends one code point; false (and nothing appended) when it cannot be encoded.
    static bool Append(std::string& text, char32_t codePoint);

    // Number of code points; nothing when the text is not valid UTF-8.
    static std::optional<std::size_t> Length(std::string_view text);

    // The longest prefix of at most `maxBytes` bytes that does not cut a code point.
    static std::string_view TruncateBytes(std::string_view text, std::size_t maxBytes);
    // The prefix holding at most `maxCodePoints` code points.
    static std::string_view TruncateCodePoints(std::string_view text, std::size_t maxCodePoints);

    // Decodes the code point starting at `offset`; on success advances `offset` past it.
    static std::optional<char32_t> Next(std::string_view text, std::size_t& offset);
};

}  // namespace Velmora::Engine
