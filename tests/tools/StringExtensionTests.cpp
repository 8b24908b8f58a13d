/*
 * Checks the text helpers against exact expected strings: colour and bold tags, repetition,
 * capitalising, word counting and the text shown for a missing value. The two table tests run
 * their rows through one loop and print the row's text on failure, so a new case needs only a new
 * row.
 */
#include <gtest/gtest.h>

#include "tools/StringExtension.h"
#include "tools/nString.h"

#include <optional>
#include <string>

namespace Velmora::Tools {
namespace {

TEST(StringExtension, RichTextWrappersAndRepeat) {
    EXPECT_EQ(StringExtension::EColorize("Hull", "#FF8000FF"), "<color=#FF8000FF>Hull</color>");
    // Channels scale to 0-255 and round: 0.5 gives 127.5, written as 80.
    EXPECT_EQ(StringExtension::EColorize("Hull", Engine::Color{1.0f, 0.5f, 0.0f, 1.0f}),
              "<color=#FF8000FF>Hull</color>");
    // Channels outside 0 to 1 are clamped: -0.5 gives 00 and 2.0 gives FF, while 0.2 gives 51,
    // which is 33 in hex.
    EXPECT_EQ(StringExtension::EColorize("x", Engine::Color{-0.5f, 2.0f, 0.2f, 0.0f}), "<color=#00FF3300>x</color>");
    EXPECT_EQ(StringExtension::EBoldify("Hull"), "<b>Hull</b>");
    EXPECT_EQ(StringExtension::ERepeat("ab", 3), "ababab");
    EXPECT_EQ(StringExtension::ERepeat("ab", 0), "");
    EXPECT_EQ(StringExtension::ERepeat("ab", -2), "");
}

TEST(StringExtension, Capitalize) {
    const struct {
        const char* text;
        bool firstLetterOnly;
        const char* expected;
    } cases[] = {
        {"hello big world", true, "Hello big world"},
        {"hello big world", false, "Hello Big World"},
        {"two  blanks ", false, "Two  Blanks "},
        {"élan vital", false, "Élan Vital"},
        {"", false, ""},
        {"", true, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtension::ECapitalize(c.text, c.firstLetterOnly), c.expected) << c.text;
    }
}

// Characters are counted after the clean-up and by letter, not by byte: "déjà vu" is 7, though its
// UTF-8 form takes 9 bytes.
TEST(StringExtension, CountWordsDropsPunctuationAndCollapsesWhiteSpace) {
    const struct {
        const char* text;
        int words;
        int characters;
    } cases[] = {
        {"hello ,  world", 2, 11},   // "hello world"
        {"", 1, 0},
        {" leading", 2, 8},          // " leading": the leading blank adds an empty word
        {"one.\n\ttwo!  three", 3, 13},
        {"déjà vu", 2, 7},
        {"...", 1, 0},
    };
    for (const auto& c : cases) {
        // Starts at a count no row expects, so a call that leaves it unwritten fails.
        int characters = -1;
        EXPECT_EQ(StringExtension::ECountWords(c.text, characters), c.words) << c.text;
        EXPECT_EQ(characters, c.characters) << c.text;
    }
    EXPECT_EQ(StringExtension::ECountWords("a b c"), 3);
}

TEST(NString, MissingTextReadsNotAvailable) {
    const nString missing = static_cast<const char*>(nullptr);
    const nString none = std::optional<std::string>();
    const nString given = "Scrap";
    EXPECT_EQ(missing.Value, "N/A");
    EXPECT_EQ(none.Value, "N/A");
    const std::string& text = given;
    EXPECT_EQ(text, "Scrap");
    EXPECT_EQ(nString(std::string()).Value, "");  // an empty text is not a missing one
}

}  // namespace
}  // namespace Velmora::Tools
