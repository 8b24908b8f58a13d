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

// The expedition's seven lessons in the executable, each framing the widget it speaks of: the
// expedition fixture (a planet with a relic to find, one officer, ten commandos) with those
// lessons not read yet. F on the point's card (750) and F again (850) scan; the officer choice
// offers the lessons once the scan is over, one after the other, and Return reads each one
// (from 1500, every 200 frames). The second, on the artefacts, has typed in by frame 1690; in French
// the scan's longer texts hold the lessons back until the first Return has only sped the first one
// up, so the artefacts' lesson shows at 1890.
class ExpeditionLessonFlowTest : public ScriptedPlayTest {
protected:
    ExpeditionLessonFlowTest() : ScriptedPlayTest("velmora-xp-lessons-") {}

    static constexpr const char* kExpeditionLessons[] = {
        "xpcommando",         "xpartefact", "xpthreat",           "xpretreat",
        "xpofficer_survival", "xpresource", "xpcommando_survival"};

    void PrepareExpeditionLessons() {
        const Engine::Json run = CopyExpeditionFixture();
        std::ofstream(RunFile(), std::ios::trunc) << run.dump(1);
        Engine::Json profile = ReadJson(Profile());
        Engine::Json ended = Engine::Json::array();
        for (const Engine::Json& key : profile["endedTutorialKeys"]) {
            const std::string name = key.get<std::string>();
            if (std::find(std::begin(kExpeditionLessons), std::end(kExpeditionLessons), name) ==
                std::end(kExpeditionLessons))
                ended.push_back(name);
        }
        profile["endedTutorialKeys"] = ended;
        std::ofstream(Profile(), std::ios::trunc) << profile.dump(1);
    }
    static ScriptWriter ReadTheLessons() {
        ScriptWriter script;
        script.Key(200, "Return").Key(750, "F").Key(850, "F");
        for (int lesson = 0; lesson < 7; ++lesson) script.Key(1500 + 200 * lesson, "Return");
        return script;
    }
    std::vector<std::string> EndedLessons() const {
        const Engine::Json profile = ReadJson(Profile());
        std::vector<std::string> ended;
        for (const Engine::Json& key : profile["endedTutorialKeys"]) ended.push_back(key.get<std::string>());
        return ended;
    }
};

TEST_F(ExpeditionLessonFlowTest, TheSevenLessonsShowOneAfterTheOtherAndAreRecordedOnceRead) {
    PrepareExpeditionLessons();
    const RunResult run = Play(2900, ReadTheLessons());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    EXPECT_FALSE(ScreenReached::From(run).HasOpen("lesson")) << ScreenReached::From(run);
    const std::vector<std::string> ended = EndedLessons();
    for (const char* key : kExpeditionLessons)
        EXPECT_EQ(std::count(ended.begin(), ended.end(), key), 1) << key;
}

TEST_F(ExpeditionLessonFlowTest, TheArtefactsLessonFramesTheArtefactsOfTheBriefing) {
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "FR" : "EN");
        PrepareExpeditionLessons();
        if (french) UseFrench();
        const RunResult run = Play(french ? 1890 : 1690, ReadTheLessons());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectAClearLog(run, french);
        EXPECT_TRUE(ScreenReached::From(run).HasOpen("lesson")) << ScreenReached::From(run);
        ExpectLooksLike(LastFrame(),
                        french ? "LessonExpeditionArtefactsFR.png" : "LessonExpeditionArtefacts.png");
    }
}

}  // namespace
}  // namespace Velmora::App::Testing
