#include "architecture/IncludeCheck.h"
#include "architecture/LayerTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velmora::Architecture {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string ReadFile(const std::filesystem::path& _path) {
    std::ifstream in(_path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

LayerTable ProjectTable(std::vector<std::string>& _problems) {
    return LayerTable::Parse(ReadFile(std::filesystem::path(VELMORA_SOURCE_DIR) / "src" / "Layers.txt"),
                             _problems);
}

TEST(LayeringTest, EveryIncludeOfTheGamePointsDownTheLayerTable) {
    std::vector<std::string> problems;
    const LayerTable table = ProjectTable(problems);
    EXPECT_THAT(problems, IsEmpty());
    EXPECT_THAT(IncludeCheck::Run(std::filesystem::path(VELMORA_SOURCE_DIR) / "src", table), IsEmpty());
}

// The table is no wider than the includes need: a folder it lets a line build on is one the
// line's files include, so an include added later that the line does not need is reported.
TEST(LayeringTest, EveryEdgeOfTheLayerTableIsUsedByAnInclude) {
    std::vector<std::string> problems;
    const LayerTable table = ProjectTable(problems);
    EXPECT_THAT(IncludeCheck::UnusedEdges(std::filesystem::path(VELMORA_SOURCE_DIR) / "src", table), IsEmpty());
}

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
    const LayerTable exact = LayerTable::Parse(
        "engine foundation -\ndefinitions foundation engine\nplayerstatus model definitions\n", problems);
    EXPECT_THAT(IncludeCheck::UnusedEdges(root, exact), IsEmpty());
}

TEST(LayeringTest, TheArchitecturePageShowsTheEnforcedTable) {
    std::vector<std::string> problems;
    const std::string expected = ProjectTable(problems).ToMarkdown();
    const std::string page = ReadFile(std::filesystem::path(VELMORA_SOURCE_DIR) / "docs" / "ARCHITECTURE.md");
    EXPECT_NE(page.find(expected), std::string::npos)
        << "docs/ARCHITECTURE.md must hold the layer table of src/Layers.txt as:\n"
        << expected;
}

TEST(LayeringTest, AnUpwardIncludeAndAFolderWithoutALineAreReported) {
    std::vector<std::string> problems;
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
    EXPECT_EQ(table.UnitOf("toolsets"), std::nullopt);
    EXPECT_EQ(table.UnitOf("fight"), std::nullopt);
    EXPECT_TRUE(table.MayUse("fight/view", "engine"));
    EXPECT_TRUE(table.MayUse("tools", "tools"));
    EXPECT_FALSE(table.MayUse("fight/model", "fight/view"));
    EXPECT_FALSE(table.MayUse("engine", "tools"));
}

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
        {"2_rules/b model -\n1_base/a foundation 2_rules/b\n", "1_base/a builds on 2_rules/b, a higher floor"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        LayerTable::Parse(c.text, problems);
        EXPECT_THAT(problems, ::testing::Contains(std::string(c.problem))) << c.text;
    }
}

}  // namespace
}  // namespace Velmora::Architecture
