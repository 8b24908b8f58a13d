#include "8_program/app/ExecutableRun.h"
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

// The briefing's lessons, in the order the choice screen offers them.
const std::vector<std::string>& BriefingLessons() {
    static const std::vector<std::string> lessons = {"xpcommando",
                                                     "xpartefact",
                                                     "xpthreat",
                                                     "xpretreat",
                                                     "xpofficer_survival",
                                                     "xpresource",
                                                     "xpcommando_survival",
                                                     "xp_intel_broker_start",
                                                     "xp_intel_broker_shown"};
    return lessons;
}

// A first expedition with the improved retreat at level 2 from a profile that has not read the
// briefing's lessons: F on the point's card and F to scan, then the lessons show over the widgets
// they speak of, one after the other, each clicked past once typed; I then opens the broker,
// whose own lesson follows.
class ExpeditionLessonFlowTest : public ScriptedPlayTest {
protected:
    ExpeditionLessonFlowTest() : ScriptedPlayTest("velmora-xplessons-") {}

    void PrepareLessonFixture() {
        Engine::Json run = CopyExpeditionFixture();
        run["scrapAmount"] = 400;
        for (Engine::Json& upgrade : run["upgrades"]["items"])
            if (upgrade["upgradeKey"].get<int>() == 7) upgrade["upgradeLevel"] = 2;
        std::ofstream(RunFile(), std::ios::trunc) << run.dump(1);
        Engine::Json profile = ReadJson(Profile());
        Engine::Json kept = Engine::Json::array();
        for (const Engine::Json& key : profile["endedTutorialKeys"]) {
            const std::string name = key.get<std::string>();
            if (std::find(BriefingLessons().begin(), BriefingLessons().end(), name) ==
                BriefingLessons().end())
                kept.push_back(key);
        }
        profile["endedTutorialKeys"] = kept;
        std::ofstream(Profile(), std::ios::trunc) << profile.dump(1);
    }
    // Up to `_frame`: the scan, then `_lessonsRead` lessons clicked past, the broker opened after
    // the eighth.
    static ScriptWriter LessonScript(int _frame, int _lessonsRead) {
        ScriptWriter script;
        for (const auto& [frame, key] : {std::pair<int, const char*>{200, "Return"}, {750, "F"}, {850, "F"}})
            if (frame < _frame) script.Key(frame, key);
        for (int i = 0; i < std::min(_lessonsRead, 8); ++i) {
            const int frame = kFirstLessonRead + kLessonStep * i;
            if (frame < _frame) script.Click(frame, -560, 320);
        }
        if (_lessonsRead >= 8 && kBrokerOpened < _frame) script.Key(kBrokerOpened, "I");
        if (_lessonsRead >= 9 && kShopLessonRead < _frame) script.Click(kShopLessonRead, -560, 320);
        return script;
    }
    std::vector<std::string> EndedLessons() const {
        const Engine::Json profile = ReadJson(Profile());
        std::vector<std::string> ended;
        for (const Engine::Json& key : profile["endedTutorialKeys"]) ended.push_back(key.get<std::string>());
        return ended;
    }

    static constexpr int kFirstLessonShown = 1580;
    static constexpr int kFirstLessonRead = 1600;
    static constexpr int kLessonStep = 220;
    static constexpr int kBrokerOpened = kFirstLessonRead + kLessonStep * 7 + 60;
    static constexpr int kShopLessonRead = kBrokerOpened + 260;
};

TEST_F(ExpeditionLessonFlowTest, TheBriefingsLessonsShowOnTheirWidgetsAndAreRecordedOnceRead) {
    struct LessonShot {
        int frame;
        const char* reference;
    };
    // The commandos' lesson over the choice panel's embark line; the broker's entry lesson over
    // its button; the broker's shop lesson over the shop. Each language is one run that draws its
    // frames on the way, with a lesson open at each; the English one goes on until every lesson
    // is clicked past.
    struct Language {
        bool french;
        std::vector<LessonShot> shots;
        int end;
    };
    const int end = kShopLessonRead + 60;
    const Language languages[] = {
        {false,
         {{kFirstLessonShown, "ExpeditionLessonCommandos.png"},
          {kFirstLessonRead + kLessonStep * 7 - 10, "ExpeditionLessonIntelBrokerStart.png"},
          {kShopLessonRead - 10, "ExpeditionLessonIntelBrokerShop.png"}},
         end},
        {true,
         {{kFirstLessonShown, "ExpeditionLessonCommandosFR.png"},
          {kShopLessonRead - 10, "ExpeditionLessonIntelBrokerShopFR.png"}},
         kShopLessonRead - 10},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.french ? "French" : "English");
        PrepareLessonFixture();
        if (language.french) UseFrench();
        ScriptWriter script = LessonScript(language.end, 9);
        std::vector<int> frames;
        for (const LessonShot& shot : language.shots) {
            // A step checks the end of a script frame, counted from 0: the frame the shot draws.
            script.Step(shot.frame - 1, std::string("a lesson is up for ") + shot.reference,
                        {{"open", Engine::Json::array({"lesson"})}});
            frames.push_back(shot.frame);
        }
        const RunResult run = PlayWithShots(language.end, script, frames);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectAClearLog(run);
        for (const LessonShot& shot : language.shots) {
            SCOPED_TRACE(shot.reference);
            ExpectLooksLike(ShotAt(shot.frame), shot.reference);
        }
        if (language.french) continue;
        // Every lesson clicked past is recorded in the profile.
        EXPECT_FALSE(ScreenReached::From(run).HasOpen("lesson")) << ScreenReached::From(run);
        const std::vector<std::string> ended = EndedLessons();
        for (const std::string& lesson : BriefingLessons())
            EXPECT_NE(std::find(ended.begin(), ended.end(), lesson), ended.end()) << lesson;
    }
}

}  // namespace
}  // namespace Velmora::App::Testing
