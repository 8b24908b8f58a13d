#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

// Run customization's own lessons in the executable. "OfficerUnlocked" is a profile that has
// unlocked one officer (the pirate smuggler, grown and ready) and read every lesson but the
// special officer's: Return on the main menu's new-run button at 260, the intro's skip to the
// awakening's dialog and its lines read (kReturningAwakeningFrames), the officer window opened with
// F at 560 after them, which offers the lesson; its one step has typed in by frame 860 after them.
// The mouse then reads it (870), takes the first roster officer (920) and the smuggler's DNA entry
// (960) and launches the run (1000), all as much later.
class RunCustomizationLessonFlowTest : public ScriptedPlayTest {
protected:
    RunCustomizationLessonFlowTest() : ScriptedPlayTest("velmora-custo-lesson-") {}

    static constexpr int kAwakening = kReturningAwakeningFrames;
    static constexpr int kLessonTyped = 860 + kAwakening;
    // Layout positions (from the screen's centre, y up): anywhere on the lesson, the first roster
    // card, the first DNA entry and the start button.
    static constexpr float kLessonX = 0, kLessonY = 200;
    static constexpr float kRosterX = -524, kRosterY = 126;
    static constexpr float kDnaX = -564, kDnaY = -177;
    static constexpr float kStartX = 440, kStartY = -199;

    static ScriptWriter OpenTheOfficers() {
        ScriptWriter script;
        script.Key(260, "Return").Key(320, "Escape");
        for (int line = 0; line < kAwakeningDialogLines; ++line) script.Key(380 + 60 * line, "Return");
        script.Key(560 + kAwakening, "F");
        return script;
    }
    static ScriptWriter ReadTheLessonAndStart() {
        ScriptWriter script = OpenTheOfficers();
        script.Click(870 + kAwakening, kLessonX, kLessonY)
            .Click(920 + kAwakening, kRosterX, kRosterY)
            .Click(960 + kAwakening, kDnaX, kDnaY)
            .Click(1000 + kAwakening, kStartX, kStartY);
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
};

TEST_F(RunCustomizationLessonFlowTest,
       TheOfficerWindowOffersTheSpecialOfficerLessonOnceAndTheCloneStartsTheRun) {
    CopyFixture("OfficerUnlocked");
    const RunResult showing = Play(kLessonTyped, OpenTheOfficers());
    ASSERT_EQ(showing.exitCode, 0) << showing.err;
    ExpectAClearLog(showing);
    const ScreenReached onScreen = ScreenReached::From(showing);
    EXPECT_EQ(onScreen.main, "RunCustomization") << onScreen;
    EXPECT_TRUE(onScreen.HasOpen("lesson")) << onScreen;
    EXPECT_FALSE(Lists(EndedLessons(), "special_officer_custo"));

    CopyFixture("OfficerUnlocked");
    const RunResult run = Play(1300 + kAwakening, ReadTheLessonAndStart());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    EXPECT_FALSE(ScreenReached::From(run).HasOpen("lesson")) << ScreenReached::From(run);
    EXPECT_TRUE(ScreenReached::From(run).Shows("CommandCenter")) << ScreenReached::From(run);
    const std::vector<std::string> ended = EndedLessons();
    EXPECT_TRUE(Lists(ended, "special_officer_custo"));
    EXPECT_EQ(std::count(ended.begin(), ended.end(), "special_officer_custo"), 1);

    // The clone and the first roster officer went aboard, the clone named as the special one, and
    // it must grow again before its next run.
    const Engine::Json saved = ReadJson(RunFile());
    std::vector<std::string> officers;
    for (const Engine::Json& officer : saved["officers"]) officers.push_back(officer.value("officerKey", ""));
    ASSERT_EQ(officers.size(), 2u) << saved["officers"].dump();
    EXPECT_TRUE(Lists(officers, "pirate-smuggler")) << saved["officers"].dump();
    const Engine::Json profile = ReadJson(Profile());
    ASSERT_FALSE(profile["officerStartingRoster"].empty());
    EXPECT_TRUE(Lists(officers, profile["officerStartingRoster"][0].value("officerKey", "")))
        << saved["officers"].dump();
    ASSERT_EQ(profile["specialOfficers"].size(), 1u);
    EXPECT_EQ(profile["specialOfficers"][0].value("growingLevel", -1), 0);

    // Offered again on the next visit (the run left behind, so the menu starts a new one), the
    // lesson no longer shows.
    std::filesystem::remove(RunFile());
    const RunResult again = Play(kLessonTyped, OpenTheOfficers());
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_FALSE(ScreenReached::From(again).HasOpen("lesson")) << ScreenReached::From(again);
}

TEST_F(RunCustomizationLessonFlowTest, TheSpecialOfficerLessonLooksAsDesigned) {
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "FR" : "EN");
        CopyFixture("OfficerUnlocked");
        if (french) UseFrench();
        const RunResult run = Play(kLessonTyped, OpenTheOfficers());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectAClearLog(run);
        ExpectLooksLike(LastFrame(), french ? "LessonSpecialOfficerFR.png" : "LessonSpecialOfficer.png");
    }
}

}  // namespace
}  // namespace Velmora::App::Testing
