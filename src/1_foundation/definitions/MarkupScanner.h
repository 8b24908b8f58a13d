#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
// A scanner walks one text from its start to its end, span after span. It indexes the text's
// closing tags once, by the hash of their name, and what it looks up (the next ">", the next line
// break, the next closing tag of each name) only moves forward, so a whole text is read in time
// linear in its length, however many spans it holds and however many names never close.
class MarkupScanner {
public:
    explicit MarkupScanner(std::string_view _text) : text(_text) {}

    // The first span that starts at `_from` or later, or none. `_from` never goes back: pass the
    // end of the span found last.
    std::optional<MarkupSpan> Next(std::size_t _from);

    // The first span of `_text` that starts at `_from` or later, or none (one look, no scanner).
    static std::optional<MarkupSpan> FindNext(std::string_view _text, std::size_t _from = 0);

private:
    // A name by its length and hash.
    struct NameKey {
        std::size_t length = 0;
        std::uint64_t hash = 0;
        bool operator==(const NameKey&) const = default;
    };
    struct NameKeyHash {
        std::size_t operator()(const NameKey& _key) const noexcept {
            return static_cast<std::size_t>(_key.hash ^ (_key.length * 0x9E3779B97F4A7C15ull));
        }
    };
    // Where the closing tags of one name are, in the order of the text, and the first of them
    // not yet passed.
    struct Closings {
        std::vector<std::size_t> positions;
        std::size_t next = 0;
    };

    void Index();
    std::uint64_t HashOf(std::size_t _begin, std::size_t _end) const;
    // The nearest closing tag "</name>" at or after `_from` for the name at [_begin, _end), or npos.
    std::size_t ClosingOf(std::size_t _begin, std::size_t _end, std::size_t _from);

    std::string_view text;
    bool indexed = false;
    std::size_t nameEnd = std::string_view::npos;
    std::size_t lineBreak = 0;
    bool lineBreakKnown = false;
    // Prefix hashes of the text and the powers of the base, so any part's hash is one step.
    std::vector<std::uint64_t> prefix;
    std::vector<std::uint64_t> powers;
    std::unordered_map<NameKey, Closings, NameKeyHash> closings;
};

}  // namespace Velmora::Dialogs
