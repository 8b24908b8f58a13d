/*
 * Follows fonts from the parsed table, through fallback chains and style faces, to the text that
 * is laid out with them. The first tests call FontTable directly and inspect the error list it
 * fills; the fixture tests go through the static FontLibrary and TextEngine and read the captured
 * log messages. Log lines that a test provokes on purpose are registered with the capture before
 * the call that causes them. A fault is reported while the usable rest stays in force, so text
 * still gets a layout from a fallback, from the default font or as boxes.
 */
#include "TextFixture.h"

#include "1_foundation/engine/FontLibrary.h"
#include "1_foundation/engine/FontTable.h"

#include <algorithm>

namespace Velmora::Engine {
namespace {

using Testing::TextFixture;

// Keeps the order of the chain, so comparing the names also checks which font is tried first.
std::vector<std::string> Names(const std::vector<const FontAsset*>& chain) {
    std::vector<std::string> names;
    for (const auto* asset : chain) names.push_back(asset->name);
    return names;
}

// True when at least one message contains the part, wherever it stands in the list; tests that
// need an exact set also check the count.
bool Has(const std::vector<std::string>& errors, const std::string& part) {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

TEST(FontTable, ReportsMalformedTables) {
    std::vector<std::string> errors;
    EXPECT_FALSE(FontTable::Parse("{ \"fonts\": [ ", "fonts/Fonts.json", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("fonts/Fonts.json:1:", 0), 0u) << errors[0];

    errors.clear();
    // This is valid JSON under the wrong key, so it passes the parser and fails on the missing
    // array.
    EXPECT_FALSE(FontTable::Parse("{ \"font\": [] }", "Fonts.json", errors));
    EXPECT_TRUE(Has(errors, "needs a \"fonts\" array"));
}

TEST(FontTable, ReportsFaultyEntriesAndKeepsTheSoundOnes) {
    std::vector<std::string> errors;
    // Messages number the entries from 1. Entry 1 keeps its place despite the unknown field and
    // loses only the fallback "Nowhere"; entries 2, 4, 5, 6 and 7 are dropped. Its fallback "JA"
    // is listed later, so fallback names can be checked only once the whole list is read.
    const auto table = FontTable::Parse(R"({ "fonts": [
        { "name": "Main", "file": "a.ttf", "fallbacks": [ "JA", "Nowhere" ], "colour": 1 },
        { "file": "b.ttf" },
        { "name": "JA", "file": "c.ttc", "index": 2 },
        { "name": "JA", "file": "d.ttf" },
        { "name": "NoFile" },
        { "name": "BadIndex", "file": "e.ttf", "index": -1 },
        7
    ] })",
                                        "Fonts.json", errors);
    ASSERT_TRUE(table);
    std::vector<std::string> kept;
    for (const auto& asset : table->Assets()) kept.push_back(asset.name);
    EXPECT_EQ(kept, (std::vector<std::string>{"Main", "JA"}));
    // Of the two entries named "JA" the earlier one stays, with its face index 2.
    EXPECT_EQ(table->Find("JA")->faceIndex, 2);
    EXPECT_EQ(table->Find("Main")->fallbacks, std::vector<std::string>{"JA"});

    EXPECT_TRUE(Has(errors, "font 1 (\"Main\"): unknown field \"colour\""));
    EXPECT_TRUE(Has(errors, "font 2: missing \"name\""));
    EXPECT_TRUE(Has(errors, "font 4 (\"JA\"): a font of this name is already listed"));
    EXPECT_TRUE(Has(errors, "font 5 (\"NoFile\"): missing \"file\""));
    EXPECT_TRUE(Has(errors, "font 6 (\"BadIndex\"): bad value for \"index\""));
    EXPECT_TRUE(Has(errors, "font 7 is not an object"));
    EXPECT_TRUE(Has(errors, "font \"Main\": fallback \"Nowhere\" names no font"));
    // One unknown field, five dropped entries and one dead fallback make seven; no fault may be
    // reported twice.
    EXPECT_EQ(errors.size(), 7u);
}

TEST(FontTable, ChainsFallbacksDepthFirstAndSurvivesLoops) {
    std::vector<std::string> errors;
    const auto table = FontTable::Parse(R"({ "fonts": [
        { "name": "A", "file": "a", "fallbacks": [ "B", "C" ] },
        { "name": "B", "file": "b", "fallbacks": [ "D", "A" ] },
        { "name": "C", "file": "c", "fallbacks": [ "D" ] },
        { "name": "D", "file": "d", "fallbacks": [ "B" ] }
    ] })",
                                        "Fonts.json", errors);
    ASSERT_TRUE(table);
    EXPECT_TRUE(errors.empty());
    // From A the walk enters B and then B's fallback D; D's B and B's A are already in the chain,
    // so C comes last. From D it goes to B, skips D, enters A, skips B and ends with C.
    EXPECT_EQ(Names(table->Chain("A")), (std::vector<std::string>{"A", "B", "D", "C"}));
    EXPECT_EQ(Names(table->Chain("D")), (std::vector<std::string>{"D", "B", "A", "C"}));
    EXPECT_TRUE(table->Chain("Z").empty());
}

