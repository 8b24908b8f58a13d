#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// A 128-bit unique identifier, written in the standard 36-character form
// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (lower-case hex). New ones are random (version 4).
// Units keep theirs across saves, so the text form is read back as well.
class Guid {
public:
    // The empty identifier: all zero.
    Guid() = default;
    explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    // A fresh random identifier, version 4 and variant 10xx as the standard sets them.
    static Guid NewGuid();
    // Reads the 36-character form, hex digits of either case; nothing for anything else.
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const;
    std::string ToString() const;
    const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }

    friend bool operator==(const Guid&, const Guid&) = default;
    friend auto operator<=>(const Guid&, const Guid&) = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace Velmora::Engine
