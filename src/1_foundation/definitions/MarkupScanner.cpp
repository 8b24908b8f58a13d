#include "1_foundation/definitions/MarkupScanner.h"

namespace Velmora::Dialogs {

namespace {

constexpr std::size_t none = std::string_view::npos;
// Hashes count modulo 2^64; a match of hashes is checked against the text before it is used.
constexpr std::uint64_t kBase = 1'000'003ull;

}  // namespace

void MarkupScanner::Index() {
    indexed = true;
    prefix.assign(text.size() + 1, 0);
    powers.assign(text.size() + 1, 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        prefix[i + 1] = prefix[i] * kBase + static_cast<unsigned char>(text[i]) + 1;
        powers[i + 1] = powers[i] * kBase;
    }
    // Each "</" can close one name only: the one up to the next ">". That ">" only moves forward.
    std::size_t greater = 0;
    for (std::size_t at = text.find("</"); at != none; at = text.find("</", at + 1)) {
        if (greater != none && greater < at + 2) greater = text.find('>', at + 2);
        if (greater == none) break;
        closings[NameKey{greater - at - 2, HashOf(at + 2, greater)}].positions.push_back(at);
    }
}

std::uint64_t MarkupScanner::HashOf(std::size_t _begin, std::size_t _end) const {
    return prefix[_end] - prefix[_begin] * powers[_end - _begin];
}

std::size_t MarkupScanner::ClosingOf(std::size_t _begin, std::size_t _end, std::size_t _from) {
    const auto found = closings.find(NameKey{_end - _begin, HashOf(_begin, _end)});
    if (found == closings.end()) return none;
    Closings& candidates = found->second;
    // The names looked for start later and later, so what lies before `_from` is passed for good.
    while (candidates.next < candidates.positions.size() && candidates.positions[candidates.next] < _from)
        ++candidates.next;
    const std::string_view name = text.substr(_begin, _end - _begin);
    for (std::size_t i = candidates.next; i < candidates.positions.size(); ++i) {
        if (text.compare(candidates.positions[i] + 2, name.size(), name) == 0) return candidates.positions[i];
    }
    return none;
}

std::optional<MarkupSpan> MarkupScanner::Next(std::size_t _from) {
    if (!indexed) Index();
    for (std::size_t open = text.find('<', _from); open != none; open = text.find('<', open + 1)) {
        if (nameEnd == none || nameEnd <= open) {
            nameEnd = text.find('>', open + 1);
            if (nameEnd == none) return std::nullopt;
        }
        if (nameEnd == open + 1) continue;
        const std::size_t textBegin = nameEnd + 1;
        if (!lineBreakKnown || (lineBreak != none && lineBreak < textBegin)) {
            lineBreak = text.find_first_of("\r\n", textBegin);
            lineBreakKnown = true;
        }
        // The enclosed text holds at least one character.
        const std::size_t at = ClosingOf(open + 1, nameEnd, textBegin + 1);
        if (at == none || (lineBreak != none && lineBreak < at)) continue;
        const std::string_view name = text.substr(open + 1, nameEnd - open - 1);
        const std::size_t closingSize = name.size() + 3;
        return MarkupSpan{open, at + closingSize - open, name, text.substr(textBegin, at - textBegin)};
    }
    return std::nullopt;
}

std::optional<MarkupSpan> MarkupScanner::FindNext(std::string_view _text, std::size_t _from) {
    MarkupScanner scanner(_text);
    return scanner.Next(_from);
}

}  // namespace Velmora::Dialogs