TEST(FontTable, StyleFacesAreCheckedAndPickedForTheirStyle) {
    std::vector<std::string> errors;
    const auto table = FontTable::Parse(R"({ "fonts": [
        { "name": "Sans", "file": "s", "bold": "SansBold", "italic": "Nowhere" },
        { "name": "SansBold", "file": "sb", "italic": "SansBoldItalic" },
        { "name": "SansBoldItalic", "file": "sbi" },
        { "name": "Serif", "file": "r", "boldItalic": "SansBoldItalic" }
    ] })",
                                        "Fonts.json", errors);
    ASSERT_TRUE(table);
    // The missing italic face is reported, but the font itself stays usable, as the cases below
    // show.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Fonts.json: font \"Sans\": italic face \"Nowhere\" names no font"}));
    // `synthesised` is what Styled leaves in its style argument: the part of the requested style
    // that the chosen face does not supply and that has to be imitated.
    struct Case {
        const char* font;
        int style;
        const char* drawnWith;
        int synthesised;
    };
    // Bold italic for "Sans" has no direct entry, so it goes through "SansBold" to that font's
    // italic, "SansBoldItalic", and nothing is left to imitate. "Serif" names a bold italic face
    // but no bold one, so plain bold keeps "Serif" with Bold left over.
    const Case cases[] = {
        {"Sans", FontFace::Regular, "Sans", FontFace::Regular},
        {"Sans", FontFace::Bold, "SansBold", FontFace::Regular},
        {"Sans", FontFace::Italic, "Sans", FontFace::Italic},  // its italic names no font: slanted
        {"Sans", FontFace::Bold | FontFace::Italic, "SansBoldItalic",
         FontFace::Regular},  // through the bold's
        {"Serif", FontFace::Bold, "Serif", FontFace::Bold},
        {"Serif", FontFace::Bold | FontFace::Italic, "SansBoldItalic", FontFace::Regular},
    };
    for (const Case& c : cases) {
        // Styled changes the style it is given, so each case passes a copy and keeps the requested
        // value for the messages.
        int style = c.style;
        const FontAsset* asset = table->Styled(c.font, style);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->name, c.drawnWith) << c.font << " " << c.style;
        EXPECT_EQ(style, c.synthesised) << c.font << " " << c.style;
    }
    int style = FontFace::Bold;
    EXPECT_EQ(table->Styled("Nowhere", style), nullptr);
}

using FontLibraryTest = TextFixture;

