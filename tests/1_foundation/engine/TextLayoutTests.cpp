#include "TextFixture.h"

#include "1_foundation/engine/TextLayoutBuilder.h"

#include <cmath>

namespace Velmora::Engine {
namespace {

using TextLayoutTest = Testing::TextFixture;

float Width(std::string_view text, TextSettings settings = {}) {
    return TextEngine::Measure(text, settings).x;
}

TEST_F(TextLayoutTest, EachGlyphComesFromTheFirstFontThatHasIt) {
    const auto layout = TextEngine::Layout("A ё日本x\U000F0001", TextSettings{});
    ASSERT_EQ(layout.runs.size(), 5u);
    // Latin and Cyrillic from one font, each in a run of its own script (to be shaped by its rules).
    EXPECT_EQ(layout.runs[0].font, "Default");
    EXPECT_EQ(Text(layout.runs[0]), "A ");
    EXPECT_EQ(layout.runs[1].font, "Default");
    EXPECT_EQ(Text(layout.runs[1]), "ё");
    EXPECT_EQ(layout.runs[2].font, "MainJA");
    EXPECT_EQ(Text(layout.runs[2]), "日本");
    EXPECT_EQ(Text(layout.runs[3]), "x");
    // A private-use character no font has: a replacement box that still takes room.
    EXPECT_TRUE(layout.runs[4].missing);
    EXPECT_EQ(layout.runs[4].font, "");
    EXPECT_GT(layout.runs[4].glyphs[0].advance, 0.0f);
    // Pens move forward across runs; fallback glyphs stand on the line's baseline.
    for (std::size_t i = 1; i < layout.runs.size(); ++i) {
        EXPECT_GE(layout.runs[i].x, layout.runs[i - 1].x + layout.runs[i - 1].width - 1.0f);
        EXPECT_EQ(layout.runs[i].baseline, layout.runs[0].baseline);
    }
}

TEST_F(TextLayoutTest, MeasuresTextSpritesAndLines) {
    const TextSettings settings;
    const Vector2 one = TextEngine::Measure("Hello", settings);
    EXPECT_GT(one.x, 40.0f);
    EXPECT_GT(one.y, 20.0f);
    EXPECT_EQ(TextEngine::Measure("Hello<br>Hello", settings), (Vector2{one.x, 2.0f * one.y}));
    EXPECT_EQ(TextEngine::Measure("Hello\n", settings).y, 2.0f * one.y);
    EXPECT_EQ(Width("Hel<size=0%>   </size>lo"), one.x);        // zero-size text takes no room
    EXPECT_EQ(Width("<color=#00000000>Hello</color>"), one.x);  // invisible text does
    EXPECT_EQ(Width("Hello   "), one.x);                        // trailing blanks do not count
    EXPECT_EQ(TextEngine::Measure("", settings).x, 0.0f);

    // A sprite reserves an em-square and is reported for the renderer.
    const auto layout = TextEngine::Layout("ab<sprite name=\"Controls_Validate\">cd", settings);
    ASSERT_EQ(layout.sprites.size(), 1u);
    const auto& sprite = layout.sprites[0];
    EXPECT_EQ(sprite.name, "Controls_Validate");
    EXPECT_EQ(sprite.size, 24.0f);
    EXPECT_NEAR(layout.size.x, Width("abcd") + 24.0f, 1.0f);
    EXPECT_NEAR(sprite.x, Width("ab"), 1.0f);
    EXPECT_GE(sprite.y, 0.0f);
    EXPECT_LE(sprite.y + sprite.size, layout.size.y);

    TextSettings spaced;
    spaced.lineSpacing = 1.5f;
    EXPECT_EQ(TextEngine::Measure("Hello", spaced).y, 1.5f * one.y);
    TextSettings big;
    big.size = 48.0f;
    EXPECT_NEAR(TextEngine::Measure("Hello", big).x, 2.0f * one.x, 4.0f);
}

TEST_F(TextLayoutTest, WrapsAtWordsAndAnywhereInCjk) {
    TextSettings settings;
    settings.width = 120.0f;
    const auto words = TextEngine::Layout("the quick brown fox jumps", settings);
    ASSERT_GE(words.lines.size(), 2u);
    std::string rejoined;
    for (std::size_t l = 0; l < words.lines.size(); ++l) {
        EXPECT_LE(words.lines[l].width, 120.0f);
        const std::string line = LineText(words, static_cast<int>(l));
        EXPECT_NE(line.front(), ' ');  // blanks stay at the end of the line they break
        rejoined += line;
    }
    EXPECT_EQ(rejoined, "the quick brown fox jumps");
    EXPECT_EQ(LineText(words, 0), "the quick ");

    // A word longer than the box breaks where it must.
    const auto word = TextEngine::Layout("Incomprehensibilities", settings);
    EXPECT_GE(word.lines.size(), 2u);
    for (const auto& line : word.lines) EXPECT_LE(line.width, 120.0f);

    // Japanese has no blanks: it breaks between any two characters.
    const auto cjk = TextEngine::Layout("日本語の文章はどこでも折り返せる", settings);
    EXPECT_GE(cjk.lines.size(), 3u);
    for (std::size_t l = 0; l + 1 < cjk.lines.size(); ++l) EXPECT_GT(cjk.lines[l].width, 120.0f - 25.0f);

    settings.wrap = false;
    EXPECT_EQ(TextEngine::Layout("the quick brown fox jumps", settings).lines.size(), 1u);
}

// Chinese and Japanese break between any two characters, but a line never starts with a mark
// that closes a phrase (、。」）！, the prolonged-sound mark, a small kana) nor ends with one that
// opens it (「（): the character before moves down with it. A run with no break at all still
// breaks where it must.
TEST_F(TextLayoutTest, CjkLinesNeverStartWithAClosingMarkNorEndWithAnOpeningOne) {
    const float em = Width("あ");
    ASSERT_GT(em, 10.0f);
    ASSERT_NEAR(Width("あ。「ー"), 4.0f * em, 0.5f);  // every character here is one em wide
    const struct {
        const char* text;
        int ems;  // the box width
        const char* lines;
    } cases[] = {
        {"あいうえお", 3, "あいう|えお"},
        {"漢字漢字。漢字", 4, "漢字漢|字。漢字"},
        {"あいう、えお", 3, "あい|う、え|お"},
        {"総員、戦闘配置！", 7, "総員、戦闘配|置！"},
        {"あいう「えお」", 4, "あいう|「えお」"},
        {"これは（試験）です", 3, "これは|（試|験）で|す"},
        {"スクラップ", 3, "スク|ラップ"},
        {"我们的舰队，正在前进。", 4, "我们的舰|队，正在|前进。"},
        {"「」「」", 2, "「」|「」"},
        {"ーーーー", 2, "ーー|ーー"},
    };
    for (const auto& c : cases) {
        TextSettings settings;
        settings.width = static_cast<float>(c.ems) * em + 0.5f;
        const auto layout = TextEngine::Layout(c.text, settings);
        std::string lines;
        for (std::size_t l = 0; l < layout.lines.size(); ++l)
            lines += (l > 0 ? "|" : "") + LineText(layout, static_cast<int>(l));
        EXPECT_EQ(lines, c.lines) << c.text << " in " << c.ems << " ems";
    }
}

TEST_F(TextLayoutTest, AlignsInTheNinePlacesOfTheBox) {
    const Vector2 text = TextEngine::Measure("Hi", TextSettings{});
    const float right = 200.0f - text.x;
    const float bottom = 100.0f - text.y;
    const struct {
        TextAlignment alignment;
        float x;
        float y;
    } cases[] = {
        {TextAlignment::TopLeft, 0, 0},
        {TextAlignment::Top, std::floor(right / 2), 0},
        {TextAlignment::TopRight, right, 0},
        {TextAlignment::Left, 0, std::floor(bottom / 2)},
        {TextAlignment::Center, std::floor(right / 2), std::floor(bottom / 2)},
        {TextAlignment::Right, right, std::floor(bottom / 2)},
        {TextAlignment::BottomLeft, 0, bottom},
        {TextAlignment::Bottom, std::floor(right / 2), bottom},
        {TextAlignment::BottomRight, right, bottom},
    };
    for (const auto& c : cases) {
        TextSettings settings;
        settings.width = 200.0f;
        settings.height = 100.0f;
        settings.alignment = c.alignment;
        const auto layout = TextEngine::Layout("Hi", settings);
        EXPECT_EQ(layout.size, (Vector2{200.0f, 100.0f}));
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_EQ(layout.lines[0].x, c.x) << static_cast<int>(c.alignment);
        EXPECT_EQ(layout.lines[0].y, c.y) << static_cast<int>(c.alignment);
        EXPECT_EQ(layout.runs[0].x, c.x);
    }
    // Lines of a block align one by one.
    TextSettings centred;
    centred.width = 200.0f;
    centred.alignment = TextAlignment::Center;
    const auto block = TextEngine::Layout("Hi<br>Hello there", centred);
    EXPECT_EQ(block.lines[0].x, std::floor((200.0f - block.lines[0].width) / 2));
    EXPECT_EQ(block.lines[1].x, std::floor((200.0f - block.lines[1].width) / 2));
}

TEST_F(TextLayoutTest, OverflowModesCutWhatLeavesTheBox) {
    const std::string title = "A rather long title";
    TextSettings settings;
    settings.width = 100.0f;
    settings.wrap = false;

    settings.overflow = TextOverflow::Overflow;
    const auto overflowing = TextEngine::Layout(title, settings);
    EXPECT_FALSE(overflowing.truncated);
    EXPECT_EQ(LineText(overflowing, 0), title);
    EXPECT_EQ(overflowing.size.x, std::ceil(overflowing.lines[0].width));  // the image holds it all

    settings.overflow = TextOverflow::Truncate;
    const auto cut = TextEngine::Layout(title, settings);
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(cut.size.x, 100.0f);
    EXPECT_LE(cut.lines[0].width, 100.0f);
    EXPECT_EQ(title.rfind(LineText(cut, 0), 0), 0u);

    settings.overflow = TextOverflow::Ellipsis;
    const auto ellipsis = TextEngine::Layout(title, settings);
    EXPECT_TRUE(ellipsis.truncated);
    EXPECT_LE(ellipsis.lines[0].width, 100.0f);
    const std::string shown = LineText(ellipsis, 0);
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "…");
    EXPECT_EQ(title.rfind(shown.substr(0, shown.size() - 3), 0), 0u);
    EXPECT_NE(shown[shown.size() - 4], ' ');  // no blank before the ellipsis

