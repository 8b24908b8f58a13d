#pragma once

#include "1_foundation/tools/SupportedLanguages.h"

#include <optional>
#include <string_view>

namespace Velmora::Tools {

// Texts of the game's languages: the key a language pack is named by ("FR") and the culture code
// ("fr-FR") that number formatting and platform services expect.
class SupportedLanguagesExtensions {
public:
    // "en-US", "fr-FR", "de-DE", "ru-RU", "zh-CN", "es-ES", "ja-JP"; "UNKNOWN" for anything else.
    static std::string_view GetIsoCode(SupportedLanguages language);
    // The value's name ("EN"); "UNKNOWN" for a value that is no language.
    static std::string_view GetKey(SupportedLanguages language);
    // The value whose name is `key`, ignoring case; nothing when it names none.
    static std::optional<SupportedLanguages> TryFromKey(std::string_view key);
};

}  // namespace Velmora::Tools
