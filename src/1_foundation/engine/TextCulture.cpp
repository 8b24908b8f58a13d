#include "1_foundation/engine/TextCulture.h"

#include "1_foundation/engine/Utf8.h"

#include <utf8proc.h>

#include <array>

namespace Velmora::Engine {

namespace {

// The unconditional one-to-many upper-case mappings of the Unicode special casing table that
// the game's scripts can meet (Latin and its ligatures); utf8proc maps one code point to one.
struct SpecialUpper {
    char32_t from;
    std::u32string_view to;
};

constexpr std::array<SpecialUpper, 9> specialUpper{{
    {U'\u00DF', U"SS"},       // ß
    {U'\u0149', U"\u02BCN"},  // ŉ
    {U'\uFB00', U"FF"},       // ﬀ
    {U'\uFB01', U"FI"},       // ﬁ
    {U'\uFB02', U"FL"},       // ﬂ
    {U'\uFB03', U"FFI"},      // ﬃ
    {U'\uFB04', U"FFL"},      // ﬄ
    {U'\uFB05', U"ST"},       // ﬅ
    {U'\uFB06', U"ST"},       // ﬆ
}};

}  // namespace

void TextCulture::AppendUpper(std::u32string& out, char32_t codePoint) {
    for (const auto& special : specialUpper) {
        if (special.from == codePoint) {
            out.append(special.to);
            return;
        }
    }
    out.push_back(static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(codePoint))));
}

std::string TextCulture::ToUpper(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::u32string upper;
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::size_t start = offset;
        const auto codePoint = Utf8::Next(text, offset);
        if (!codePoint) {
            result.push_back(text[start]);
            offset = start + 1;
            continue;
        }
        upper.clear();
        AppendUpper(upper, *codePoint);
        for (char32_t c : upper) Utf8::Append(result, c);
    }
    return result;
}

}  // namespace Velmora::Engine
