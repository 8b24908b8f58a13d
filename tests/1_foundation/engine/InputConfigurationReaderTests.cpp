/*
 * Reads input configurations from a content folder and checks both the result and the list of
 * faults collected on the way. One test reads a deliberately faulty set of files; the other reads
 * the game's own configuration and then loads it into the mapper to switch its controller maps off
 * through a rule set. The content root and the mapper are static state, so the fixture resets both
 * after each test.
 */
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/InputConfigurationReader.h"
#include "1_foundation/engine/InputMapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmora::Engine {
namespace {

// Both parts must occur in the same message; a file named in one message and a fault described in
// another do not count.
bool HasError(const std::vector<std::string>& errors, std::string_view file, std::string_view text) {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
        return e.find(file) != std::string::npos && e.find(text) != std::string::npos;
    });
}

// Puts one message on each line, so that a failed check can print the complete list of faults.
std::string Joined(const std::vector<std::string>& errors) {
    std::string all;
    for (const std::string& e : errors) all += e + "\n";
    return all;
}

class InputConfigurationReaderTest : public ::testing::Test {
protected:
    // Runs even when a failed assertion has ended the test early, so the next test never starts
    // with this one's content root or players.
    void TearDown() override {
        ContentPaths::Reset();
        InputMapper::Reset();
    }
};

TEST_F(InputConfigurationReaderTest, ReportsFaultsWithFileAndPlaceAndKeepsTheRest) {
    // The root has to be set before reading, because "input/Broken" is resolved against it.
    ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
    std::vector<std::string> errors;
    // One call fills a single list with the faults of several files, so each check below names the
    // file it expects as well as the fault.
    const InputConfiguration config = InputConfigurationReader::Read("input/Broken", errors);
    const std::string all = Joined(errors);
    // Places count from zero, so actions[2] is the third entry of the list.
    EXPECT_TRUE(HasError(errors, "Broken.json", "actions[2]: a second action named \"Validate\"")) << all;
    EXPECT_TRUE(
        HasError(errors, "BadKeys.json", "bindings[1].element: no Keyboard element is named \"Retrun\""))
        << all;
    EXPECT_TRUE(HasError(errors, "BadKeys.json", "bindings[2].action: no action is named \"Cancel\"")) << all;
    EXPECT_TRUE(HasError(errors, "BadKeys.json", "bindings[3]: unknown key \"colour\"")) << all;
    // The same binding was already reported for an unknown key, so one fault in an entry does not
    // stop the checks on the rest of it.
    EXPECT_TRUE(HasError(errors, "BadKeys.json", "bindings[3].range: a button has no range")) << all;
    EXPECT_TRUE(HasError(errors, "Unparsable.json", ":5:")) << "a syntax error names its line\n" << all;
    EXPECT_TRUE(HasError(errors, "Missing.json", "cannot be read")) << all;
    EXPECT_TRUE(HasError(errors, "\"../outside\"", "not a resource path inside the content folder")) << all;
    EXPECT_TRUE(HasError(errors, "Broken.json", "players[0].ruleSets[0].enabled: should be true or false"))
        << all;
    EXPECT_TRUE(HasError(errors, "Broken.json", "players[0].ruleSets[0].rules[0].controllers[0]")) << all;

    // What could be read is there: two actions, one map with its two good bindings, the rule set.
    ASSERT_EQ(config.actions.size(), 2u);
    // The sizes are asserted, not merely expected, because the lines after them index into these
    // lists.
    ASSERT_EQ(config.players.size(), 1u);
    ASSERT_EQ(config.players[0].maps.size(), 1u);
    EXPECT_EQ(config.players[0].maps[0].bindings.size(), 2u);
    // The rule set stays, although its "enabled" value and a controller in its first rule were
    // reported above.
    ASSERT_EQ(config.players[0].ruleSets.size(), 1u);
    EXPECT_EQ(config.players[0].ruleSets[0].tag, "DisableAll");
}

TEST_F(InputConfigurationReaderTest, TheGamesConfigurationLoadsWithoutFaults) {
    ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    std::vector<std::string> errors;
    const InputConfiguration config = InputConfigurationReader::Read("input/InputConfiguration", errors);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    // The named actions, then the star map's own input (the M key and the pad's Y).
    ASSERT_EQ(config.actions.size(), 32u);
    EXPECT_EQ(config.actions.front().name, "None");
    // With 32 actions, index 30 is the last but one, right before the star map's own.
    EXPECT_EQ(config.actions[30].name, "DisplayDebugCommands");
    EXPECT_EQ(config.actions.back().name, "StarMap");
    ASSERT_FALSE(config.players.empty());
    EXPECT_EQ(config.players[0].id, 0);
    EXPECT_EQ(config.players[0].name, "Player0");
    EXPECT_EQ(config.players[0].maps.size(), 3u);

    // With "DisableAll" on, no map stays active.
    ASSERT_TRUE(InputMapper::Load());
    InputPlayer& player = *InputMapper::GetPlayer(0);
    ASSERT_NE(player.MapEnabler().Find("DisableAll"), nullptr);
    // The maps must start out enabled, or finding them all disabled further down would not show
    // that the rule set did it.
    EXPECT_TRUE(std::all_of(player.Maps().begin(), player.Maps().end(),
                            [](const ControllerMap& m) { return m.enabled; }));
    // The flag is set first and Apply is run after it; the result is then read from the maps
    // themselves.
    player.MapEnabler().Find("DisableAll")->enabled = true;
    player.MapEnabler().Apply();
    EXPECT_TRUE(std::none_of(player.Maps().begin(), player.Maps().end(),
                             [](const ControllerMap& m) { return m.enabled; }));
    ASSERT_EQ(config.deviceAxes.size(), 2u);
    EXPECT_EQ(config.deviceAxes[0].name, "Horizontal");
    EXPECT_EQ(config.deviceAxes[1].name, "Vertical");
}

}  // namespace
}  // namespace Velmora::Engine
