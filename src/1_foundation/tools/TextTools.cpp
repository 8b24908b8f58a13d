/*
 * Counts substrings and uses those counts, followed by a scan for stray angle brackets, to
 * validate rich text.
 */
#include "1_foundation/tools/TextTools.h"

#include <string>

namespace Velmora::Tools {

int TextTools::CountAllIterationsOf(std::string_view text, std::string_view value) {
    // An empty value would match at the same place for ever, since the search advances by its
    // length.
    if (value.empty()) return 0;
    int count = 0;
    for (std::size_t at = text.find(value); at != std::string_view::npos;
         at = text.find(value, at + value.size())) {
        ++count;
    }
    return count;
}

bool TextTools::IsValidRichText(std::string_view text) {
    const int opening = CountAllIterationsOf(text, "<");
    const int sprites = CountAllIterationsOf(text, "<sprite");
    const int closing = CountAllIterationsOf(text, "</");
    // A closed pair holds two "<" and one "</", a sprite tag one "<". For "<b>x</b><sprite=1>"
    // this is 3 - 1 == 2 * 1.
    if (opening - sprites != 2 * closing) return false;

    // Strip every tag, a '<', at least one character other than '>', then a '>'; whatever is
    // left must hold no angle bracket.
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '<') {
            const std::size_t close = text.find('>', at + 1);
            // "<>" does not count as a tag, so its bracket fails the check below.
            if (close != std::string_view::npos && close > at + 1) {
                at = close + 1;
                continue;
            }
        }
        if (text[at] == '<' || text[at] == '>') return false;
        ++at;
    }
    return true;
}

}  // namespace Velmora::Tools
