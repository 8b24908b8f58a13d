/*
 * Converts between raw bytes and Base64 text, three bytes to four characters. Spans and strings
 * share one encoding template, vectors and strings one decoding template, so both kinds follow the
 * same rules and the public methods only pick the container. The lookup table for decoding is
 * built at compile time from the encoding alphabet, which keeps the two directions in step.
 * Decoding stops at the first fault, and the public methods then drop the partial output.
 */
#include "1_foundation/engine/Base64.h"

#include <array>

namespace Velmora::Engine {

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Every entry starts at -1 because 0 is a real value, that of 'A'. Indexing goes through unsigned
// char so that bytes above 127 cannot become negative indexes.
constexpr std::array<std::int8_t, 256> BuildReverse() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) entry = -1;
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> reverse = BuildReverse();

template <typename Bytes>
std::string EncodeBytes(const Bytes& bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Each byte becomes uint8_t before it is widened: where char is signed, 0xC3 would
        // otherwise extend its sign and overwrite the bits of its neighbours.
        const std::uint32_t v = (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i])) << 16) |
                                (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i + 1])) << 8) |
                                static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i + 2]));
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += alphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte fills two characters, the second ending in four zero bits: "M" (0x4D) splits into
    // 19 and 16, giving "TQ==".
    if (rest == 1) {
        const std::uint32_t v = static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i])) << 16;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        // Two bytes fill three characters, the last ending in two zero bits: "Ma" gives "TWE=".
        const std::uint32_t v = (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i])) << 16) |
                                (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i + 1])) << 8);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// Decodes into `out` (anything with push_back of a byte); false on any fault.
template <typename Out>
bool DecodeInto(std::string_view text, Out& out) {
    // Empty text passes and decodes to empty output, which is a success and not a fault.
    if (text.size() % 4 != 0) return false;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::size_t padding = 0;
        if (last) {
            // A third '=' without a fourth leaves the padding at 0, so the table lookup below
            // rejects it.
            if (text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
        }
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            if (k >= 4 - padding) {
                v <<= 6;
                continue;
            }
            const std::int8_t d = reverse[static_cast<unsigned char>(text[i + k])];
            if (d < 0) return false;  // outside the alphabet, or '=' before the end
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        // The bits that padding leaves over must be zero, or two texts would decode alike.
        if (padding == 2 && (v & 0xFFFFu) != 0) return false;
        // In "TWF=" the F is 000101; its last two bits belong to no byte, leave 0x40 here and fail
        // the text, while "TWE=" leaves 0.
        if (padding == 1 && (v & 0xFFu) != 0) return false;
        out.push_back(static_cast<typename Out::value_type>((v >> 16) & 0xFF));
        if (padding < 2) out.push_back(static_cast<typename Out::value_type>((v >> 8) & 0xFF));
        if (padding < 1) out.push_back(static_cast<typename Out::value_type>(v & 0xFF));
    }
    return true;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    return EncodeBytes(bytes);
}

std::string Base64::EncodeText(std::string_view text) {
    return EncodeBytes(text);
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    if (!DecodeInto(text, out)) return std::nullopt;
    return out;
}

std::optional<std::string> Base64::DecodeText(std::string_view text) {
    std::string out;
    if (!DecodeInto(text, out)) return std::nullopt;
    return out;
}

}  // namespace Velmora::Engine
