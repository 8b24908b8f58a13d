#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Velmora::Dialogs {

// One marked span of a dialog text, "<name>text</name>": where it starts and how long it is in the
// text, its tag name and the text it encloses.
struct MarkupSpan {
    std::size_t position = 0;
    std::size_t length = 0;
    std::string_view name;
    std::string_view text;
};

// Finds the marked spans of a dialog text without recursion, so a span of any length is safe. A
// span starts at the first "<" followed by a name (anything but ">"), ">", at least one character
// on the same line and the closing tag "</name>"; the nearest closing tag ends it. A "<" that
// starts no span is plain text.
class MarkupScanner {
public:
    // The first span that starts at `_from` or later, or none.
    static std::optional<MarkupSpan> FindNext(std::string_view _text, std::size_t _from = 0);
};

}  // namespace Velmora::Dialogs
