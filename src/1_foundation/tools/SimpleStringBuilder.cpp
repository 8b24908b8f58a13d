/*
 * Builds UTF-16 text in a buffer sized once in the constructor, with UTF-8 converted on the way in
 * and out. Each insert follows the same order: measure the input, let OpenGap check the room and
 * move the tail, write into the gap, then raise charCount. The checks that can throw come before
 * the first write, which is what keeps a refused insert from changing the text.
 */
#include "1_foundation/tools/SimpleStringBuilder.h"

#include "1_foundation/engine/Utf8.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Velmora::Tools {

namespace {

// Code points from U+10000 up take a surrogate pair.
constexpr std::size_t Utf16Units(char32_t codePoint) {
    return codePoint >= 0x10000 ? 2 : 1;
}

// Length of a UTF-8 text in 16-bit characters; throws when it is not valid UTF-8.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::optional<char32_t> c = Engine::Utf8::Next(text, offset);
        if (!c) throw std::invalid_argument("Text is not valid UTF-8");
        units += Utf16Units(*c);
    }
    return units;
}

// Writes the 16-bit characters [first, first + count) of a valid UTF-8 text to `out`.
void WriteUtf16(std::string_view text, std::size_t first, std::size_t count, char16_t* out) {
    // UTF-8 has no direct index for 16-bit characters, so the walk starts at the beginning and
    // counts units up to the slice.
    std::size_t unit = 0;
    std::size_t offset = 0;
    const std::size_t last = first + count;
    while (offset < text.size() && unit < last) {
        // Dereferenced unchecked: callers must have run Utf16Length on the text first.
        const char32_t c = *Engine::Utf8::Next(text, offset);
        char16_t units[2];
        std::size_t n = 1;
        if (c >= 0x10000) {
            // For example, U+1F600 less 0x10000 is 0xF600, whose upper bits give 0xD83D and whose
            // lower ten bits give 0xDE00.
            units[0] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units[1] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            n = 2;
        } else {
            units[0] = static_cast<char16_t>(c);
        }
        for (std::size_t i = 0; i < n; ++i, ++unit) {
            // Tested per unit, because a slice may begin or end between the halves of a pair.
            if (unit >= first && unit < last) *out++ = units[i];
        }
    }
}

}  // namespace

SimpleStringBuilder::SimpleStringBuilder(int capacity) {
    if (capacity < 1) throw std::invalid_argument("Capacity should be above 0");
    chars.resize(static_cast<std::size_t>(capacity));
}

void SimpleStringBuilder::OpenGap(int index, int count) {
    // The count is compared with the free room, not added to charCount, so a large count cannot
    // overflow.
    if (index < 0 || index > charCount || count < 0 || count > Capacity() - charCount) {
        throw std::out_of_range("SimpleStringBuilder: inserting " + std::to_string(count) +
                                " characters at " + std::to_string(index) + " into " +
                                std::to_string(charCount) + " of " + std::to_string(Capacity()));
    }
    if (index < charCount) {
        // Copied from the back since source and target overlap: with "abcd", index 1 and count 2,
        // "bcd" moves from [1, 4) to [3, 6).
        std::copy_backward(chars.begin() + index, chars.begin() + charCount,
                           chars.begin() + charCount + count);
    }
}

void SimpleStringBuilder::Insert(int index, char16_t character) {
    OpenGap(index, 1);
    chars[static_cast<std::size_t>(index)] = character;
    ++charCount;
}

void SimpleStringBuilder::Insert(int index, std::span<const char16_t> characters) {
    // Anything too long is cut to Capacity() + 1, which OpenGap still refuses, so a huge size is
    // not squeezed into an int.
    const int count = static_cast<int>(std::min<std::size_t>(characters.size(), chars.size() + 1));
    OpenGap(index, count);
    std::copy(characters.begin(), characters.end(), chars.begin() + index);
    charCount += count;
}

void SimpleStringBuilder::Insert(int index, std::string_view text, int startIndex, int length) {
    const std::size_t textLength = Utf16Length(text);
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) >= textLength || length < -1) {
        throw std::out_of_range("SimpleStringBuilder: slice from " + std::to_string(startIndex) +
                                " of a text of " + std::to_string(textLength) + " characters");
    }
    // For example, start 3 and length 10 in a text of five characters leave 2 to insert.
    const std::size_t available = textLength - static_cast<std::size_t>(startIndex);
    const std::size_t wanted =
        length == -1 ? available : std::min(available, static_cast<std::size_t>(length));
    const int count = static_cast<int>(std::min(wanted, chars.size() + 1));
    OpenGap(index, count);
    WriteUtf16(text, static_cast<std::size_t>(startIndex), static_cast<std::size_t>(count),
               chars.data() + index);
    charCount += count;
}

void SimpleStringBuilder::Insert(int index, std::span<const std::string> texts) {
    // All texts are measured, and so validated, before the gap opens; bad UTF-8 in the last one
    // leaves the builder as it was.
    std::size_t total = 0;
    for (const std::string& text : texts) total += Utf16Length(text);
    const int count = static_cast<int>(std::min(total, chars.size() + 1));
    OpenGap(index, count);
    char16_t* out = chars.data() + index;
    for (const std::string& text : texts) {
        const std::size_t units = Utf16Length(text);
        WriteUtf16(text, 0, units, out);
        out += units;
    }
    charCount += count;
}

void SimpleStringBuilder::Insert(int index, const SimpleStringBuilder& other) {
    const int count = other.charCount;
    if (&other != this) {
        OpenGap(index, count);
        std::copy(other.chars.begin(), other.chars.begin() + count, chars.begin() + index);
    } else {
        // Inserting the builder into itself: after the shift, its head is still at [0, index)
        // and its tail has moved to [index + count, 2 × count).
        OpenGap(index, count);
        // With "abcd" at index 1, the head "a" is copied to [1, 2) and the tail "bcd" from [5, 8)
        // to [2, 5), giving "aabcdbcd".
        std::copy(chars.begin(), chars.begin() + index, chars.begin() + index);
        std::copy(chars.begin() + index + count, chars.begin() + 2 * count, chars.begin() + 2 * index);
    }
    charCount += count;
}

std::string SimpleStringBuilder::ToString() const {
    std::string text;
    text.reserve(static_cast<std::size_t>(charCount));
    for (int i = 0; i < charCount; ++i) {
        const char16_t unit = chars[static_cast<std::size_t>(i)];
        char32_t codePoint = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < charCount) {
            const char16_t next = chars[static_cast<std::size_t>(i) + 1];
            if (next >= 0xDC00 && next <= 0xDFFF) {
                codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (next - 0xDC00);
                // The low half is used up here, so the loop must step over it.
                ++i;
            }
        }
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) codePoint = 0xFFFD;
        Engine::Utf8::Append(text, codePoint);
    }
    return text;
}

}  // namespace Velmora::Tools
