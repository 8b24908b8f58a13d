#include "8_program/app/ExecutableRun.h"
#include "8_program/app/LessonsEnded.h"
#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

using ::testing::IsEmpty;

// The lessons and the help recap in the executable. "AtNormalSun" past the story's opening with
// the star map's three lessons not read yet: Return continues the run (frame 200) and M opens the
// map (700), which offers them; its window has typed its first step by frame 1000. "WithRun"
// continued opens on the star map; F10 opens the game menu (800), whose help button opens the
// navigation recap.
class TutorialFlowTest : public ScriptedPlayTest {
protected:
    TutorialFlowTest() : ScriptedPlayTest("velmora-tutorial-") {}

    // "AtNormalSun" past the opening, its profile without the star map's lessons.
    void PrepareStarMapLessons() {
        CopyFixture("AtNormalSun");
        Engine::Json profile = ReadJson(Profile());
        profile["storyEventsData"]["storyEventsEnded"] = Engine::Json::array({"story-c1-beacon"});
        Engine::Json ended = Engine::Json::array();
        for (const Engine::Json& key : EveryOfferedLessonEnded()) {
            if (key.get<std::string>().rfind("navigation_", 0) != 0) ended.push_back(key);
        }
        profile["endedTutorialKeys"] = ended;
        std::ofstream(Profile(), std::ios::trunc) << profile.dump(2);
    }
    static ScriptWriter OpenTheStarMap() {
        ScriptWriter script;
        script.Key(200, "Return").Key(700, "M");
        return script;
    }
    std::vector<std::string> EndedLessons() const {
        const Engine::Json profile = ReadJson(Profile());
        std::vector<std::string> ended;
        for (const Engine::Json& key : profile["endedTutorialKeys"]) ended.push_back(key.get<std::string>());
        return ended;
    }
    static bool Lists(const std::vector<std::string>& _list, const std::string& _key) {
        return std::find(_list.begin(), _list.end(), _key) != _list.end();
    }

    // The help button of the game menu over the star map, the recap's next arrow and its close button.
    static constexpr float kHelpX = -220, kHelpY = 25;
    static constexpr float kNextX = 548, kNextY = 0;
    static constexpr float kCloseX = 0, kCloseY = -310;
    // "WithRun" continued, the game menu open over the star map, the help opened at 900 by `_device`.
    static ScriptWriter OpenTheNavigationHelp(Device _device) {
        ScriptWriter script;
        script.Key(200, "Return").Key(800, "F10");
        switch (_device) {
            case Device::Mouse:
                script.Click(900, kHelpX, kHelpY);
                break;
            case Device::Keyboard:
                script.Key(880, "DownArrow").Key(886, "DownArrow").Key(900, "Return");
                break;
            case Device::Pad:
                script.Pad(880, "DPadDown").Pad(886, "DPadDown").Pad(900, "A");
                break;
        }
        return script;
    }
    // The recap's next page at 1000 and its close at 1100, by `_device`.
    static void TurnThePageAndClose(ScriptWriter& _script, Device _device) {
        switch (_device) {
            case Device::Mouse:
                _script.Click(1000, kNextX, kNextY).Click(1100, kCloseX, kCloseY);
                break;
            case Device::Keyboard:
                _script.Key(1000, "RightArrow").Key(1100, "Escape");
                break;
            case Device::Pad:
                _script.Pad(1000, "DPadRight").Pad(1100, "B");
                break;
        }
    }
};

