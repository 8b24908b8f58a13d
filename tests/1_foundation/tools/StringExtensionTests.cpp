#include <gtest/gtest.h>

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Utf8.h"
#include "1_foundation/tools/ListTools.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/StringExtension.h"
#include "1_foundation/tools/ToString.h"
#include "1_foundation/tools/nString.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

TEST(StringExtension, RichTextWrappersAndRepeat) {
    EXPECT_EQ(StringExtension::EColorize("Hull", "#FF8000FF"), "<color=#FF8000FF>Hull</color>");
    // Channels are scaled to 0 to 255 and rounded: 0.5 gives 127.5, which becomes 128, or 80 in
    // hex.
    EXPECT_EQ(StringExtension::EColorize("Hull", Engine::Color{1.0f, 0.5f, 0.0f, 1.0f}),
              "<color=#FF8000FF>Hull</color>");
    // Channels outside 0 to 1 are clamped before the conversion: -0.5 becomes 00 and 2.0 becomes
    // FF. 0.2 gives 51, or 33 in hex.
    EXPECT_EQ(StringExtension::EColorize("x", Engine::Color{-0.5f, 2.0f, 0.2f, 0.0f}),
              "<color=#00FF3300>x</color>");
    EXPECT_EQ(StringExtension::EBoldify("Hull"), "<b>Hull</b>");
    EXPECT_EQ(StringExtension::ERepeat("ab", 3), "ababab");
    EXPECT_EQ(StringExtension::ERepeat("ab", 0), "");
    // A negative count is treated like 0.
    EXPECT_EQ(StringExtension::ERepeat("ab", -2), "");
}

TEST(StringExtension, Capitalize) {
    // Blanks are kept as they are, doubled or trailing, and an accented first letter is raised
    // too.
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

TEST(StringExtension, CountWordsDropsPunctuationAndCollapsesWhiteSpace) {
    // The count is that of the blanks left after cleaning, plus one, which is why an empty text
    // has one word. "one.\n\ttwo!  three" becomes "one two three", with 3 words and 13 characters.
    const struct {
        const char* text;
        int words;
        int characters;
    } cases[] = {
        {"hello ,  world", 2, 11},  // "hello world"
        {"", 1, 0},
        {" leading", 2, 8},  // " leading": the leading blank adds an empty word
        {"one.\n\ttwo!  three", 3, 13},
        {"déjà vu", 2, 7},
        {"...", 1, 0},
    };
    for (const auto& c : cases) {
        // Starts at -1, a count no text can have, so a call that leaves it unset fails.
        int characters = -1;
        EXPECT_EQ(StringExtension::ECountWords(c.text, characters), c.words) << c.text;
        EXPECT_EQ(characters, c.characters) << c.text;
    }
    EXPECT_EQ(StringExtension::ECountWords("a b c"), 3);
}

TEST(StringExtension, RandomTextTakesOneDrawPerCharacter) {
    SeededRandomizer randomizer(0);
    // Seed 0 draws 72, 81, 76, 55, 20 in [0, 100): over an alphabet of ten digits, 7, 8, 7, 5, 2.
    EXPECT_EQ(StringExtension::ERandom("0123456789", 5, &randomizer), "78752");
    EXPECT_EQ(randomizer.GenerationCount(), 5);

    // Characters, not bytes, are drawn from: "é" is one of two.
    SeededRandomizer first(7);
    SeededRandomizer second(7);
    const std::string text = StringExtension::ERandom("aé", 6, &first);
    // Equal seeds must give equal texts.
    EXPECT_EQ(text, StringExtension::ERandom("aé", 6, &second));
    const std::optional<std::u32string> characters = Engine::Utf8::Decode(text);
    ASSERT_TRUE(characters);
    EXPECT_EQ(characters->size(), 6u);
    for (char32_t c : *characters) EXPECT_TRUE(c == U'a' || c == U'é');

    EXPECT_EQ(Engine::Utf8::Length(StringExtension::ERandom("ab", 3)), 3u);  // a fresh seed

    // The echo is off while an assert is provoked on purpose, and is turned on again afterwards.
    Engine::PlatformLog::SetEcho(false);
    // Declared before the subscription, so the counter outlives the handler that refers to it.
    int asserts = 0;
    auto subscription = Engine::PlatformLog::OnMessage().Subscribe(
        [&](const Engine::LogMessage& m) { asserts += m.type == Engine::LogType::Assert ? 1 : 0; });
    EXPECT_EQ(StringExtension::ERandom("", 3, &first), "");
    Engine::PlatformLog::SetEcho(true);
    EXPECT_EQ(asserts, 1);
    // Still the six draws of the text above: an empty alphabet takes none.
    EXPECT_EQ(first.GenerationCount(), 6);
    EXPECT_EQ(StringExtension::ERandom("ab", 0, &first), "");
}

TEST(NString, MissingTextReadsNotAvailable) {
    // The cast gives the null pointer the type of a C string, so this is the case of a missing
    // text.
    const nString missing = static_cast<const char*>(nullptr);
    const nString none = std::optional<std::string>();
    const nString given = "Scrap";
    EXPECT_EQ(missing.Value, "N/A");
    EXPECT_EQ(none.Value, "N/A");
    const std::string& text = given;
    EXPECT_EQ(text, "Scrap");
    EXPECT_EQ(nString(std::string()).Value, "");  // an empty text is not a missing one
}

TEST(ToString, ServesAsTheItemTextOfReadableLists) {
    // The text after the mark is decimal: 1 * 16 is written as "#16".
    const ToString<int> hex = [](const int& value) { return "#" + std::to_string(value * 16); };
    const std::vector<int> values{1, 2};
    EXPECT_EQ(ListTools::ToString(values, false, ",", hex), "[#16, #32]");
}

}  // namespace
}  // namespace Velmora::Tools
