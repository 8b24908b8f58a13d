/*
 * Converts between UTF-8 and code points, and shortens texts without splitting a character. Next
 * is the one strict decoder: IsValid, Decode and Length loop over it and fail as soon as it does.
 * Append is its counterpart for writing, used by Encode. The two Truncate functions look only at
 * continuation bytes and do not validate, so they expect valid text.
 */
#include "1_foundation/engine/Utf8.h"

namespace Velmora::Engine {

namespace {

// Continuation bytes have 10 as their top two bits, a pattern no lead byte shares, so a boundary
// can be found from any position.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::optional<char32_t> Utf8::Next(std::string_view text, std::size_t& offset) {
    // The end of the text gives the same empty result as a malformed sequence, so callers test the
    // offset before calling.
    if (offset >= text.size()) return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes. It exposes overlong forms: C0 80 decodes
    // to 0, which is below 0x80.
    char32_t min = 0;
    if (lead < 0x80) {
        ++offset;
        return static_cast<char32_t>(lead);
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        min = 0x10000;
    } else {
        return std::nullopt;  // a continuation byte, or a lead byte that no valid text holds
    }
    if (text.size() - offset < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(i))) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    // The offset moves only on success, so after a failure it still points at the bad sequence.
    offset += length;
    return cp;
}

bool Utf8::IsValid(std::string_view text) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        if (!Next(text, offset)) return false;
    }
    return true;
}

std::optional<std::u32string> Utf8::Decode(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::optional<char32_t> cp = Next(text, offset);
        if (!cp) return std::nullopt;
        out += *cp;
    }
    return out;
}

bool Utf8::Append(std::string& text, char32_t cp) {
    // Tested before the first byte is written, which keeps `text` unchanged on failure.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    if (cp < 0x80) {
        text += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: the upper bits 3 go into the lead byte and the lower six, 0x29,
        // into the continuation byte.
        text += static_cast<char>(0xC0 | (cp >> 6));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        text += static_cast<char>(0xE0 | (cp >> 12));
        text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (cp >> 18));
        text += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return true;
}

std::optional<std::string> Utf8::Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (const char32_t cp : codePoints) {
        // One bad code point discards everything encoded so far.
        if (!Append(out, cp)) return std::nullopt;
    }
    return out;
}

std::optional<std::size_t> Utf8::Length(std::string_view text) {
    std::size_t count = 0;
    std::size_t offset = 0;
    while (offset < text.size()) {
        if (!Next(text, offset)) return std::nullopt;
        ++count;
    }
    return count;
}

std::string_view Utf8::TruncateBytes(std::string_view text, std::size_t maxBytes) {
    // This return also keeps `text[cut]` below in range, since from here on `maxBytes` is less
    // than the size.
    if (text.size() <= maxBytes) return text;
    // For "a€" (61 E2 82 AC) and a limit of 3, the cut steps back from AC over 82 to E2 at index
    // 1, leaving "a".
    std::size_t cut = maxBytes;
    // Step back over continuation bytes so the cut falls on the start of a code point.
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(text[cut]))) --cut;
    return text.substr(0, cut);
}

std::string_view Utf8::TruncateCodePoints(std::string_view text, std::size_t maxCodePoints) {
    std::size_t offset = 0;
    for (std::size_t count = 0; count < maxCodePoints && offset < text.size(); ++count) {
        // Steps over one lead byte, then over its continuation bytes, so each round takes a whole
        // code point. The result is a view into the caller's text and must not outlive it.
        ++offset;
        while (offset < text.size() && IsContinuation(static_cast<unsigned char>(text[offset]))) ++offset;
    }
    return text.substr(0, offset);
}

}  // namespace Velmora::Engine