TEST_F(TutorialFlowTest, TheStarMapsLessonsShowOneAfterTheOtherAndAreRecordedOnceRead) {
    for (const Device device : {Device::Mouse, Device::Keyboard, Device::Pad}) {
        SCOPED_TRACE(DeviceName(device));
        PrepareStarMapLessons();
        ScriptWriter script = OpenTheStarMap();
        // The lesson veils the map and holds its buttons: the map's row of hints is not up.
        script.Step(990, "no hint row under the lesson",
                    {{"open", "lesson"}, {"hints", Engine::Json::array()}});
        // Four steps: the map's two, the legend's and the alert's, each read once typed.
        for (const int frame : {1000, 1200, 1450, 1700}) {
            switch (device) {
                case Device::Mouse:
                    script.Click(frame, 0, -250);
                    break;
                case Device::Keyboard:
                    script.Key(frame, "Return");
                    break;
                case Device::Pad:
                    script.Pad(frame, "A");
                    break;
            }
        }
        const RunResult halfway = Play(1300, script);
        ASSERT_EQ(halfway.exitCode, 0) << halfway.err;
        EXPECT_TRUE(ScreenReached::From(halfway).HasOpen("lesson")) << ScreenReached::From(halfway);
        EXPECT_TRUE(Lists(EndedLessons(), "navigation_all"));
        EXPECT_FALSE(Lists(EndedLessons(), "navigation_legend"));

        PrepareStarMapLessons();
        // The lessons read, the row is back.
        script.Step(1890, "the map's hints after the lessons", {{"hints", "Travel"}});
        const RunResult run = Play(1900, script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectAClearLog(run);
        const ScreenReached reached = ScreenReached::From(run);
        EXPECT_EQ(reached.main, "Navigation") << reached;
        EXPECT_FALSE(reached.HasOpen("lesson")) << reached;
        const std::vector<std::string> ended = EndedLessons();
        for (const char* key : {"navigation_all", "navigation_legend", "navigation_alert"})
            EXPECT_TRUE(Lists(ended, key)) << key;
        // The keys read the lessons, not the map: the player is still at the point left.
        const Engine::Json saved = ReadJson(RunFile());
        const Engine::Json before =
            ReadJson(TestDataPath("AtNormalSun/saves/save0/runstate_data_unobfuscated"));
        EXPECT_EQ(saved.value("currentSystemIndex", -2), before.value("currentSystemIndex", -1));
    }
}

// The lesson's corner names what continues for the device in use, and words itself again when the
// player takes another: Return with the keys (the map was opened by M), A once the pad's stick is
// pushed, a click once the mouse moves; the pad's picture is kept.
TEST_F(TutorialFlowTest, ALessonNamesTheContinueButtonOfTheDeviceInUse) {
    PrepareStarMapLessons();
    ScriptWriter script = OpenTheStarMap();
    script.Step(1000, "the keys continue with Return", {{"open", "lesson"}, {"text", "Continue  Return"}})
        .Stick(1010, "LeftX", 1.0f, 5)
        .Step(1030, "the pad continues with A", {{"open", "lesson"}, {"text", "Continue  A"}});
    RunResult run = Play(1040, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectEveryStepMatched(run);
    ExpectLooksLike(LastFrame(), "LessonStarMapPad.png");
    PrepareStarMapLessons();
    script.Hover(1040, 200, 200)
        .Hover(1045, 260, 240)
        .Step(1060, "the mouse continues with a click", {{"open", "lesson"}, {"text", "Click to continue"}});
    run = Play(1070, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectEveryStepMatched(run);
}

TEST_F(TutorialFlowTest, ALessonStepAndARecapPageLookAsDesigned) {
    struct TutorialShot {
        bool lesson;
        std::string language;
        int frames;
        const char* reference;
    };
    const TutorialShot shots[] = {
        {true, "EN", 1000, "LessonStarMap.png"},   {true, "FR", 1000, "LessonStarMapFR.png"},
        {true, "DE", 1000, "LessonStarMapDE.png"}, {true, "JA", 1000, "LessonStarMapJA.png"},
        {true, "RU", 1000, "LessonStarMapRU.png"}, {true, "ZH", 1000, "LessonStarMapZH.png"},
        {false, "EN", 960, "RecapNavigation.png"}, {false, "FR", 960, "RecapNavigationFR.png"},
    };
    for (const TutorialShot& shot : shots) {
        SCOPED_TRACE(shot.reference);
        if (shot.lesson) {
            PrepareStarMapLessons();
        } else {
            CopyFixture("WithRun");
        }
        if (shot.language != "EN") UseLanguage(shot.language);
        const RunResult run =
            Play(shot.frames, shot.lesson ? OpenTheStarMap() : OpenTheNavigationHelp(Device::Keyboard));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectAClearLog(run);
        ExpectLooksLike(LastFrame(), shot.reference);
    }
}

TEST_F(TutorialFlowTest, TheGameMenusNavigationHelpOpensTheRecapTurnsItsPagesAndCloses) {
    for (const Device device : {Device::Mouse, Device::Keyboard, Device::Pad}) {
        SCOPED_TRACE(DeviceName(device));
        CopyFixture("WithRun");
        ScriptWriter script = OpenTheNavigationHelp(device);
        TurnThePageAndClose(script, device);
        const RunResult open = Play(1060, script);
        ASSERT_EQ(open.exitCode, 0) << open.err;
        EXPECT_TRUE(ScreenReached::From(open).Shows("RecapNavigation")) << ScreenReached::From(open);

        CopyFixture("WithRun");
        const RunResult closed = Play(1200, script);
        ASSERT_EQ(closed.exitCode, 0) << closed.err;
        ExpectAClearLog(closed);
        const ScreenReached reached = ScreenReached::From(closed);
        EXPECT_FALSE(reached.Shows("RecapNavigation")) << reached;
        EXPECT_TRUE(reached.Shows("CommandCenter")) << reached;
        EXPECT_TRUE(reached.HasOpen("game menu")) << "the recap gives the menu back; " << reached;
    }
}

}  // namespace
}  // namespace Velmora::App::Testing
