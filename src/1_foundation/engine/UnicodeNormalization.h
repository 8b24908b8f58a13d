#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// Unicode normalisation of UTF-8 text, from the Unicode character database of the system's
// utf8proc library. Every operation gives nothing when the input is not valid UTF-8.
class UnicodeNormalization {
public:
    // Canonical composition (form C): "e" + U+0301 becomes "é".
    static std::optional<std::string> Nfc(std::string_view text);
    // Canonical decomposition (form D): "é" becomes "e" + U+0301.
    static std::optional<std::string> Nfd(std::string_view text);
    // Compatibility decomposition (form KD): also "ﬁ" becomes "fi", "²" becomes "2".
    static std::optional<std::string> Nfkd(std::string_view text);

    // Accent removal for search and comparison: decomposed (form D), stripped of every
    // non-spacing mark (category Mn), then composed again (form C). "Café" becomes "Cafe".
    static std::optional<std::string> RemoveDiacritics(std::string_view text);
};

}  // namespace Velmora::Engine
