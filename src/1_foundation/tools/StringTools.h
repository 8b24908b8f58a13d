#pragma once

#include <charconv>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Velmora::Tools {

// One value of an enumeration with its text name, for StringTools::ToEnum.
template <typename E>
struct EnumName {
    std::string_view name;
    E value;
};

// Text parsing and normalising: enumeration names, lower-cased trimmed keys, accent removal.
// Texts are UTF-8; case mapping and white space follow the Unicode character database, never the
// system's locale.
class StringTools {
public:
    // The value named by the text, ignoring case, or given by its number ("2"); the enumeration's
    // zero value when the text is missing or names nothing.
    template <typename E>
    static E ToEnum(std::optional<std::string_view> text, std::span<const EnumName<E>> names);

    // Every character but the blank (U+0020) replaced by `replacement`.
    static std::string ExtReplaceAll(std::string_view text, std::string_view replacement);
    // Lower-cased, then trimmed of surrounding white space.
    static std::string ExtStandardize(std::string_view text);
    // Whether the pattern matches somewhere in the value. A malformed pattern is reported and
    // matches nothing.
    static bool Matches(std::string_view value, std::string_view pattern,
                        std::regex_constants::syntax_option_type options = std::regex_constants::ECMAScript);
    // Decomposed, stripped of non-spacing marks, recomposed: "café" becomes "cafe". Text that is
    // not valid UTF-8 comes back unchanged.
    static std::string RemoveDiacritics(std::string_view text);

private:
    // Compares two names code point by code point, each upper-cased.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

template <typename E>
E StringTools::ToEnum(std::optional<std::string_view> text, std::span<const EnumName<E>> names) {
    static_assert(std::is_enum_v<E>, "ToEnum parses enumerations");
    if (!text) return E{};
    std::string_view trimmed = *text;
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t')) trimmed.remove_prefix(1);
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) trimmed.remove_suffix(1);
    for (const EnumName<E>& entry : names) {
        if (EqualsIgnoreCase(entry.name, trimmed)) return entry.value;
    }
    using Underlying = std::underlying_type_t<E>;
    std::string_view number = trimmed;
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    Underlying value{};
    const std::from_chars_result parsed =
        std::from_chars(number.data(), number.data() + number.size(), value);
    if (!number.empty() && parsed.ec == std::errc() && parsed.ptr == number.data() + number.size()) {
        return static_cast<E>(value);
    }
    return E{};
}

}  // namespace Velmora::Tools
