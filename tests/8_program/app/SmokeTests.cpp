/*
 * Runs the velmora game from its command line and judges each run by its exit code, its output
 * streams and the files it leaves. Every test goes through Run, which passes its arguments on as
 * given, so a test that wants the saves in its own folder has to name --data-dir itself. Accepted
 * command lines must exit with 0 and refused ones with 2. The picture test also holds the last
 * frame against a stored reference, or replaces that reference when references are being updated.
 */
#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/ScreenshotCompare.h"

#include "1_foundation/engine/InputScript.h"
#include "1_foundation/engine/PngFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Each test runs the game in a folder of its own, with its saves kept there.
class SmokeTest : public ScriptedPlayTest {
protected:
    SmokeTest() : ScriptedPlayTest("velmora-smoke-") {}

    // The arguments as given: these tests are about the command line itself.
    RunResult Run(std::vector<std::string> args, double stopAfterSeconds = -1.0) {
        // The default of -1.0 serves runs that end by themselves, through --frames, --help or a
        // refusal; the runs without a frame count pass 1.0 instead.
        return RunWithArgs(std::move(args), stopAfterSeconds);
    }

    static std::filesystem::path TestData(const std::string& name) { return TestDataPath(name); }
};

TEST_F(SmokeTest, HelpPrintsTheUsage) {
    const RunResult run = Run({"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("usage: velmora"));
    EXPECT_THAT(run.out, HasSubstr("--screenshot FILE"));
    EXPECT_THAT(run.err, IsEmpty());
}

TEST_F(SmokeTest, AHeadlessRunOfSomeFramesEndsCleanly) {
    const RunResult run = Run({"--headless", "--frames", "30", "--data-dir", data.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // An empty error stream is required besides exit code 0, so even a harmless warning fails this
    // test.
    EXPECT_THAT(run.err, IsEmpty());
    EXPECT_TRUE(std::filesystem::is_directory(data));
}

TEST_F(SmokeTest, AHeadlessRunWithoutAFrameCountGoesOnUntilStopped) {
    const RunResult run = Run({"--headless", "--data-dir", data.string()}, 1.0);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, IsEmpty());
}

TEST_F(SmokeTest, WithoutADisplayTheGameSaysSoAndRunsHeadless) {
    // Neither --headless nor --frames is given: the run has to find out for itself that there is
    // no display, and the time limit ends it.
    const RunResult run = Run({"--data-dir", data.string()}, 1.0);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("running headless instead"));
}

TEST_F(SmokeTest, AScreenshotRunWritesTheTitleAsItsReferenceShowsIt) {
    const std::filesystem::path shot = folder / "title.png";
    const RunResult run =
        Run({"--headless", "--frames", "30", "--screenshot", shot.string(), "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("wrote the last frame to " + shot.string()));
    std::string error;
    const auto image = Engine::PngFile::Read(shot, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 1280);
    EXPECT_EQ(image->height, 720);
    // The first screen (the consent question of a first launch): its letters are light on the dark
    // background.
    int light = 0;
    // Four bytes make a pixel, and the fourth is left out of the test. The bounds are strict: 201,
    // 201, 201 counts as light, 200, 201, 201 does not.
    for (std::size_t i = 0; i < image->rgba.size(); i += 4) {
        if (image->rgba[i] > 200 && image->rgba[i + 1] > 200 && image->rgba[i + 2] > 200) ++light;
    }
    // 500 of the 921600 pixels is about 0.05 percent, enough to tell a frame with text from a
    // blank dark one.
    EXPECT_GT(light, 500);
    // The title at 1.5 times its size, drawn at that size: smooth letter edges, no dotted fringe.
    const std::filesystem::path reference = TestData("Title.png");
    // The skip leaves the test here, so a fresh reference is not compared with the very picture it
    // was copied from.
    if (Engine::Testing::UpdatingReferences()) {
        std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "wrote " << reference;
    }
    const auto expected = Engine::PngFile::Read(reference, error);
    ASSERT_TRUE(expected) << error;
    const Engine::Testing::ImageDifference d = Engine::Testing::Compare(*image, *expected, 8);
    const std::filesystem::path kept = Engine::Testing::ActualPictureOf("Title");
    // Copied under the same limits as the expectations below and ahead of them, so the path in the
    // failure message leads to this run's picture. A share of exactly 0.001 passes and copies
    // nothing.
    if (!d.sameSize || d.differingShare > 0.001)
        std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(d.sameSize);
    EXPECT_LE(d.differingShare, 0.001) << "the frame drawn is in " << kept;
}

TEST_F(SmokeTest, AReplayedSessionIsRecordedBack) {
    const std::filesystem::path recorded = folder / "recorded.json";
    const RunResult run = Run({"--headless", "--frames", "12", "--replay", TestData("Walk.json").string(),
                               "--record", recorded.string(), "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("wrote the session's input to " + recorded.string()));
    std::vector<std::string> errors;
    const auto script = Engine::InputScript::Load(recorded, errors);
    ASSERT_TRUE(script) << (errors.empty() ? "" : errors.front());
    // Only a loadable, non-empty recording is asked for; its entries are not matched against
    // Walk.json.
    EXPECT_FALSE(script->entries.empty());
}

TEST_F(SmokeTest, ArgumentsThatCannotWorkAreRefusedBeforeTheFirstFrame) {
    const std::filesystem::path file = folder / "a-file";
    // The temporary stream closes at the end of this statement, so the file is complete before any
    // run starts.
    std::ofstream(file) << "not a folder";
    // The parent folder is never created, which makes every path built from this one unwritable.
    const std::filesystem::path missing = folder / "missing" / "out";
    struct Case {
        std::vector<std::string> args;
        // Looked for as a part of the error output, so a case needs to give only the telling
        // words.
        std::string message;
    };
    const Case cases[] = {
        {{"--screenshot", (folder / "x.png").string(), "--frames", "0"},
         "--screenshot needs at least one frame"},
        {{"--screenshot", (missing.string() + ".png")},
         "the folder \"" + (folder / "missing").string() + "\" does not exist"},
        {{"--screenshot", folder.string()}, "is a folder, not a file"},
        {{"--headless", "--text-report", (folder / "texts.json").string()},
         "--text-report measures the screenshot"},
        {{"--screenshot", (folder / "x.png").string(), "--text-report", folder.string()},
         "is a folder, not a file"},
        {{"--headless", "--record", missing.string() + ".json"},
         "--record \"" + missing.string() + ".json\""},
        {{"--headless", "--data-dir", file.string()}, "--data-dir \"" + file.string() + "\" is not a folder"},
        {{"--headless", "--data-dir", (file / "saves").string()}, "cannot be made"},
        {{"--headless", "--content-dir", file.string()}, "is not a folder"},
        {{"--headless", "--replay", (folder / "none.json").string()}, "none.json"},
        {{"--frames", "many"}, "--frames needs a whole number"},
        {{"--fullscreen"}, "unknown argument \"--fullscreen\""},
    };
    for (const Case& c : cases) {
        // Names the failing case by its first two arguments; --fullscreen stands alone, hence the
        // size check.
        SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 1 ? c.args[1] : ""));
        std::vector<std::string> args = c.args;
        const RunResult run = Run(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.err, HasSubstr(c.message));
        EXPECT_THAT(run.out, IsEmpty());
    }
    // Nothing was written on the way out.
    EXPECT_FALSE(std::filesystem::exists(folder / "x.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace
}  // namespace Velmora::App::Testing
