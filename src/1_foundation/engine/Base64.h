#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// Standard Base64 (RFC 4648 alphabet, with '=' padding, no line breaks), as the save files use it.
// Decoding is strict: a length that is not a multiple of four, any character outside the alphabet
// (white space included), misplaced padding or non-zero bits in the last group all give nothing,
// so a damaged file is reported instead of read as something else.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Encodes the bytes of the text as they are (UTF-8 text stays UTF-8 underneath).
    static std::string EncodeText(std::string_view text);

    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
    // Decodes to a byte string; the bytes are not checked to be valid UTF-8.
    static std::optional<std::string> DecodeText(std::string_view text);
};

}  // namespace Velmora::Engine
