#include "1_foundation/definitions/MarkupScanner.h"

namespace Velmora::Dialogs {

std::optional<MarkupSpan> MarkupScanner::Next(std::size_t _from) {
    constexpr std::size_t none = std::string_view::npos;
    for (std::size_t open = text.find('<', _from); open != none; open = text.find('<', open + 1)) {
        if (nameEnd == none || nameEnd <= open) {
            nameEnd = text.find('>', open + 1);
            if (nameEnd == none) return std::nullopt;
        }
        if (nameEnd == open + 1) continue;
        const std::string_view name = text.substr(open + 1, nameEnd - open - 1);
        const std::size_t textBegin = nameEnd + 1;
        if (!lineBreakKnown || (lineBreak != none && lineBreak < textBegin)) {
            lineBreak = text.find_first_of("\r\n", textBegin);
            lineBreakKnown = true;
        }
        // The enclosed text holds at least one character.
        auto known = closings.find(name);
        if (known == closings.end() || (known->second != none && known->second < textBegin + 1)) {
            const std::string closing = "</" + std::string(name) + ">";
            known = closings.insert_or_assign(std::string(name), text.find(closing, textBegin + 1)).first;
        }
        const std::size_t at = known->second;
        if (at == none || (lineBreak != none && lineBreak < at)) continue;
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
