#pragma once

#include "1_foundation/tools/SupportedLanguages.h"

#include <span>
#include <string>
#include <string_view>

namespace Velmora::Tools {

// The list of languages the game can be played in, and the step to the next one that the options
// menu's language button takes.
class I18nConfiguration {
public:
    // The language named `text`, ignoring case; UNKNOWN when it names none.
    static SupportedLanguages GetLanguageValueFromString(std::string_view text);
    // Every language but UNKNOWN, in value order: EN, FR, DE, RU, ZH, ES, JA.
    static std::span<const SupportedLanguages> SupportedLanguagesList();
    // The language after `language` in that list, JA wrapping to EN; EN for one not in the list.
    static SupportedLanguages GetNextLang(SupportedLanguages language);
    // The key of the language after the one `languageKey` names.
    static std::string GetNextLang(std::string_view languageKey);
};

}  // namespace Velmora::Tools
