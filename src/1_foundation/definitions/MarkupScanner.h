#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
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
//
// A scanner walks one text from its start to its end, span after span. What it looks up (the next
// ">", the next line break, the next closing tag of each name) only moves forward, so a whole text
// is read in time linear in its length, however many spans it holds.
class MarkupScanner {
public:
    explicit MarkupScanner(std::string_view _text) : text(_text) {}

    // The first span that starts at `_from` or later, or none. `_from` never goes back: pass the
    // end of the span found last.
    std::optional<MarkupSpan> Next(std::size_t _from);

    // The first span of `_text` that starts at `_from` or later, or none (one look, no scanner).
    static std::optional<MarkupSpan> FindNext(std::string_view _text, std::size_t _from = 0);

private:
    std::string_view text;
    std::size_t nameEnd = std::string_view::npos;
    std::size_t lineBreak = 0;
    bool lineBreakKnown = false;
    // The nearest closing tag of each name at or after where it was last looked for (npos: none).
    std::map<std::string, std::size_t, std::less<>> closings;
};

}  // namespace Velmora::Dialogs
