/*
 * Runs one table of language texts through the parser, the ISO code lookup and the step to the
 * next language, then checks enum values outside the table and the list of supported languages.
 */
#include <gtest/gtest.h>

#include "1_foundation/tools/I18nConfiguration.h"
#include "1_foundation/tools/SupportedLanguagesExtensions.h"

namespace Velmora::Tools {
namespace {

TEST(I18nConfigurationTest, LanguagesByNameCodeAndOrder) {
    struct Case {
        std::string_view text;
        SupportedLanguages language;
        std::string_view isoCode;
        std::string_view next;
    };
    // Parsing ignores case. The next column follows the supported order and wraps from JA to EN; a
    // text that names no language also leads to EN, so cycling can start from a bad setting.
    const Case cases[] = {
        {"EN", SupportedLanguages::EN, "en-US", "FR"},
        {"fr", SupportedLanguages::FR, "fr-FR", "DE"},
        {"De", SupportedLanguages::DE, "de-DE", "RU"},
        {"ru", SupportedLanguages::RU, "ru-RU", "ZH"},
        {"zh", SupportedLanguages::ZH, "zh-CN", "ES"},
        {"es", SupportedLanguages::ES, "es-ES", "JA"},
        {"JA", SupportedLanguages::JA, "ja-JP", "EN"},
        {"unknown", SupportedLanguages::UNKNOWN, "UNKNOWN", "EN"},
        {"klingon", SupportedLanguages::UNKNOWN, "UNKNOWN", "EN"},
        {"", SupportedLanguages::UNKNOWN, "UNKNOWN", "EN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(I18nConfiguration::GetLanguageValueFromString(c.text), c.language);
        EXPECT_EQ(SupportedLanguagesExtensions::GetIsoCode(c.language), c.isoCode);
        EXPECT_EQ(I18nConfiguration::GetNextLang(c.text), c.next);
    }
    // Values that match no enumerator must take the same fallbacks as UNKNOWN, for the code and
    // for the next language.
    EXPECT_EQ(SupportedLanguagesExtensions::GetIsoCode(static_cast<SupportedLanguages>(8)), "UNKNOWN");
    EXPECT_EQ(I18nConfiguration::GetNextLang(static_cast<SupportedLanguages>(-1)), SupportedLanguages::EN);
    const auto list = I18nConfiguration::SupportedLanguagesList();
    ASSERT_EQ(list.size(), 7u);
    // The ends of the list are the ends of the cycle above.
    EXPECT_EQ(list.front(), SupportedLanguages::EN);
    EXPECT_EQ(list.back(), SupportedLanguages::JA);
}

}  // namespace
}  // namespace Velmora::Tools
