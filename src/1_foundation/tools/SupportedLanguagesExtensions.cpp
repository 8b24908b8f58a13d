/*
 * Translates between language values, their keys and their culture codes through one constant
 * table. GetIsoCode and GetKey search it by value with Find, and TryFromKey searches it by key.
 * The returned views point at string literals, so they stay valid for the whole run.
 */
#include "1_foundation/tools/SupportedLanguagesExtensions.h"

#include <array>
#include <utility>

namespace Velmora::Tools {

namespace {

struct LanguageText {
    SupportedLanguages language;
    std::string_view key;
    std::string_view isoCode;
};

// The size must follow the rows: too many rows do not compile, and too few leave zero-filled
// entries.
constexpr std::array<LanguageText, 8> languageTexts{{
    {SupportedLanguages::UNKNOWN, "UNKNOWN", "UNKNOWN"},
    {SupportedLanguages::EN, "EN", "en-US"},
    {SupportedLanguages::FR, "FR", "fr-FR"},
    {SupportedLanguages::DE, "DE", "de-DE"},
    {SupportedLanguages::RU, "RU", "ru-RU"},
    {SupportedLanguages::ZH, "ZH", "zh-CN"},
    {SupportedLanguages::ES, "ES", "es-ES"},
    {SupportedLanguages::JA, "JA", "ja-JP"},
}};

// Gives null for a number cast to the enumeration without a row, such as 9; both callers turn that
// into "UNKNOWN".
const LanguageText* Find(SupportedLanguages language) {
    for (const auto& entry : languageTexts) {
        if (entry.language == language) return &entry;
    }
    return nullptr;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Changes only a to z, so "fr" matches "FR" under any locale and other bytes must be
        // identical.
        const auto fold = [](char c) {
            return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string_view SupportedLanguagesExtensions::GetIsoCode(SupportedLanguages language) {
    const LanguageText* entry = Find(language);
    return entry != nullptr ? entry->isoCode : std::string_view("UNKNOWN");
}

std::string_view SupportedLanguagesExtensions::GetKey(SupportedLanguages language) {
    const LanguageText* entry = Find(language);
    return entry != nullptr ? entry->key : std::string_view("UNKNOWN");
}

// "UNKNOWN" is itself a key and yields that value, while a culture code such as "fr-FR" yields
// nothing.
std::optional<SupportedLanguages> SupportedLanguagesExtensions::TryFromKey(std::string_view key) {
    for (const auto& entry : languageTexts) {
        if (EqualsIgnoringAsciiCase(entry.key, key)) return entry.language;
    }
    return std::nullopt;
}

}  // namespace Velmora::Tools
