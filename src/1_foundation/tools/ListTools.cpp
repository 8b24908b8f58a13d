/*
 * Orders texts the way a reader expects instead of by raw bytes, with utf8proc doing the Unicode
 * work. UTF-8 is decoded into code points, mapped to forms that drop case or accents, and compared
 * as sequences. Sorting builds a trimmed, lower-cased key for each text once, then runs the same
 * comparison on the keys. Nothing is kept between calls, and invalid UTF-8 still gets a definite
 * order instead of an error.
 */
#include "1_foundation/tools/ListTools.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace Velmora::Tools {

namespace {

std::vector<utf8proc_int32_t> CodePoints(std::string_view _text) {
    std::vector<utf8proc_int32_t> points;
    points.reserve(_text.size());
    std::size_t pos = 0;
    while (pos < _text.size()) {
        utf8proc_int32_t point = 0;
        const auto read = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(_text.data() + pos),
                                           static_cast<utf8proc_ssize_t>(_text.size() - pos), &point);
        // An invalid byte becomes a code point of its own value, and stepping one byte on keeps
        // the loop from stalling.
        if (read <= 0) {
            point = static_cast<unsigned char>(_text[pos]);
            pos += 1;
        } else {
            pos += static_cast<std::size_t>(read);
        }
        points.push_back(point);
    }
    return points;
}

// The text mapped with utf8proc options, as code points; invalid UTF-8 is taken as it is.
std::vector<utf8proc_int32_t> Mapped(std::string_view _text, int _options) {
    utf8proc_uint8_t* mapped = nullptr;
    const auto length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(_text.data()),
                                     static_cast<utf8proc_ssize_t>(_text.size()), &mapped,
                                     static_cast<utf8proc_option_t>(_options));
    // A failed mapping leaves no buffer to free. The text is then compared unmapped, so its case
    // and accents already count in the letters step.
    if (length < 0) return CodePoints(_text);
    std::vector<utf8proc_int32_t> points =
        CodePoints(std::string_view(reinterpret_cast<char*>(mapped), length));
    // utf8proc_map allocates its result with malloc and leaves it to the caller; the code points
    // are copied by now.
    std::free(mapped);
    return points;
}

int Sign(int _value) {
    return (_value > 0) - (_value < 0);
}

int CompareSequences(const std::vector<utf8proc_int32_t>& _a, const std::vector<utf8proc_int32_t>& _b) {
    const auto result = std::lexicographical_compare_three_way(_a.begin(), _a.end(), _b.begin(), _b.end());
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

bool IsWhiteSpace(utf8proc_int32_t _point) {
    // Tab to carriage return and 0x85 are control characters in Unicode, so the separator
    // categories below would miss them.
    if (_point == ' ' || (_point >= '\t' && _point <= '\r') || _point == 0x85) return true;
    const auto category = utf8proc_category(_point);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

// Lower-cased and trimmed, as list texts are compared.
std::vector<utf8proc_int32_t> Standardized(std::string_view _text) {
    std::vector<utf8proc_int32_t> points = CodePoints(_text);
    auto first = std::find_if_not(points.begin(), points.end(), IsWhiteSpace);
    // The backward search stops at `first`, so a text of nothing but white space gives an empty
    // range, not a reversed one.
    auto last = std::find_if_not(points.rbegin(), std::make_reverse_iterator(first), IsWhiteSpace).base();
    std::vector<utf8proc_int32_t> trimmed(first, last);
    for (auto& point : trimmed) point = utf8proc_tolower(point);
    return trimmed;
}

std::string ToUtf8(const std::vector<utf8proc_int32_t>& _points) {
    std::string text;
    utf8proc_uint8_t buffer[4];
    for (auto point : _points) {
        const auto length = utf8proc_encode_char(point, buffer);
        text.append(reinterpret_cast<char*>(buffer), static_cast<std::size_t>(length));
    }
    return text;
}

}  // namespace

int ListTools::CompareCulture(std::string_view _a, std::string_view _b) {
    const int letters =
        CompareSequences(Mapped(_a, UTF8PROC_DECOMPOSE | UTF8PROC_CASEFOLD | UTF8PROC_STRIPMARK),
                         Mapped(_b, UTF8PROC_DECOMPOSE | UTF8PROC_CASEFOLD | UTF8PROC_STRIPMARK));
    if (letters != 0) return letters;
    const int accents = CompareSequences(Mapped(_a, UTF8PROC_DECOMPOSE | UTF8PROC_CASEFOLD),
                                         Mapped(_b, UTF8PROC_DECOMPOSE | UTF8PROC_CASEFOLD));
    // "e" and "é" tie on letters; here "é" is e plus a combining mark, so the shorter "e" comes
    // first.
    if (accents != 0) return accents;
    const auto a = Mapped(_a, UTF8PROC_DECOMPOSE);
    const auto b = Mapped(_b, UTF8PROC_DECOMPOSE);
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] == b[i]) continue;
        // A character counts as lower when lower-casing leaves it unchanged, as with digits. "a"
        // against "A" gives -1, though by code point (97 and 65) "A" would lead.
        const bool aLower = utf8proc_tolower(a[i]) == a[i];
        const bool bLower = utf8proc_tolower(b[i]) == b[i];
        if (aLower != bLower) return aLower ? -1 : 1;
    }
    return Sign(CompareSequences(a, b));
}

void ListTools::SortAlphabetically(std::vector<std::string>& _stringItems) {
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(_stringItems.size());
    // The key is complete before the item is moved into the pair, so it is read from the intact
    // text.
    for (auto& item : _stringItems) keyed.emplace_back(ToUtf8(Standardized(item)), std::move(item));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& _x, const auto& _y) { return CompareCulture(_x.first, _y.first) < 0; });
    for (std::size_t i = 0; i < keyed.size(); ++i) _stringItems[i] = std::move(keyed[i].second);
}

std::string_view ListTools::LastThreeCharacters(std::string_view _name) {
    std::size_t start = _name.size();
    for (int count = 0; count < 3 && start > 0; ++count) {
        // Continuation bytes (10xxxxxx) are skipped to reach a character's lead byte: "Zoé1" is
        // five bytes, and start goes 4, 2, 1, giving "oé1". The view points into the caller's text
        // and must not outlive it.
        --start;
        while (start > 0 && (static_cast<unsigned char>(_name[start]) & 0xC0) == 0x80) --start;
    }
    return _name.substr(start);
}

}  // namespace Velmora::Tools
