/*
 * Holds the project's own sources and pages to its layer table, and tries the checkers themselves
 * on small trees and tables with known faults. The project tests read src/Layers.txt through
 * ProjectTable and expect empty reports. The others parse a table written in the test or point a
 * checker at a folder of test data, and compare whole messages, so rewording a message or changing
 * a data file means changing the expectation here too.
 */
#include "architecture/DocCheck.h"
#include "architecture/IncludeCheck.h"
#include "architecture/LayerTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace Velmora::Architecture {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A file that cannot be opened gives an empty string, not an error; Parse makes a table without
// layers or problems from that.
std::string ReadFile(const std::filesystem::path& _path) {
    std::ifstream in(_path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Adds the faults of the table to the caller's list; it is up to each test to look at them.
LayerTable ProjectTable(std::vector<std::string>& _problems) {
    return LayerTable::Parse(ReadFile(std::filesystem::path(VELMORA_SOURCE_DIR) / "src" / "Layers.txt"),
                             _problems);
}

TEST(LayeringTest, EveryIncludeOfTheGamePointsDownTheLayerTable) {
    std::vector<std::string> problems;
    const LayerTable table = ProjectTable(problems);
    // Parse returns a table even when it finds faults, so its list is checked before the table is
    // used.
    EXPECT_THAT(problems, IsEmpty());
    EXPECT_THAT(IncludeCheck::Run(std::filesystem::path(VELMORA_SOURCE_DIR) / "src", table), IsEmpty());
}

// The table is no wider than the includes need: a folder it lets a line build on is one the
// line's files include, so an include added later that the line does not need is reported.
TEST(LayeringTest, EveryEdgeOfTheLayerTableIsUsedByAnInclude) {
    std::vector<std::string> problems;
    const LayerTable table = ProjectTable(problems);
    EXPECT_THAT(IncludeCheck::UnusedEdges(std::filesystem::path(VELMORA_SOURCE_DIR) / "src", table),
                IsEmpty());
}

// Only direct includes count for an edge: playerstatus reaches engine through definitions, yet its
// own line's use of engine is reported.
TEST(LayeringTest, AnEdgeNoIncludeUsesIsReported) {
    std::vector<std::string> problems;
    // playerstatus's files include definitions, never engine directly; definitions's include engine.
    const LayerTable table = LayerTable::Parse(
        "engine foundation -\n"
        "definitions foundation engine\n"
        "playerstatus model definitions engine\n",
        problems);
    ASSERT_THAT(problems, IsEmpty());
    const std::filesystem::path root = std::filesystem::path(VELMORA_TEST_DATA_DIR) / "upward" / "src";
    EXPECT_THAT(IncludeCheck::UnusedEdges(root, table),
                ElementsAre("playerstatus builds on engine, but no include of playerstatus uses engine"));
    // The same table without the extra edge gives an empty report, so the other edges are all used
    // by the data tree.
    const LayerTable exact = LayerTable::Parse(
        "engine foundation -\ndefinitions foundation engine\nplayerstatus model definitions\n", problems);
    EXPECT_THAT(IncludeCheck::UnusedEdges(root, exact), IsEmpty());
}

TEST(LayeringTest, TheArchitecturePageShowsTheEnforcedTable) {
    std::vector<std::string> problems;
    // The page is searched for the whole table as one string, so a row that is missing, moved or
    // spaced differently fails the test.
    const std::string expected = ProjectTable(problems).ToMarkdown();
    const std::string page = ReadFile(std::filesystem::path(VELMORA_SOURCE_DIR) / "docs" / "ARCHITECTURE.md");
    EXPECT_NE(page.find(expected), std::string::npos)
        << "docs/ARCHITECTURE.md must hold the layer table of src/Layers.txt as:\n"
        << expected;
}

TEST(LayeringTest, TheMapAndTheAreaPagesNameOnlyWhatExists) {
    const std::filesystem::path root(VELMORA_SOURCE_DIR);
    // An empty report would also come from a run that found no pages, so a page known to exist is
    // looked for first.
    EXPECT_THAT(DocCheck::Pages(root),
                ::testing::Contains(std::filesystem::path("docs") / "ARCHITECTURE.md"));
    EXPECT_THAT(DocCheck::Run(root), IsEmpty());
}

TEST(LayeringTest, APagesStalePathsAndNamesAreReportedWithTheirLine) {
    const std::filesystem::path root = std::filesystem::path(VELMORA_TEST_DATA_DIR) / "docs";
    const std::set<std::string> names = DocCheck::CodeNames({root / "src"});
    // Words of code and of string literals count as names. LayoutName stands in a string that also
    // holds slashes, and RawWord and AfterSlashes in a raw string with a quote inside; neither the
    // quote nor the slashes may end the reading early.
    EXPECT_TRUE(names.contains("Thing"));
    EXPECT_TRUE(names.contains("LayoutName"));
    EXPECT_TRUE(names.contains("RawWord"));
    EXPECT_TRUE(names.contains("AfterSlashes"));
    // The string holds the escape \n right before the word, so the n must not be glued to the
    // name.
    EXPECT_TRUE(names.contains("EscapedWord"));
    EXPECT_FALSE(names.contains("nEscapedWord"));
    // Words of line and block comments are left out; Ghost stands in a comment after a string that
    // itself contains slashes.
    EXPECT_FALSE(names.contains("OnlyInAComment"));
    EXPECT_FALSE(names.contains("BlockComment"));
    EXPECT_FALSE(names.contains("Ghost"));
    const std::set<std::string> files = DocCheck::SourceFileNames({root / "src"});
    EXPECT_THAT(files, ElementsAre("Thing.h"));

    // The expected line numbers count the newlines in this text, not its literals: the fourth line
    // is spread over two of them. The block between the fences is not read, so the made-up path
    // and name in it go unreported.
    const std::string page =
        "# A page\n"
        "src/area/Thing.h, src/area/, src/area/Thing and src/<area>/README.md stand; so does `src/area`.\n"
        "src/area/Gone.h and (tests/nowhere) do not; Thing.h does, Gone.cpp does not.\n"
        "`Area::Thing::Instance()`, `Thing`, `LayoutName`, `FindFirstActive<T>()` if it were code, "
        "`velmora`,\n"
        "`--flag`, `VALUE=1` and `On…` are fine; `OnlyInAComment` and `Area::Ghost` are not.\n"
        "```\n"
        "`NotRead` src/not/read\n"
        "```\n";
    // For a qualified name the part that is unknown is given in brackets: Area is found in the
    // code, Ghost is not.
    EXPECT_THAT(DocCheck::CheckPage(page, "page.md", root, names, files),
                ElementsAre("page.md:3: src/area/Gone.h names no file or folder of the project",
                            "page.md:3: tests/nowhere names no file or folder of the project",
                            "page.md:3: Gone.cpp is no file of src/, tests/ or bench/",
                            "page.md:4: `FindFirstActive<T>()` is named nowhere in src/",
                            "page.md:5: `OnlyInAComment` is named nowhere in src/",
                            "page.md:5: `Area::Ghost` is named nowhere in src/ (Ghost)"));
}

TEST(LayeringTest, ASingletonAHostSlotOrALookupTheMapDoesNotListIsReported) {
    const std::filesystem::path root = std::filesystem::path(VELMORA_TEST_DATA_DIR) / "statics" / "src";
    // The page text names Listed and Host, which leaves Single and Looked. Looked is looked up
    // twice in Use.cpp but reported once, and the Instance() in the engine folder is not reported
    // at all.
    EXPECT_THAT(
        DocCheck::UnlistedStatics(root, "The `Listed<T>::Instance()` and the `Host` slot.\n", "page.md"),
        ElementsAre(
            "src/area/Single.h: Single has a static Instance(), which page.md does not list",
            "src/area/Use.cpp: Looked has a lookup with FindFirstActive, which page.md does not list"));
    // Once the page names all four, nothing is left to report; a qualified name such as
    // Other::Looked counts for Looked.
    EXPECT_THAT(DocCheck::UnlistedStatics(root, "`Listed`, `Host`, `Single`, `Other::Looked`\n", "page.md"),
                IsEmpty());
}

TEST(LayeringTest, AnUpwardIncludeAndAFolderWithoutALineAreReported) {
    std::vector<std::string> problems;
    // The second line ends in a comment, which must not be read as more folders to build on.
    const LayerTable table = LayerTable::Parse(
        "engine foundation -\n"
        "definitions foundation engine  # the data\n"
        "playerstatus model definitions\n",
        problems);
    ASSERT_THAT(problems, IsEmpty());
    // Downward, same-folder, beside-the-file and subfolder includes pass; the library include is
    // not ours.
    EXPECT_THAT(
        IncludeCheck::Run(std::filesystem::path(VELMORA_TEST_DATA_DIR) / "upward" / "src", table),
        ElementsAre("src/definitions/Record.h includes src/playerstatus/Roster.h: definitions may not "
                    "use playerstatus",
                    "src/stray/Lost.h: its folder has no line in the layer table"));
}

// Checks unit lookup and permission on folders that share a parent.
TEST(LayeringTest, TheTableKnowsItsUnitsAndWhatEachMayUse) {
    std::vector<std::string> problems;
    const LayerTable table = LayerTable::Parse(
        "engine foundation -\ntools foundation engine\nfight/model model tools\nfight/view view "
        "fight/model\n",
        problems);
    ASSERT_THAT(problems, IsEmpty());
    EXPECT_EQ(table.UnitOf("fight/model"), "fight/model");
    EXPECT_EQ(table.UnitOf("fight/model/grid"), "fight/model");
    EXPECT_EQ(table.UnitOf("tools"), "tools");
    // A shared beginning is not enough: the next character has to be a slash.
    EXPECT_EQ(table.UnitOf("toolsets"), std::nullopt);
    // A parent of listed folders is no unit unless it has its own line.
    EXPECT_EQ(table.UnitOf("fight"), std::nullopt);
    // Allowed through three steps: fight/view to fight/model, to tools, to engine.
    EXPECT_TRUE(table.MayUse("fight/view", "engine"));
    EXPECT_TRUE(table.MayUse("tools", "tools"));
    EXPECT_FALSE(table.MayUse("fight/model", "fight/view"));
    EXPECT_FALSE(table.MayUse("engine", "tools"));
}

// Each row is the smallest table that shows its fault.
TEST(LayeringTest, AFaultyTableIsReported) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"a foundation b\nb foundation a\n", "a builds on itself through a cycle"},
        {"v view -\nm model v\n", "m (model) may not use v (view)"},
        {"v view -\nm model -\nf foundation m v\n", "f (foundation) may not use v (view)"},
        {"app program -\nv view app\n", "v (view) may not use app (program)"},
        {"a widget -\n", "line 1: unknown kind 'widget'"},
        {"a model ghost\n", "a builds on ghost, which has no line"},
        {"a model\n", "line 1: expected a folder, its kind and the folders it builds on (or -)"},
        {"a model -\na view -\n", "line 2: a is listed twice"},
        {"1_base/a foundation -\n2_rules/b model 1_base/a\nc model 2_rules/b\n", "c is on no floor"},
        {"1_base/a foundation -\n2_rules/b model 1_base/a\n1_base/c foundation 1_base/a\n",
         "1_base/c is listed after floor 2"},
        {"2_rules/b model -\n1_base/a foundation 2_rules/b\n",
         "1_base/a builds on 2_rules/b, a higher floor"},
    };
    for (const Case& c : cases) {
        // A fresh list for each row keeps one table's faults from satisfying another row.
        std::vector<std::string> problems;
        LayerTable::Parse(c.text, problems);
        // Contains rather than an exact list, since one table may have several faults: in the
        // first row b is on the cycle as well, and in the last row the folder is also listed out
        // of order.
        EXPECT_THAT(problems, ::testing::Contains(std::string(c.problem))) << c.text;
    }
}

}  // namespace
}  // namespace Velmora::Architecture
