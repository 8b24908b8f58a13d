/*
 * Trims and compares text byte by byte, without consulting a locale.
 */
#include "1_foundation/engine/AsciiText.h"

namespace Velmora::Engine {

// The result is a view into `_text`, so that buffer must outlive it. For "  ab ", first is 2 and
// last is 3, giving length 2.
std::string_view AsciiText::Trim(std::string_view _text, std::string_view _blanks) {
    const std::size_t first = _text.find_first_not_of(_blanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = _text.find_last_not_of(_blanks);
    return _text.substr(first, last - first + 1);
}

std::string AsciiText::ToLower(std::string_view _text) {
    std::string lower(_text);
    for (char& c : lower) c = ToLower(c);
    return lower;
}

bool AsciiText::EqualsIgnoreCase(std::string_view _a, std::string_view _b) {
    if (_a.size() != _b.size()) return false;
    for (std::size_t i = 0; i < _a.size(); ++i) {
        if (ToLower(_a[i]) != ToLower(_b[i])) return false;
    }
    return true;
}

}  // namespace Velmora::Engine
