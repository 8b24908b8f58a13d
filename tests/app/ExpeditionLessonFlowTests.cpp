#include "app/ExecutableRun.h"
#include "app/ScriptedPlay.h"

#include "engine/Json.h"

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
    static const std::vector<std::string> lessons = {"xpcommando",         "xpartefact", "xpthreat",
                                                     "xpretreat",          "xpofficer_survival", "xpresource",
                                                     "xpcommando_survival", "xp_intel_broker_start",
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
            if (std::find(BriefingLessons().begin(), BriefingLessons().end(), name) == BriefingLessons().end())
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
        int read;
        const char* reference;
        bool french;
    };
    // The commandos' lesson over the choice panel's embark line; the broker's entry lesson over
    // its button; the broker's shop lesson over the shop, in French too.
    const LessonShot shots[] = {
        {kFirstLessonShown, 0, "ExpeditionLessonCommandos.png", false},
        {kFirstLessonShown, 0, "ExpeditionLessonCommandosFR.png", true},
        {kFirstLessonRead + kLessonStep * 7 - 10, 7, "ExpeditionLessonIntelBrokerStart.png", false},
        {kShopLessonRead - 10, 8, "ExpeditionLessonIntelBrokerShop.png", false},
        {kShopLessonRead - 10, 8, "ExpeditionLessonIntelBrokerShopFR.png", true},
    };
    for (const LessonShot& shot : shots) {
        SCOPED_TRACE(shot.reference);
        PrepareLessonFixture();
        if (shot.french) UseFrench();
        const RunResult run = Play(shot.frame, LessonScript(shot.frame, shot.read));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectAClearLog(run);
        EXPECT_TRUE(ScreenReached::From(run).HasOpen("lesson")) << ScreenReached::From(run);
        ExpectLooksLike(LastFrame(), shot.reference);
    }

    // Every lesson clicked past is recorded in the profile.
    PrepareLessonFixture();
    const int end = kShopLessonRead + 60;
    const RunResult read = Play(end, LessonScript(end, 9));
    ASSERT_EQ(read.exitCode, 0) << read.err;
    ExpectAClearLog(read);
    EXPECT_FALSE(ScreenReached::From(read).HasOpen("lesson")) << ScreenReached::From(read);
    const std::vector<std::string> ended = EndedLessons();
    for (const std::string& lesson : BriefingLessons())
        EXPECT_NE(std::find(ended.begin(), ended.end(), lesson), ended.end()) << lesson;
}

}  // namespace
}  // namespace Velmora::App::Testing
