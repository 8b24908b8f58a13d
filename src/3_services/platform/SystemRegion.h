#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Platform {

// The region the user set for the system, as a two-letter code: the territory of the locale
// (LC_ALL, then LC_MESSAGES, then LANG: "fr_FR.UTF-8" is "FR"). Process-wide; tests replace it.
class SystemRegion {
public:
    // Nothing when the locale names no territory.
    static std::optional<std::string> Code();
    // The territory of a POSIX locale name, as written.
    static std::optional<std::string> FromLocale(std::string_view locale);
    static void SetOverride(std::optional<std::string> code);
    static void Reset();
};

}  // namespace Velmora::Platform
