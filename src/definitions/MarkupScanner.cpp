#include "definitions/MarkupScanner.h"

#include <map>
#include <string>

namespace Velmora::Dialogs {

std::optional<MarkupSpan> MarkupScanner::FindNext(std::string_view _text, std::size_t _from) {
    constexpr std::size_t none = std::string_view::npos;
    // What one look found stays valid for the later "<" of this call, so a text full of "<"
    // that start nothing is read in one pass rather than once per "<".
    std::size_t nameEnd = none;
    std::size_t lineBreak = 0;
    bool lineBreakKnown = false;
    std::map<std::string, std::size_t, std::less<>> closings;
    for (std::size_t open = _text.find('<', _from); open != none; open = _text.find('<', open + 1)) {
        if (nameEnd == none || nameEnd <= open) {
            nameEnd = _text.find('>', open + 1);
            if (nameEnd == none) return std::nullopt;
        }
        if (nameEnd == open + 1) continue;
        const std::string_view name = _text.substr(open + 1, nameEnd - open - 1);
        const std::size_t textBegin = nameEnd + 1;
        if (!lineBreakKnown || (lineBreak != none && lineBreak < textBegin)) {
            lineBreak = _text.find_first_of("\r\n", textBegin);
            lineBreakKnown = true;
        }
        const std::string closing = "</" + std::string(name) + ">";
        // The enclosed text holds at least one character.
        auto known = closings.find(name);
        if (known == closings.end() || (known->second != none && known->second < textBegin + 1)) {
            known = closings.insert_or_assign(std::string(name), _text.find(closing, textBegin + 1)).first;
        }
        const std::size_t at = known->second;
        if (at == none || (lineBreak != none && lineBreak < at)) continue;
        return MarkupSpan{open, at + closing.size() - open, name, _text.substr(textBegin, at - textBegin)};
    }
    return std::nullopt;
}

}  // namespace Velmora::Dialogs
