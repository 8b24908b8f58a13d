#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools {

// A fixed-capacity buffer of 16-bit characters (UTF-16 code units), for building texts every
// frame without allocating: the dialog typewriter fills one per line it reveals. The buffer never
// grows; an insert that does not fit, or lands outside the text, throws std::out_of_range and
// leaves the builder unchanged. Texts come in and go out as UTF-8; indexes, lengths and slices
// count 16-bit characters.
class SimpleStringBuilder {
public:
    // Throws std::invalid_argument("Capacity should be above 0") for a capacity below 1.
    explicit SimpleStringBuilder(int capacity);

    int Capacity() const { return static_cast<int>(chars.size()); }
    int Length() const { return charCount; }

    void Insert(int index, char16_t character);
    void Insert(int index, std::span<const char16_t> characters);
    // The slice of `text` from startIndex, `length` characters long or up to its end when length
    // is -1 (a longer length stops at the end). The start must lie inside the text, so an empty
    // text is refused; text that is not valid UTF-8 throws std::invalid_argument.
    void Insert(int index, std::string_view text, int startIndex = 0, int length = -1);
    // Each text whole, one after another.
    void Insert(int index, std::span<const std::string> texts);
    void Insert(int index, const SimpleStringBuilder& other);

    void Append(char16_t character) { Insert(charCount, character); }
    void Append(std::span<const char16_t> characters) { Insert(charCount, characters); }
    void Append(std::string_view text, int startIndex = 0, int length = -1) {
        Insert(charCount, text, startIndex, length);
    }
    void Append(std::span<const std::string> texts) { Insert(charCount, texts); }
    void Append(const SimpleStringBuilder& other) { Insert(charCount, other); }

    // Empties the text and keeps the buffer.
    void Clear() { charCount = 0; }
    // The characters in use as UTF-8 (a lone surrogate becomes U+FFFD).
    std::string ToString() const;

private:
    // Checks the index and the room for `count` more characters, then shifts the tail right.
    void OpenGap(int index, int count);

    std::vector<char16_t> chars;
    int charCount = 0;
};

}  // namespace Velmora::Tools
