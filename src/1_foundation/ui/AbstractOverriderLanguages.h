/*
 * Turns lists of languages into text keys and tests the current language against them, so that an
 * overrider can decide whether its offset applies.
 */
#pragma once

#include "1_foundation/tools/i18n.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Velmora::UI {

// The language helpers of the overriders (kept apart so the class reads on its own).
template <typename T>
std::vector<std::string> AbstractOverrider<T>::DeserializeLanguageKeys(
    const std::vector<Tools::SupportedLanguages>& languages) {
    // Indexed by the enum's numeric value, so the order here must follow the enum: value 4 gives
    // "RU", and a value past 7 falls back to "UNKNOWN".
    static constexpr std::array<std::string_view, 8> names = {"UNKNOWN", "EN", "FR", "DE",
                                                              "RU",      "ZH", "ES", "JA"};
    std::vector<std::string> keys;
    keys.reserve(languages.size());
    for (Tools::SupportedLanguages language : languages) {
        const auto index = static_cast<std::size_t>(language);
        keys.emplace_back(index < names.size() ? names[index] : "UNKNOWN");
    }
    return keys;
}

template <typename T>
bool AbstractOverrider<T>::ContainsCurrentLanguage(const std::vector<std::string>& keys) {
    std::string current = Tools::Internationalization::i18n::Instance().LanguageKey();
    if (current.empty()) current = "EN";
    return std::find(keys.begin(), keys.end(), current) != keys.end();
}

}  // namespace Velmora::UI
