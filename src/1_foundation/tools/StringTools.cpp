/*
 * Normalises and compares UTF-8 text without using the system's locale for case or white space.
 * ExtReplaceAll and ExtStandardize walk their text through ForEachCharacter, which hands each
 * character over with its original bytes, so malformed input can be kept or replaced byte by byte.
 * EqualsIgnoreCase does its own walk because it advances through two texts at once; the ToEnum
 * template uses it to match names. No state is kept between calls.
 */
#include "1_foundation/tools/StringTools.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/UnicodeNormalization.h"
#include "1_foundation/engine/Utf8.h"

#include <utf8proc.h>

namespace Velmora::Tools {

namespace {

// Calls `visit(codePoint, bytes)` for every character; a byte that starts no valid UTF-8
// sequence is visited alone with no code point, so malformed text passes through untouched.
template <typename Visit>
void ForEachCharacter(std::string_view text, Visit&& visit) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::size_t start = offset;
        const std::optional<char32_t> codePoint = Engine::Utf8::Next(text, offset);
        // Resets the offset to one byte past the start, so a failed decode still makes progress
        // and the slice below is never empty.
        if (!codePoint) offset = start + 1;
        visit(codePoint, text.substr(start, offset - start));
    }
}

bool IsWhiteSpace(char32_t c) {
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

}  // namespace

std::string StringTools::ExtReplaceAll(std::string_view text, std::string_view replacement) {
    std::string result;
    ForEachCharacter(text, [&](std::optional<char32_t> c, std::string_view bytes) {
        // An empty optional is not equal to a blank, so each malformed byte is replaced as well. A
        // character of several bytes gets one replacement: "é a" with "*" gives "* *".
        if (c == U' ') {
            result += bytes;
        } else {
            result += replacement;
        }
    });
    return result;
}

std::string StringTools::ExtStandardize(std::string_view text) {
    // Lowering comes before trimming because it can change a character's byte length, and the trim
    // offsets below must refer to the lowered text.
    std::string lowered;
    lowered.reserve(text.size());
    ForEachCharacter(text, [&](std::optional<char32_t> c, std::string_view bytes) {
        if (c) {
            Engine::Utf8::Append(lowered,
                                 static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(*c))));
        } else {
            lowered += bytes;
        }
    });

    // Trim white space at both ends, character by character.
    std::size_t begin = 0;
    std::size_t end = 0;
    bool seenContent = false;
    std::size_t offset = 0;
    ForEachCharacter(lowered, [&](std::optional<char32_t> c, std::string_view bytes) {
        // A malformed byte is not blank, so it counts as content and stops the trimming.
        const bool blank = c && IsWhiteSpace(*c);
        if (!blank) {
            if (!seenContent) begin = offset;
            seenContent = true;
            // Moves past every non-blank character, so inner blanks stay and only trailing ones
            // fall outside: "  Ab c " gives begin 2 and end 6, hence "ab c".
            end = offset + bytes.size();
        }
        offset += bytes.size();
    });
    return seenContent ? lowered.substr(begin, end - begin) : std::string();
}

bool StringTools::Matches(std::string_view value, std::string_view pattern,
                          std::regex_constants::syntax_option_type options) {
    // Covers both building the expression and searching with it, since each can throw regex_error.
    // The expression works on single chars, so "." matches one byte of a multi-byte character.
    try {
        const std::regex expression(pattern.begin(), pattern.end(), options);
        return std::regex_search(value.begin(), value.end(), expression);
    } catch (const std::regex_error& error) {
        Engine::PlatformLog::Assert("Invalid regular expression \"" + std::string(pattern) +
                                    "\": " + error.what());
        return false;
    }
}

std::string StringTools::RemoveDiacritics(std::string_view text) {
    std::optional<std::string> stripped = Engine::UnicodeNormalization::RemoveDiacritics(text);
    return stripped ? std::move(*stripped) : std::string(text);
}

bool StringTools::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Each text has its own offset because two cases of one letter may take different numbers of
    // bytes.
    std::size_t offsetA = 0;
    std::size_t offsetB = 0;
    while (offsetA < a.size() && offsetB < b.size()) {
        const std::size_t startA = offsetA;
        const std::size_t startB = offsetB;
        const std::optional<char32_t> ca = Engine::Utf8::Next(a, offsetA);
        const std::optional<char32_t> cb = Engine::Utf8::Next(b, offsetB);
        if (!ca || !cb) {
            // Malformed bytes compare as they are.
            if (ca || cb || a[startA] != b[startB]) return false;
            offsetA = startA + 1;
            offsetB = startB + 1;
            continue;
        }
        if (utf8proc_toupper(static_cast<utf8proc_int32_t>(*ca)) !=
            utf8proc_toupper(static_cast<utf8proc_int32_t>(*cb))) {
            return false;
        }
    }
    // The loop stops at the shorter text, so both must be used up; otherwise "ab" would equal
    // "abc".
    return offsetA == a.size() && offsetB == b.size();
}

}  // namespace Velmora::Tools
