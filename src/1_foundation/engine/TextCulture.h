#pragma once

#include <string>
#include <string_view>

namespace Velmora::Engine {

// Case mapping of the game's texts for display (titles and buttons shown in capitals). Uses the
// full Unicode mapping, so "straße" becomes "STRASSE" and "ﬁ" becomes "FI". The languages the
// game ships (EN, FR, DE, RU, ZH, ES, JA) need no language-specific rule: the Turkish and
// Lithuanian dotted-i rules do not apply to any of them, and FR keeps its accents on capitals.
class TextCulture {
public:
    // The text in capitals. Bytes that are not valid UTF-8 are kept as they are.
    static std::string ToUpper(std::string_view text);
    // One code point in capitals, appended to `out` (one to three code points).
    static void AppendUpper(std::u32string& out, char32_t codePoint);
};

}  // namespace Velmora::Engine
