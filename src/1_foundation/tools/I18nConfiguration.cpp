/*
 * Looks up languages by text and steps through a fixed list. The order of that array is the order
 * of the cycle, and the text form of GetNextLang converts to a value, steps, and converts back to
 * a key.
 */
#include "1_foundation/tools/I18nConfiguration.h"

#include "1_foundation/tools/SupportedLanguagesExtensions.h"

#include <array>

namespace Velmora::Tools {

namespace {

constexpr std::array<SupportedLanguages, 7> supportedLanguages{
    SupportedLanguages::EN, SupportedLanguages::FR, SupportedLanguages::DE, SupportedLanguages::RU,
    SupportedLanguages::ZH, SupportedLanguages::ES, SupportedLanguages::JA,
};

}  // namespace

SupportedLanguages I18nConfiguration::GetLanguageValueFromString(std::string_view text) {
    return SupportedLanguagesExtensions::TryFromKey(text).value_or(SupportedLanguages::UNKNOWN);
}

std::span<const SupportedLanguages> I18nConfiguration::SupportedLanguagesList() {
    return supportedLanguages;
}

SupportedLanguages I18nConfiguration::GetNextLang(SupportedLanguages language) {
    for (std::size_t i = 0; i < supportedLanguages.size(); ++i) {
        // The modulus closes the cycle: JA at index 6 gives 7 % 7 = 0, which is EN.
        if (supportedLanguages[i] == language) return supportedLanguages[(i + 1) % supportedLanguages.size()];
    }
    return SupportedLanguages::EN;
}

std::string I18nConfiguration::GetNextLang(std::string_view languageKey) {
    // An unrecognised key becomes UNKNOWN, which is not in the list, so the result is EN's key.
    return std::string(
        SupportedLanguagesExtensions::GetKey(GetNextLang(GetLanguageValueFromString(languageKey))));
}

}  // namespace Velmora::Tools
