/*
 * Turns a string with inline tags into a flat list of text runs, sprites and line breaks, each
 * carrying its full style. Parse makes a Parser for one call; Run walks the string, handing
 * bracketed stretches to Apply, which changes the open tag state or adds an element, and ordinary
 * characters to AddChar. Style combines the base style with that state whenever an element is
 * added, so a tag affects only what follows it. A tag that Apply refuses is read again as ordinary
 * characters.
 */
#include "1_foundation/engine/RichText.h"

#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/TextCulture.h"
#include "1_foundation/engine/Utf8.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Velmora::Engine {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiText::ToLower(a[i]) != AsciiText::ToLower(b[i])) return false;
    }
    return true;
}

// Strips one pair of quotes only when both ends match; a lone or mismatched quote stays part of
// the value.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = AsciiText::ToLower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a finite number: "12px" stops before the end and is refused, as are
    // an empty string and "inf".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array<NamedColor, 8> namedColors{{
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"orange", {1.0f, 0.5f, 0.0f, 1.0f}},
    {"purple", {0.63f, 0.13f, 0.94f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
}};

// The tag state while parsing: each tag kind keeps a stack so that closing tags restore the
// value before the matching opening tag.
class Parser {
public:
    Parser(const RichTextStyle& baseStyle, bool upper) : base(baseStyle), upperCase(upper) {}

    std::vector<RichTextElement> Run(std::string_view markup) {
        std::size_t offset = 0;
        while (offset < markup.size()) {
            const char c = markup[offset];
            if (c == '<') {
                // Searching for either bracket means a second opening bracket ends the attempt, so
                // in "a < b" followed by a real tag the first bracket stays text and the tag still
                // works.
                const std::size_t close = markup.find_first_of("<>", offset + 1);
                if (close != std::string_view::npos && markup[close] == '>' &&
                    Apply(markup.substr(offset + 1, close - offset - 1))) {
                    offset = close + 1;
                    continue;
                }
            }
            if (c == '\n') {
                Break();
                ++offset;
                continue;
            }
            if (c == '\r') {
                ++offset;
                continue;
            }
            const std::size_t start = offset;
            auto codePoint = Utf8::Next(markup, offset);
            if (!codePoint) {
                // Malformed UTF-8 yields one replacement character and moves on exactly one byte
                // from where decoding began, so the loop always advances and picks up at the next
                // byte.
                offset = start + 1;
                codePoint = U'\uFFFD';
            }
            AddChar(*codePoint == U'\t' ? U' ' : *codePoint);
        }
        // The list is moved out, so a Parser is good for a single Run.
        return std::move(elements);
    }

private:
    RichTextStyle Style() const {
        RichTextStyle style = base;
        // The base colour enters with alpha 1 because the base alpha is multiplied in below, for
        // tagged and untagged text alike. With a base alpha of 0.5, an alpha tag of #80 gives
        // 128/255 * 0.5, about 0.25. An open alpha tag replaces the alpha of a colour tag,
        // whichever came first.
        Color color = colors.empty() ? Color{base.color.r, base.color.g, base.color.b, 1.0f} : colors.back();
        if (!alphas.empty()) color.a = alphas.back();
        color.a *= base.color.a;
        style.color = color;
        if (!sizes.empty()) style.size = sizes.back();
        style.bold = base.bold || bold > 0;
        style.italic = base.italic || italic > 0;
        style.underline = underline > 0;
        style.strikethrough = strike > 0;
        return style;
    }

    void AddChar(char32_t codePoint) {
        const RichTextStyle style = Style();
        // Characters join the last run while the style is equal, so an opening tag directly
        // followed by its closing tag does not split the text. A sprite or line break always ends
        // the run.
        if (elements.empty() || elements.back().kind != RichTextElementKind::Text ||
            !(elements.back().style == style)) {
            elements.push_back({RichTextElementKind::Text, {}, {}, style});
        }
        if (upperCase) {
            TextCulture::AppendUpper(elements.back().text, codePoint);
        } else {
            elements.back().text.push_back(codePoint);
        }
    }

    void Break() { elements.push_back({RichTextElementKind::LineBreak, {}, {}, Style()}); }