    // Text that fits is left alone in every mode.
    EXPECT_FALSE(TextEngine::Layout("Short", settings).truncated);
    EXPECT_EQ(LineText(TextEngine::Layout("Short", settings), 0), "Short");

    // In height: the lines that fit stay, and the last of them ends in an ellipsis.
    const float lineHeight = TextEngine::Measure("A", TextSettings{}).y;
    TextSettings box;
    box.width = 100.0f;
    box.height = 2.5f * lineHeight;
    box.overflow = TextOverflow::Ellipsis;
    const auto tall = TextEngine::Layout("one two three four five six seven eight", box);
    EXPECT_TRUE(tall.truncated);
    ASSERT_EQ(tall.lines.size(), 2u);
    EXPECT_EQ(tall.size.y, box.height);
    const std::string last = LineText(tall, 1);
    EXPECT_EQ(last.substr(last.size() - 3), "…");
    box.overflow = TextOverflow::Truncate;
    EXPECT_EQ(TextEngine::Layout("one two three four five six seven eight", box).lines.size(), 2u);
    box.overflow = TextOverflow::Overflow;
    const auto all = TextEngine::Layout("one two three four five six seven eight", box);
    EXPECT_GT(all.lines.size(), 2u);
    EXPECT_GT(all.size.y, box.height);
}

TEST_F(TextLayoutTest, AutoSizingTakesTheLargestSizeThatFitsTheBox) {
    TextSettings settings;
    settings.autoSize = true;
    settings.autoSizeMin = 10.0f;
    settings.autoSizeMax = 40.0f;
    settings.width = 120.0f;
    settings.height = 30.0f;
    settings.wrap = false;
    const std::string label = "Launch the fleet";
    const float picked = TextLayoutBuilder::FitSize(label, settings);
    EXPECT_GT(picked, 10.0f);
    EXPECT_LT(picked, 40.0f);
    EXPECT_EQ(picked, std::floor(picked));  // whole sizes between the bounds
    TextSettings plain = settings;
    plain.autoSize = false;
    plain.overflow = TextOverflow::Truncate;
    plain.size = picked;
    EXPECT_FALSE(TextEngine::Layout(label, plain).truncated);
    plain.size = picked + 1.0f;
    EXPECT_TRUE(TextEngine::Layout(label, plain).truncated);  // the next size up is cut
    // The layout is made at that size, whatever `size` says.
    settings.size = 90.0f;
    plain.size = picked;
    EXPECT_EQ(TextEngine::Layout(label, settings).lines[0].width,
              TextEngine::Layout(label, plain).lines[0].width);

    TextSettings roomy = settings;
    roomy.height = 100.0f;
    EXPECT_EQ(TextLayoutBuilder::FitSize("Go", roomy), 40.0f);  // short text: the maximum
    EXPECT_EQ(TextLayoutBuilder::FitSize(std::string(200, 'W'), settings),
              10.0f);  // nothing fits: the minimum
    TextSettings unbounded;
    unbounded.autoSize = true;
    EXPECT_EQ(TextLayoutBuilder::FitSize(label, unbounded), unbounded.autoSizeMax);
}

TEST_F(TextLayoutTest, UpperCasingChangesTheTextButNotTheTags) {
    TextSettings settings;
    settings.upperCase = true;
    const auto layout =
        TextEngine::Layout("<color=#FF0000>straße</color> <sprite name=\"Icon_a\"> ёлка", settings);
    ASSERT_EQ(layout.sprites.size(), 1u);
    EXPECT_EQ(layout.sprites[0].name, "Icon_a");
    EXPECT_EQ(Text(layout.runs[0]), "STRASSE");
    EXPECT_EQ(layout.runs[0].color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(LineText(layout, 0), "STRASSE  ЁЛКА");
}

}  // namespace
}  // namespace Velmora::Engine
