/*
 * Covers the conversion of text to enum values, character replacement, standardizing, removal of
 * diacritics, regular expression matching, counting and the check of rich text. Most cases are
 * edge inputs, such as empty, missing, badly encoded or malformed text, and show that these come
 * back as a plain result. A bad pattern is also reported through the platform log, which the test
 * listens to.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/StringTools.h"
#include "1_foundation/tools/TextTools.h"

#include <array>
#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

// None is what unreadable text turns into, so it must be told apart from the real hulls.
enum class Hull { None = 0, Light = 1, Heavy = 2 };

constexpr std::array<EnumName<Hull>, 3> hullNames{{
    {"None", Hull::None},
    {"Light", Hull::Light},
    {"Heavy", Hull::Heavy},
}};

TEST(StringTools, ToEnumReadsNamesInAnyCaseAndNumbers) {
    // Surrounding blanks are ignored, and a number must fill the whole text: "2" is Heavy but "2x"
    // falls back to None.
    const struct {
        std::optional<std::string_view> text;
        Hull expected;
    } cases[] = {
        {"heavy", Hull::Heavy}, {"LIGHT", Hull::Light},     {"Heavy", Hull::Heavy},
        {"2", Hull::Heavy},     {" light ", Hull::Light},   {"medium", Hull::None},
        {"", Hull::None},       {std::nullopt, Hull::None}, {"2x", Hull::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringTools::ToEnum<Hull>(c.text, hullNames), c.expected) << c.text.value_or("(missing)");
    }
}

TEST(StringTools, ReplaceAllKeepsOnlyBlanks) {
    // A tab does not count as a blank, as the next case shows.
    EXPECT_EQ(StringTools::ExtReplaceAll("ab c", "*"), "** *");
    EXPECT_EQ(StringTools::ExtReplaceAll("é\tx", "_"), "___");  // one replacement per character
    EXPECT_EQ(StringTools::ExtReplaceAll("", "_"), "");
}

TEST(StringTools, StandardizeLowerCasesAndTrims) {
    EXPECT_EQ(StringTools::ExtStandardize("  Hello World\t\n"), "hello world");
    // Trimming includes the no-break space, and lower case reaches accented and Cyrillic letters.
    EXPECT_EQ(StringTools::ExtStandardize("\u00A0ÉCLAIR Ёж "), "éclair ёж");
    EXPECT_EQ(StringTools::ExtStandardize("   "), "");
}

TEST(StringTools, RemoveDiacriticsAndMatches) {
    EXPECT_EQ(StringTools::RemoveDiacritics("café Ångström"), "cafe Angstrom");
    EXPECT_EQ(StringTools::RemoveDiacritics("\xC3"), "\xC3");  // not UTF-8: unchanged

    // A match anywhere in the text is enough; the pattern need not cover all of it.
    EXPECT_TRUE(StringTools::Matches("sector-12", "[0-9]+"));
    EXPECT_FALSE(StringTools::Matches("SECTOR", "sector"));
    // Flags passed in take the place of the default, so the grammar is named along with icase.
    EXPECT_TRUE(StringTools::Matches("SECTOR", "sector",
                                     std::regex_constants::ECMAScript | std::regex_constants::icase));

    Engine::PlatformLog::SetEcho(false);
    std::vector<std::string> asserts;
    auto subscription = Engine::PlatformLog::OnMessage().Subscribe([&](const Engine::LogMessage& m) {
        if (m.type == Engine::LogType::Assert) asserts.push_back(m.text);
    });
    // A pattern that does not compile gives false and one assert, and no exception gets out.
    EXPECT_FALSE(StringTools::Matches("abc", "([a-"));
    EXPECT_EQ(asserts.size(), 1u);
    Engine::PlatformLog::SetEcho(true);
}

TEST(TextTools, CountsNonOverlappingOccurrences) {
    // The search goes on behind each match, so "aaaa" holds two and not three.
    EXPECT_EQ(TextTools::CountAllIterationsOf("aaaa", "aa"), 2);
    EXPECT_EQ(TextTools::CountAllIterationsOf("abcabc", "c"), 2);
    // An empty search text counts as 0, though it could be found at every position.
    EXPECT_EQ(TextTools::CountAllIterationsOf("abc", ""), 0);
    EXPECT_EQ(TextTools::CountAllIterationsOf("", "a"), 0);
}

TEST(TextTools, ValidatesRichText) {
    // A sprite tag stands alone, while other tags need their closing one. A stray ">", an empty
    // tag and a closing tag without its opening one are each refused.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"<color=#FF0000FF>hot</color>", true},
        {"<sprite name=\"scrap\">", true},
        {"Gain 5 <sprite=3> and <b>more</b>", true},
        {"plain", true},
        {"<b>unclosed", false},
        {"a > b", false},
        {"a <> b", false},
        {"<b>x</b></i>", false},
    };
    for (const auto& c : cases) EXPECT_EQ(TextTools::IsValidRichText(c.text), c.valid) << c.text;
}

}  // namespace
}  // namespace Velmora::Tools
