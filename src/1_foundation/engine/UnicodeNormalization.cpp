/*
 * Normalises UTF-8 text through utf8proc. The three plain forms differ only in the options they
 * give Map, which validates the input, runs the library and copies its result; RemoveDiacritics
 * chains two of them around a filter. An empty optional from any step is passed on to the caller.
 */
#include "1_foundation/engine/UnicodeNormalization.h"

#include "1_foundation/engine/Utf8.h"

#include <utf8proc.h>

#include <cstdlib>

namespace Velmora::Engine {

namespace {

std::optional<std::string> Map(std::string_view text, int options) {
    // Checked here so that every helper agrees on what valid UTF-8 is.
    if (!Utf8::IsValid(text)) return std::nullopt;
    // Empty text is valid and gives an empty string, not a missing result.
    if (text.empty()) return std::string();
    utf8proc_uint8_t* mapped = nullptr;
    // The length is passed explicitly, so zero bytes inside the text do not end it. The library
    // allocates `mapped`, and it must be released with free on both paths below.
    const utf8proc_ssize_t length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                 static_cast<utf8proc_ssize_t>(text.size()), &mapped,
                                                 static_cast<utf8proc_option_t>(options | UTF8PROC_STABLE));
    // A negative length is the library's error code, so it must be tested before the cast to an
    // unsigned size.
    if (length < 0) {
        std::free(mapped);
        return std::nullopt;
    }
    std::string out(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length));
    std::free(mapped);
    return out;
}

}  // namespace

std::optional<std::string> UnicodeNormalization::Nfc(std::string_view text) {
    return Map(text, UTF8PROC_COMPOSE);
}

std::optional<std::string> UnicodeNormalization::Nfd(std::string_view text) {
    return Map(text, UTF8PROC_DECOMPOSE);
}

std::optional<std::string> UnicodeNormalization::Nfkd(std::string_view text) {
    return Map(text, UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT);
}

std::optional<std::string> UnicodeNormalization::RemoveDiacritics(std::string_view text) {
    // Decomposing first splits a precomposed letter into its base and marks; otherwise "é" would
    // be a single letter with no mark to drop.
    const std::optional<std::string> decomposed = Nfd(text);
    if (!decomposed) return std::nullopt;
    std::string stripped;
    stripped.reserve(decomposed->size());
    std::size_t offset = 0;
    while (offset < decomposed->size()) {
        const std::size_t start = offset;
        const std::optional<char32_t> cp = Utf8::Next(*decomposed, offset);
        if (!cp) return std::nullopt;  // cannot happen: the library wrote valid UTF-8
        // Next has already moved `offset` past the mark, so skipping the append is enough: of the
        // bytes 65 CC 81 only 65 is copied.
        if (utf8proc_category(static_cast<utf8proc_int32_t>(*cp)) == UTF8PROC_CATEGORY_MN) continue;
        stripped.append(*decomposed, start, offset - start);
    }
    // Composing again restores what was split without being a mark, such as Hangul syllables.
    return Nfc(stripped);
}

}  // namespace Velmora::Engine
