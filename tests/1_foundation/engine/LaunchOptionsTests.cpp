/*
 * Runs argument lists through the command-line parser and checks either the options that come back
 * or the exact reason for a refusal. A result without a value means refusal, and the reason then
 * stands in the string passed in by reference. Accepted input is covered by one long list and a
 * few short ones, the content check has a table of its own, and refusals are a table of arguments
 * and messages.
 */
#include "1_foundation/engine/LaunchOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
namespace {

// Takes a vector so that a test can write its arguments as a braced list. The views own no text;
// they point at string literals, which outlive the call.
std::optional<LaunchOptions> Parse(std::vector<std::string_view> args, std::string& error) {
    return LaunchOptions::Parse(args, error);
}

TEST(LaunchOptions, ReadsEveryOption) {
    std::string error;
    const auto options = Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/saves", "--content-dir",
                                "assets", "--screenshot", "shot.png", "--layout-report", "shot.layout.json",
                                "--replay", "in.json", "--record", "out.json"},
                               error);
    // Stops the test on a refusal, since the lines below read through the optional, and prints the
    // parser's reason.
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_FALSE(options->version);
    EXPECT_EQ(options->frames, 120);
    EXPECT_EQ(options->dataDir, "/tmp/saves");
    EXPECT_EQ(options->contentDir, "assets");
    EXPECT_EQ(options->screenshot, "shot.png");
    EXPECT_EQ(options->layoutReport, "shot.layout.json");
    EXPECT_EQ(options->replay, "in.json");
    EXPECT_EQ(options->record, "out.json");

    // Shots on the way come in the order of their frames, each with its text and layout reports
    // beside it.
    const auto shots =
        Parse({"--frames", "300", "--shot", "300:late.png", "--shot", "20:dir/early.png"}, error);
    ASSERT_TRUE(shots) << error;
    ASSERT_EQ(shots->shots.size(), 2u);
    EXPECT_EQ(shots->shots[0].frame, 20);
    EXPECT_EQ(shots->shots[0].file, "dir/early.png");
    // A shot on the very last frame is allowed: 300 with --frames 300 passes, while the refusals
    // below include 11 with --frames 10.
    EXPECT_EQ(shots->shots[1].frame, 300);
    // The reports keep the picture's folder and stem, and only the extension gives way: early.png
    // becomes early.texts.json and early.layout.json.
    EXPECT_EQ(LaunchOptions::TextReportOf(shots->shots[0].file), "dir/early.texts.json");
    EXPECT_EQ(LaunchOptions::LayoutReportOf(shots->shots[0].file), "dir/early.layout.json");

    const auto defaults = Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->headless);
    // A negative count means that no --frames was given. Zero could not say that, because it is a
    // count the option accepts.
    EXPECT_LT(defaults->frames, 0);
    EXPECT_TRUE(defaults->dataDir.empty());
    EXPECT_FALSE(defaults->help);
    const auto help = Parse({"--help"}, error);
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->help);
}

// The content check's folder is optional: the next argument unless that is an option.
TEST(LaunchOptions, ReadsTheContentCheckWithOrWithoutItsFolder) {
    struct Case {
        std::vector<std::string_view> args;
        std::filesystem::path folder;
        std::filesystem::path contentDir;
    };
    // An empty path stands for a folder that was not given. The folder after --check-content lands
    // in checkContentDir and leaves contentDir empty, while --content-dir fills only contentDir,
    // whichever of the two options comes first.
    const Case cases[] = {
        {{"--check-content"}, "", ""},
        {{"--check-content", "my-content"}, "my-content", ""},
        {{"--check-content", "--content-dir", "assets"}, "", "assets"},
        {{"--content-dir", "assets", "--check-content"}, "", "assets"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto options = Parse(c.args, error);
        ASSERT_TRUE(options) << error;
        EXPECT_TRUE(options->checkContent);
        EXPECT_EQ(options->checkContentDir, c.folder);
        EXPECT_EQ(options->contentDir, c.contentDir);
    }
    std::string error;
    // Without the option the flag stays off, so the true in the loop above comes from the
    // argument.
    EXPECT_FALSE(Parse({}, error)->checkContent);
}

TEST(LaunchOptions, RefusesBadArgumentsWithAReason) {
    // The whole message is compared, so a change to the parser's wording has to be made here as
    // well.
    struct Case {
        std::vector<std::string_view> args;
        std::string error;
    };
    // An empty value counts as a missing one, a number must be digits to its end (12x fails), and
    // one too large for the count is refused, not wrapped. After these come options that are fine
    // alone but not together. When --check-content stands beside a --layout-report without a
    // screenshot, the missing screenshot is the reason given.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown argument \"--fullscreen\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--replay"}, "--replay needs a value"},
        {{"--record", ""}, "--record needs a value"},
        {{"--layout-report"}, "--layout-report needs a value"},
        {{"--layout-report", "layout.json"},
         "--layout-report checks the screenshot's frame: it needs --screenshot"},
        {{"--check-content", "--layout-report", "layout.json"},
         "--layout-report checks the screenshot's frame: it needs --screenshot"},
        {{"--frames", "-1"}, "--frames needs a whole number of frames, 0 or more, not \"-1\""},
        {{"--frames", "12x"}, "--frames needs a whole number of frames, 0 or more, not \"12x\""},
        {{"--frames", "99999999999999999999"},
         "--frames needs a whole number of frames, 0 or more, not \"99999999999999999999\""},
        {{"--screenshot", "shot.png", "--frames", "0"},
         "--screenshot needs at least one frame to draw, not --frames 0"},
        {{"--frames", "10", "--shot", "0:a.png"},
         "--shot needs a frame from 1 and a file, as 120:shot.png, not \"0:a.png\""},
        {{"--frames", "10", "--shot", "a.png"},
         "--shot needs a frame from 1 and a file, as 120:shot.png, not \"a.png\""},
        {{"--frames", "10", "--shot", "5:"},
         "--shot needs a frame from 1 and a file, as 120:shot.png, not \"5:\""},
        {{"--frames", "10", "--shot", "11:a.png"}, "--shot needs --frames to reach its frame 11"},
        {{"--shot", "1:a.png"}, "--shot needs --frames to reach its frame 1"},
        {{"--check-content", ""}, "--check-content needs a folder, not an empty argument"},
        {{"--check-content", "--replay", "in.json"},
         "--check-content plays no game: it does not go with --replay"},
        {{"--headless", "--check-content", "content"},
         "--check-content plays no game: it does not go with --headless"},
        {{"--check-content", "a", "--content-dir", "b"},
         "--check-content names its folder once: give it as --check-content DIR or --content-dir DIR"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so that a reason left by an earlier one cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(Parse(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace Velmora::Engine
