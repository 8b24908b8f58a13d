#include "8_program/app/ScriptedPlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;

class FightLanguageTest : public ScriptedPlayTest {
protected:
    FightLanguageTest() : ScriptedPlayTest("velmora-fight-language-") {}
};

// The fight in the languages that run long or in another script, over the committed
// "AtAnAmbush" run continued from the main menu into its pirate ambush (AmbushHoverSquadron.json):
// at frame 1330 the fight is paused with its hint, the docks and rooms named, and the pointer rests
// on the enemy's fighter. Every text of the frame is legible and stays in its box.
TEST_F(FightLanguageTest, TheFightReadsInEveryLanguageThatRunsLongOrInAnotherScript) {
    for (const char* language : {"DE", "RU", "JA", "ZH"}) {
        SCOPED_TRACE(language);
        const std::string reference = std::string("FightHoveredSquadron") + language + ".png";
        CopyFixture("AtAnAmbush");
        UseLanguage(language);
        const std::filesystem::path shot = folder / reference;
        const RunResult run =
            PlayWith(1330, {.script = TestDataPath("AmbushHoverSquadron.json"), .shot = shot});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.err, HasSubstr("Started Fight"));
        EXPECT_THAT(UnexplainedFaults(run), ::testing::IsEmpty());
        ExpectLooksLike(shot, reference);
    }
}

}  // namespace
}  // namespace Velmora::App::Testing
