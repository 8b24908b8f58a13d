/*
 * Builds and measures UTF-8 text: tag wrappers, repetition, capitals, word counts and random
 * strings. The functions keep no state between calls; apart from the characterCount output, the
 * only caller's object they change is a randomizer given to ERandom. Character work goes through
 * Engine::Utf8, which moves a byte offset past one code point at a time, while utf8proc supplies
 * the case mapping and the categories.
 */
#include "1_foundation/tools/StringExtension.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Utf8.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <utf8proc.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Velmora::Tools {

namespace {

// Decodes one code point, appends its upper-case form and copies the remaining bytes as they are.
// The re-encoding matters because the two forms may differ in byte length. Text whose start does
// not decode comes back unchanged.
std::string CapitalizeFirst(std::string_view text) {
    std::size_t offset = 0;
    const std::optional<char32_t> first = Engine::Utf8::Next(text, offset);
    if (!first) return std::string(text);
    std::string result;
    Engine::Utf8::Append(result,
                         static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(*first))));
    result += text.substr(offset);
    return result;
}

// A word character: a letter, a non-spacing mark, a decimal digit or a connector (as "_").
bool IsWordCharacter(char32_t c) {
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
        case UTF8PROC_CATEGORY_MN:
        case UTF8PROC_CATEGORY_ND:
        case UTF8PROC_CATEGORY_PC:
            return true;
        default:
            return false;
    }
}

bool IsWhiteSpace(char32_t c) {
    // The control characters tab to carriage return and U+0085 are tested by number because their
    // Unicode category is control, not separator, so the category test below would miss them.
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

void AppendChannelHex(std::string& text, float channel) {
    constexpr char digits[] = "0123456789ABCDEF";
    // NaN is replaced before the conversion because clamp lets it through and casting it to int is
    // undefined.
    const float held = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
    // With the default rounding mode a half goes to the even number: 0.5 gives 127.5, then 128,
    // written as "80" by the two digits below.
    const int value = static_cast<int>(std::nearbyint(held * 255.0f));
    text += digits[value >> 4];
    text += digits[value & 0xF];
}

}  // namespace

std::string StringExtension::EColorize(std::string_view text, const Engine::Color& colour) {
    std::string html = "#";
    AppendChannelHex(html, colour.r);
    AppendChannelHex(html, colour.g);
    AppendChannelHex(html, colour.b);
    AppendChannelHex(html, colour.a);
    return EColorize(text, html);
}

std::string StringExtension::EColorize(std::string_view text, std::string_view htmlColour) {
    std::string result = "<color=";
    result += htmlColour;
    result += '>';
    result += text;
    result += "</color>";
    return result;
}

std::string StringExtension::EBoldify(std::string_view text) {
    std::string result = "<b>";
    result += text;
    result += "</b>";
    return result;
}

std::string StringExtension::ERepeat(std::string_view text, int count) {
    std::string result;
    // Must precede reserve, where a negative count cast to size_t would ask for a huge buffer.
    if (count <= 0) return result;
    result.reserve(text.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

std::string StringExtension::ECapitalize(std::string_view text, bool firstLetterOnly) {
    if (firstLetterOnly) return CapitalizeFirst(text);
    std::string result;
    std::size_t start = 0;
    // Handles one part per turn and puts back each blank it split on, so runs of blanks survive:
    // "ab  cd" becomes "Ab  Cd".
    while (true) {
        const std::size_t blank = text.find(' ', start);
        result +=
            CapitalizeFirst(text.substr(start, blank == std::string_view::npos ? blank : blank - start));
        // The last part has no blank after it, so the loop ends here before one is added.
        if (blank == std::string_view::npos) break;
        result += ' ';
        start = blank + 1;
    }
    return result;
}

int StringExtension::ECountWords(std::string_view text, int& characterCount) {
    // Keep word characters, turn each run of white space into one blank, drop the rest. Bytes
    // that are not valid UTF-8 count as punctuation.
    int characters = 0;
    int blanks = 0;
    bool inWhiteSpace = false;
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::size_t start = offset;
        const std::optional<char32_t> c = Engine::Utf8::Next(text, offset);
        if (!c) {
            // Steps exactly one byte from the start, whatever the failed decode did to the offset,
            // so the loop always advances.
            offset = start + 1;
            continue;
        }
        if (IsWhiteSpace(*c)) {
            // Punctuation leaves this flag alone, so blanks on both sides of a dropped character
            // still form one run: "a - b" gives 3 characters and 2 words.
            if (!inWhiteSpace) {
                ++characters;
                ++blanks;
            }
            inWhiteSpace = true;
        } else if (IsWordCharacter(*c)) {
            ++characters;
            inWhiteSpace = false;
        }
    }
    characterCount = characters;
    // Words are counted as the gaps plus one: "Hello, world!" keeps 11 characters with one blank,
    // hence 2.
    return blanks + 1;
}

std::string StringExtension::ERandom(std::string_view alphabet, int length, SeededRandomizer* randomizer) {
    std::string result;
    if (length <= 0) return result;
    // Decoded to code points so that an index picks a whole character, never a part of a
    // multi-byte one.
    const std::optional<std::u32string> characters = Engine::Utf8::Decode(alphabet);
    if (!characters || characters->empty()) {
        Engine::PlatformLog::Assert("ERandom needs a non-empty UTF-8 alphabet");
        return result;
    }
    // Built on every call but drawn from only when the caller passes no randomizer; otherwise the
    // caller's own sequence advances.
    SeededRandomizer fresh(randomizer == nullptr ? -1 : 0);
    SeededRandomizer& source = randomizer == nullptr ? fresh : *randomizer;
    const int count = static_cast<int>(characters->size());
    for (int i = 0; i < length; ++i) {
        Engine::Utf8::Append(result, (*characters)[static_cast<std::size_t>(source.Range(0, count))]);
    }
    return result;
}

int StringExtension::ECountWords(std::string_view text) {
    int characterCount = 0;
    return ECountWords(text, characterCount);
}

}  // namespace Velmora::Tools
