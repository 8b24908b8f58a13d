/*
 * Makes, parses and prints 128-bit identifiers. One process-wide optional generator decides where
 * new ones come from: while it is seeded, NewGuid advances it, otherwise it asks the system. A
 * seeded run therefore repeats its identifiers only if they are requested in the same order. Parse
 * and ToString use the same byte order, so printed text reads back to an equal value.
 */
#include "1_foundation/engine/Guid.h"
#include "1_foundation/engine/GuidSource.h"

#include <optional>
#include <random>

namespace Velmora::Engine {

namespace {

// Positions of the dashes in the text form.
constexpr bool IsDashPosition(std::size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

// Returns -1 for a character that is no hex digit, which Parse takes as failure.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The seeded generator of a replayed session, when one is set.
std::optional<std::mt19937>& SeededSource() {
    static std::optional<std::mt19937> source;
    return source;
}

}  // namespace

void GuidSource::Seed(std::uint64_t _seed) {
    // The seed sequence works on 32-bit words, so both halves are passed to keep the whole seed.
    std::seed_seq sequence{static_cast<std::uint32_t>(_seed), static_cast<std::uint32_t>(_seed >> 32)};
    SeededSource().emplace(sequence);
}

void GuidSource::Reset() {
    SeededSource().reset();
}

Guid Guid::NewGuid() {
    // The system's entropy source, unless seeded: identifiers must not repeat between runs or
    // processes.
    std::optional<std::mt19937>& seeded = SeededSource();
    std::optional<std::random_device> device;
    // Opened only when unseeded, so a replay never touches the system source.
    if (!seeded) device.emplace();
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t v = seeded ? static_cast<std::uint32_t>((*seeded)()) : (*device)();
        // Each draw fills four bytes, lowest first, by shifts, so a seed gives the same bytes on
        // any machine.
        bytes[i] = static_cast<std::uint8_t>(v);
        bytes[i + 1] = static_cast<std::uint8_t>(v >> 8);
        bytes[i + 2] = static_cast<std::uint8_t>(v >> 16);
        bytes[i + 3] = static_cast<std::uint8_t>(v >> 24);
    }
    // Keeps the low four bits: 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 10xx
    return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsDashPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const int v = HexValue(text[i]);
        if (v < 0) return std::nullopt;
        // The first digit of a pair fills the high half: "a7" gives 0xA0, then 0xA7. 36 characters
        // less 4 dashes make 32 digits, so the index stays within 16 bytes.
        bytes[nibble / 2] = static_cast<std::uint8_t>(bytes[nibble / 2] | (nibble % 2 == 0 ? v << 4 : v));
        ++nibble;
    }
    return Guid(bytes);
}

bool Guid::IsEmpty() const {
    for (const std::uint8_t b : bytes_) {
        if (b != 0) return false;
    }
    return true;
}

std::string Guid::ToString() const {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // Counted in bytes, these are the dash positions Parse checks: 4 bytes are 8 characters.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += digits[bytes_[i] >> 4];
        out += digits[bytes_[i] & 0x0F];
    }
    return out;
}

}  // namespace Velmora::Engine
