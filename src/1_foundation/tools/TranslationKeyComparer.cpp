#include "1_foundation/tools/TranslationKeyComparer.h"

#include "1_foundation/engine/Utf8.h"

#include <utf8proc.h>

#include <cstdint>

namespace Velmora::Tools::Internationalization {

namespace {

// The next code point of `text` in upper case; a byte that starts no valid sequence stands for
// itself, offset past the private-use area so it never equals a real code point.
std::uint32_t NextFolded(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) {
        ++offset;
        return (lead >= 'a' && lead <= 'z') ? lead - 'a' + 'A' : lead;
    }
    if (const auto codePoint = Engine::Utf8::Next(text, offset)) {
        return static_cast<std::uint32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(*codePoint)));
    }
    ++offset;
    return 0x110000u + lead;
}

}  // namespace

std::size_t TranslationKeyComparer::operator()(std::string_view key) const {
    // FNV-1a over the folded code points.
    std::uint64_t hash = 14695981039346656037ull;
    std::size_t offset = 0;
    while (offset < key.size()) {
        std::uint32_t folded = NextFolded(key, offset);
        for (int i = 0; i < 4; ++i) {
            hash ^= folded & 0xFFu;
            hash *= 1099511628211ull;
            folded >>= 8;
        }
    }
    return static_cast<std::size_t>(hash);
}

bool TranslationKeyComparer::operator()(std::string_view a, std::string_view b) const {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (NextFolded(a, i) != NextFolded(b, j)) return false;
    }
    return i == a.size() && j == b.size();
}

}  // namespace Velmora::Tools::Internationalization