    static bool Open(int& depth) {
        ++depth;
        return true;
    }
    // A closing tag with nothing open changes nothing, yet Apply still accepts it, so it does not
    // show up as text.
    static void Close(int& depth) {
        if (depth > 0) --depth;
    }
    template <class T>
    static void Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
    }

    // Applies one tag (the text between < and >); false when it is not a tag this markup knows.
    bool Apply(std::string_view tag) {
        if (tag.empty()) return false;
        if (tag.front() == '/') {
            const std::string_view name = tag.substr(1);
            if (EqualsNoCase(name, "color"))
                Close(colors);
            else if (EqualsNoCase(name, "alpha"))
                Close(alphas);
            else if (EqualsNoCase(name, "size"))
                Close(sizes);
            else if (EqualsNoCase(name, "b"))
                Close(bold);
            else if (EqualsNoCase(name, "i"))
                Close(italic);
            else if (EqualsNoCase(name, "u"))
                Close(underline);
            else if (EqualsNoCase(name, "s"))
                Close(strike);
            else
                return false;
            return true;
        }
        if (EqualsNoCase(tag, "b")) return Open(bold);
        if (EqualsNoCase(tag, "i")) return Open(italic);
        if (EqualsNoCase(tag, "u")) return Open(underline);
        if (EqualsNoCase(tag, "s")) return Open(strike);
        if (EqualsNoCase(tag, "br")) {
            Break();
            return true;
        }
        if (EqualsNoCase(tag, "lt")) {
            AddChar(U'<');
            return true;
        }

        const std::size_t equals = tag.find('=');
        const std::size_t blank = tag.find(' ');
        // A blank before the first equals sign marks a tag with attributes, and sprite is the only
        // one accepted. "size = 12" therefore fails here and is shown as text, while "size=12"
        // goes on below.
        if (blank != std::string_view::npos && (equals == std::string_view::npos || blank < equals)) {
            return EqualsNoCase(tag.substr(0, blank), "sprite") && Sprite(tag.substr(blank + 1));
        }
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = Unquote(tag.substr(equals + 1));
        if (EqualsNoCase(name, "color")) {
            const auto color = RichText::ParseColor(value);
            if (!color) return false;
            colors.push_back(*color);
            return true;
        }
        if (EqualsNoCase(name, "alpha")) {
            if (value.size() != 3 || value[0] != '#' || HexDigit(value[1]) < 0 || HexDigit(value[2]) < 0)
                return false;
            // Two hex digits scaled to 0..1: #80 is 8 * 16 + 0 = 128, and 128 / 255 is about 0.5.
            alphas.push_back(static_cast<float>(HexDigit(value[1]) * 16 + HexDigit(value[2])) / 255.0f);
            return true;
        }
        if (EqualsNoCase(name, "size")) {
            const bool percent = !value.empty() && value.back() == '%';
            const auto number = ParseNumber(percent ? value.substr(0, value.size() - 1) : value);
            if (!number || *number < 0.0f) return false;
            // A percentage is taken of the base size, not of the enclosing size tag: with a base
            // of 20, 50% inside 150% gives 10, not 15.
            sizes.push_back(percent ? base.size * *number / 100.0f : *number);
            return true;
        }
        return false;
    }

    // The attributes of a sprite tag: name="…" (other attributes are not used by the game).
    bool Sprite(std::string_view attributes) {
        // Reads key=value pairs until a non-empty name is found; pairs before it are skipped and
        // whatever follows it is ignored. Without a usable name the result is false and the tag
        // stays text.
        while (!attributes.empty()) {
            const std::size_t start = attributes.find_first_not_of(' ');
            if (start == std::string_view::npos) break;
            attributes.remove_prefix(start);
            const std::size_t equals = attributes.find('=');
            if (equals == std::string_view::npos) return false;
            const std::string_view key = attributes.substr(0, equals);
            attributes.remove_prefix(equals + 1);
            std::size_t end = 0;
            if (!attributes.empty() && (attributes.front() == '"' || attributes.front() == '\'')) {
                // A quoted value runs to the next quote of the same kind, so it may contain
                // blanks. The end is moved past that quote to let Unquote see both.
                end = attributes.find(attributes.front(), 1);
                if (end == std::string_view::npos) return false;
                ++end;
            } else {
                // For the last attribute find returns npos, which the minimum turns into the
                // remaining length; remove_prefix must not be given more than that.
                end = std::min(attributes.find(' '), attributes.size());
            }
            const std::string_view value = Unquote(attributes.substr(0, end));
            attributes.remove_prefix(end);
            if (EqualsNoCase(key, "name") && !value.empty()) {
                elements.push_back({RichTextElementKind::Sprite, {}, std::string(value), Style()});
                return true;
            }
        }
        return false;
    }

    // Held by reference: the base style has to outlive the parser, as it does within Parse.
    const RichTextStyle& base;
    bool upperCase;
    std::vector<RichTextElement> elements;
    std::vector<Color> colors;
    std::vector<float> alphas;
    std::vector<float> sizes;
    // Depths rather than flags, so closing an inner bold tag leaves the text bold until the outer
    // one closes too.
    int bold = 0;
    int italic = 0;
    int underline = 0;
    int strike = 0;
};

}  // namespace

// Accepts a colour name in either case, or # with 3, 4, 6 or 8 hex digits; other lengths give
// nothing.
std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') {
        for (const auto& named : namedColors) {
            if (EqualsNoCase(value, named.name)) return named.color;
        }
        return std::nullopt;
    }
    const std::string_view digits = value.substr(1);
    for (char c : digits) {
        if (HexDigit(c) < 0) return std::nullopt;
    }
    // Alpha starts at 1 and is overwritten only by the 4 and 8 digit forms.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    if (digits.size() == 3 || digits.size() == 4) {
        // Multiplying by 17 doubles the digit: 8 becomes 136, the same as 88, and f becomes 255.
        for (std::size_t i = 0; i < digits.size(); ++i)
            channels[i] = static_cast<float>(HexDigit(digits[i]) * 17) / 255.0f;
    } else if (digits.size() == 6 || digits.size() == 8) {
        for (std::size_t i = 0; i < digits.size() / 2; ++i) {
            channels[i] =
                static_cast<float>(HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1])) / 255.0f;
        }
    } else {
        return std::nullopt;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<RichTextElement> RichText::Parse(std::string_view markup, const RichTextStyle& base,
                                             bool upperCase) {
    return Parser(base, upperCase).Run(markup);
}

std::string RichText::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Only the opening bracket can start a tag, so it alone is replaced; Parse turns the lt
        // tag back into that character.
        if (c == '<')
            escaped += "<lt>";
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace Velmora::Engine
