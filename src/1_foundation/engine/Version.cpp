/*
 * Converts between dotted text and a version, with -1 standing for a component that was not given.
 */
#include "1_foundation/engine/Version.h"

#include <array>
#include <cstdint>

namespace Velmora::Engine {

std::optional<Version> Version::Parse(std::string_view text) {
    std::array<int, 4> parts{0, 0, -1, -1};
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part =
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // An empty text, "1." and "1..2" all produce an empty part; the count test turns away a
        // fifth component before it could be written past the array.
        if (part.empty() || count == parts.size()) return std::nullopt;
        std::int64_t value = 0;
        for (const char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
            // Tested after each digit, so the 64-bit value never exceeds 21474836479 and cannot
            // overflow, however long the text is.
            if (value > 2147483647) return std::nullopt;
        }
        parts[count++] = static_cast<int>(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (count < 2) return std::nullopt;
    Version v;
    v.major_ = parts[0];
    v.minor_ = parts[1];
    v.build_ = parts[2];
    v.revision_ = parts[3];
    return v;
}

std::string Version::ToString() const {
    std::string out = std::to_string(major_) + '.' + std::to_string(minor_);
    // The revision is nested here because it has no place in the text without a build before it.
    if (build_ >= 0) {
        out += '.' + std::to_string(build_);
        if (revision_ >= 0) out += '.' + std::to_string(revision_);
    }
    return out;
}

}  // namespace Velmora::Engine
