#include "app/ExecutableRun.h"

#include "engine/ScreenshotCompare.h"

#include "engine/PngFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The game walked through its screens by scripted keys, in a folder of its own with its saves.
// FirstLaunch.json agrees to data processing at frame 70, starts a new run from the menu at 110,
// launches it from run customization at 300 and goes back to the menu from the command centre at
// 700; by frame 900 the menu is up again.
class GameFlowTest : public GameFolderTest {
protected:
    GameFlowTest() : GameFolderTest("velmora-flow-") {}

    RunResult Run(int frames, const std::string& script, const std::filesystem::path& shot = {}) {
        RunRequest request;
        request.args = {"--headless", "--frames", std::to_string(frames), "--data-dir", data.string()};
        if (!script.empty()) {
            request.args.push_back("--replay");
            request.args.push_back(TestData(script).string());
        }
        if (!shot.empty()) {
            request.args.push_back("--screenshot");
            request.args.push_back(shot.string());
        }
        request.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        return RunVelmora(request, folder);
    }

    static std::filesystem::path TestData(const std::string& name) {
        return std::filesystem::path(VELMORA_TEST_DATA_DIR) / name;
    }
    std::filesystem::path Profile() const { return data / "saves" / "save0" / "saved_data_unobfuscated"; }

    // The frame drawn matches the committed reference (VELMORA_UPDATE_SCREENSHOTS=1 writes it anew).
    static void ExpectLooksLike(const std::filesystem::path& shot, const std::string& referenceName) {
        std::string error;
        const auto image = Engine::PngFile::Read(shot, error);
        ASSERT_TRUE(image) << error;
        const std::filesystem::path reference = TestData(referenceName);
        if (Engine::Testing::UpdatingReferences()) {
            std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
            return;
        }
        const auto expected = Engine::PngFile::Read(reference, error);
        ASSERT_TRUE(expected) << error;
        const Engine::Testing::ImageDifference d = Engine::Testing::Compare(*image, *expected, 8);
        const std::filesystem::path kept =
            std::filesystem::temp_directory_path() / ("velmora-" + referenceName + "-actual.png");
        if (!d.sameSize || d.differingShare > 0.001)
            std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing);
        EXPECT_TRUE(d.sameSize);
        EXPECT_LE(d.differingShare, 0.001) << "the frame drawn is in " << kept;
    }

};

TEST_F(GameFlowTest, AFirstLaunchAsksForConsentThenWalksToARunAndBackAndTheNextLaunchAsksNothing) {
    // Until the player answers, the game waits on the question and goes nowhere.
    const std::filesystem::path question = folder / "question.png";
    RunResult run = Run(60, "", question);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(Profile()));
    ExpectLooksLike(question, "ConsentQuestion.png");

    run = Run(900, "FirstLaunch.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("StartNewRun"));
    EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
    EXPECT_THAT(run.err, Not(HasSubstr("could not be loaded")));
    EXPECT_THAT(ReadWhole(data / "config" / "settings.json"), HasSubstr("\"dataProcessingOn\": 1"));
    ASSERT_TRUE(std::filesystem::exists(Profile()));
    EXPECT_THAT(ReadWhole(Profile()), HasSubstr("\"PromotedSaveVersion\""));

    // The profile is read back and the consent remembered: the menu comes up with no question.
    const std::filesystem::path menu = folder / "menu.png";
    run = Run(60, "", menu);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("Error")));
    ExpectLooksLike(menu, "MenuCard.png");
}

TEST_F(GameFlowTest, TheLoadingScreenAndTheCardsOfScreensToComeLookAsDesigned) {
    struct Shot {
        int frame;
        std::string reference;
    };
    // Frame 150: the loading screen of a new run; 280: the run customization card.
    for (const Shot& shot : {Shot{150, "LoadingScreen.png"}, Shot{280, "RunCustomizationCard.png"}}) {
        SCOPED_TRACE(shot.reference);
        std::filesystem::remove_all(data);
        const std::filesystem::path file = folder / shot.reference;
        const RunResult run = Run(shot.frame, "FirstLaunch.json", file);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectLooksLike(file, shot.reference);
    }
}

TEST_F(GameFlowTest, ABrokenProfileIsReplacedByThePreviousOneOnTheConfirmPanel) {
    ASSERT_EQ(Run(900, "FirstLaunch.json").exitCode, 0);
    const std::filesystem::path previous = Profile().string() + "_previous";
    ASSERT_TRUE(std::filesystem::exists(previous));
    std::ofstream(Profile(), std::ios::trunc) << "{ not a profile";

    // The menu's load finds the broken profile and asks; Return takes the previous profile.
    const RunResult run = Run(400, "AnswerQuestion.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("LoadSaveStateError"));
    EXPECT_THAT(ReadWhole(Profile()), HasSubstr("\"PromotedSaveVersion\""));
    // The broken file went to a backup folder, not lost.
    bool backedUp = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (entry.path().string().find("backup_") != std::string::npos) backedUp = true;
    }
    EXPECT_TRUE(backedUp);
}

// The options screen opened from the menu with its key: at rest, in French once French is picked
// from its language list (the screen closes and is opened again), and with a frame limit and an
// aspect ratio picked from the video lists, which the store keeps once the screen is closed.
TEST_F(GameFlowTest, TheOptionsScreenLooksAsDesignedAtRestInFrenchAndWithItsVideoListsChanged) {
    struct Shot {
        std::string script;
        int frame;
        std::string reference;
    };
    for (const Shot& shot : {Shot{"OptionsScreen.json", 160, "OptionsScreen.png"},
                             Shot{"OptionsLanguage.json", 270, "OptionsScreenFR.png"},
                             Shot{"OptionsVideo.json", 230, "OptionsScreenVideo.png"}}) {
        SCOPED_TRACE(shot.reference);
        std::filesystem::remove_all(data);
        const std::filesystem::path file = folder / shot.reference;
        const RunResult run = Run(shot.frame, shot.script, file);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
        EXPECT_THAT(run.err, Not(HasSubstr("[Assert]")));
        ExpectLooksLike(file, shot.reference);
    }
    EXPECT_THAT(ReadWhole(data / "config" / "settings.json"), Not(HasSubstr("fps_limiter")));

    // Closing the screen keeps the choices, and Escape closed the screen, not the game: the menu
    // card is back on screen a second later.
    std::filesystem::remove_all(data);
    const std::filesystem::path closed = folder / "closed.png";
    const RunResult run = Run(300, "OptionsVideo.json", closed);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string settings = ReadWhole(data / "config" / "settings.json");
    EXPECT_THAT(settings, HasSubstr("\"fps_limiter\": 30"));
    EXPECT_THAT(settings, HasSubstr("\"screenAspectRatio\": \"21:9\""));
    ExpectLooksLike(closed, "MenuCard.png");
}

TEST_F(GameFlowTest, AMissingScreenEndsTheStartUpWithItsName) {
    // A content folder whose menu screen is missing.
    const std::filesystem::path content = folder / "content";
    std::filesystem::copy(VELMORA_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    std::filesystem::remove(content / "scenes" / "Menu.json");
    RunRequest request;
    request.args = {"--headless", "--frames", "300", "--data-dir", data.string(), "--content-dir", content.string(),
                    "--replay", TestData("FirstLaunch.json").string()};
    request.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    const RunResult run = RunVelmora(request, folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("velmora: the screen \"Menu\" could not be loaded"));
}

}  // namespace
}  // namespace Velmora::App::Testing