TEST_F(FontLibraryTest, TheGameFontTableLoadsCleanly) {
    EXPECT_TRUE(FontLibrary::LoadTable());
    EXPECT_TRUE(messages.empty()) << messages.front();
    for (const char* font :
         {"Default", "Main", "MainBold", "MainItalic", "MainBoldItalic", "Dialog", "DialogBold",
          "DialogItalic", "DialogBoldItalic", "MainRU", "MainJA", "MainZH"}) {
        const FontStack& stack = FontLibrary::Stack(font, 24, FontFace::Regular);
        EXPECT_FALSE(stack.faces.empty()) << font;
        // A stack could be non-empty through its fallbacks alone, so the primary face must also
        // belong to the font that was asked for.
        EXPECT_EQ(FontLibrary::FaceFont(stack.primary), font);
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(FontLibraryTest, BoldAndItalicTextIsDrawnWithTheFacesTheTableNames) {
    TextSettings dialog;
    dialog.font = "Dialog";
    const auto layout = TextEngine::Layout("plain <b>bold</b> <i>italic</i> <b><i>both</i></b>", dialog);
    std::vector<std::string> fonts;
    for (const TextGlyphRun& run : layout.runs) {
        // The spaces between the tagged words form runs of their own; leaving them out gives one
        // font name per word.
        if (Text(run) != " ") fonts.push_back(run.font);
    }
    EXPECT_EQ(fonts, (std::vector<std::string>{"Dialog", "DialogBold", "DialogItalic", "DialogBoldItalic"}));
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(FontLibraryTest, FallbackFontsOpenOnlyWhenATextNeedsThem) {
    TextEngine::Render("VELMORA", TextSettings{});
    // Latin text is covered by the first font, so no other file is opened; the Japanese text below
    // then adds "MainJA" and no further fallback.
    EXPECT_EQ(FontLibrary::OpenFonts(), (std::vector<std::string>{"Default"}));
    TextEngine::Render("艦隊", TextSettings{});
    EXPECT_EQ(FontLibrary::OpenFonts(), (std::vector<std::string>{"Default", "MainJA"}));
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(FontLibraryTest, AMissingFontFileIsReportedOnceAndItsFallbackDraws) {
    logCapture.Expect("Font \"Default\": cannot open \"/no/such/Font.ttf\"");
    FontTable table;
    // The default font points to a file that does not exist, while its fallback can be opened, so
    // the text has to come from "Sans".
    table.Add({"Default", "/no/such/Font.ttf", 0, {"Sans"}});
    table.Add({"Sans", Testing::dejaVuSans, 0, {}});
    FontLibrary::SetTable(std::move(table));

    const auto layout = TextEngine::Layout("Hi", TextSettings{});
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_EQ(layout.runs[0].font, "Sans");
    EXPECT_GT(layout.size.x, 0.0f);
    TextEngine::Layout("Hi again", TextSettings{});  // another size would open the file again
    TextSettings bigger;
    bigger.size = 40.0f;
    TextEngine::Layout("Hi", bigger);
    // Three layouts in two sizes produce one message, so the failure is remembered for the font
    // and not for each size.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(Logged("Font \"Default\": cannot open \"/no/such/Font.ttf\""));
}

TEST_F(FontLibraryTest, AnUnknownFontIsDrawnWithTheDefaultOne) {
    TextSettings settings;
    settings.font = "Fancy";
    const auto layout = TextEngine::Layout("Hi", settings);
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_EQ(layout.runs[0].font, "Default");
    // The second layout with the same unknown name must not log again; the count below stays at
    // one.
    TextEngine::Layout("Hi", settings);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(Logged("Unknown font \"Fancy\""));
}

TEST_F(FontLibraryTest, ABrokenFontTableIsReportedAndTextBecomesBoxes) {
    logCapture.Expect("fonts/Broken.json:3:44: parse error");
    logCapture.Expect("Missing asset \"fonts/Absent\"");
    logCapture.Expect("Font table \"fonts/Absent\" cannot be read");
    ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
    EXPECT_FALSE(FontLibrary::LoadTable("fonts/Broken"));
    EXPECT_TRUE(Logged("fonts/Broken.json:3:"));

    // Without a usable table the run is marked missing but still has a width, and rendering gives
    // a non-empty result, so the text keeps its place on screen.
    const auto layout = TextEngine::Layout("Hi", TextSettings{});
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_TRUE(layout.runs[0].missing);
    EXPECT_GT(layout.size.x, 0.0f);
    EXPECT_FALSE(TextEngine::Render("Hi", TextSettings{}).Empty());

    EXPECT_FALSE(FontLibrary::LoadTable("fonts/Absent"));
    EXPECT_TRUE(Logged("Font table \"fonts/Absent\" cannot be read"));
}

TEST_F(FontLibraryTest, ChangedFallbacksTakeEffectAtOnce) {
    logCapture.Expect("fallback \"Ghost\" names no font");
    logCapture.Expect("unknown font \"Nobody\"");
    FontTable table;
    table.Add({"Default", Testing::dejaVuSans, 0, {}});
    table.Add({"JA", Testing::notoCjk, 0, {}});
    FontLibrary::SetTable(std::move(table));
    // The default font has no fallback yet and lacks this character, so the run is marked missing.
    EXPECT_TRUE(TextEngine::Layout("日", TextSettings{}).runs.at(0).missing);

    // The unknown name is reported and left out, and the call still succeeds with "JA". The same
    // text is then laid out again, so a result remembered from before the change would show up as
    // a failure.
    EXPECT_TRUE(FontLibrary::SetFallbacks("Default", {"Ghost", "JA"}));
    EXPECT_TRUE(Logged("fallback \"Ghost\" names no font"));
    EXPECT_EQ(FontLibrary::Fallbacks("Default"), std::vector<std::string>{"JA"});
    EXPECT_EQ(TextEngine::Layout("日", TextSettings{}).runs.at(0).font, "JA");
    // Here the font to be changed is itself unknown, so there is nothing to apply and the call
    // fails.
    EXPECT_FALSE(FontLibrary::SetFallbacks("Nobody", {}));
}

}  // namespace
}  // namespace Velmora::Engine
