#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter four's own ending and, in the same sitting, chapter five's first start, from the
// marshal's doorstep ("ChapterFourLastSector": the bot's chapter-four run one jump from the final
// gate, its squadrons whole). ScriptedChapterFourEnding.json: the main menu's continue by keys; the
// star map, by the pad, jumps to the final gate, where the marshal's challenge is read and
// answered by keys and the battle stations taken by the pad. In the fight, resumed by keys, the
// two squadrons are launched by their digits and sent by the mouse at his hull and squadron rooms,
// and the laser and the missile rack fire two volleys at his rooms; the fight ends without an
// outcome panel, on his word. His word and Marrow's are read by keys and the pad, the gate's white
// light by the mouse: the special ending fades to black and ends the chapter, the Bastion's unlock
// is closed by the mouse and the end-chapter screen's Continue taken by keys. That Continue goes
// through the main menu, whose intro wakes the admiral beside Dididod in a pod of its own; his
// truth is read by keys, the pad and the mouse, and its end opens run customisation with chapter
// five's first start done. Two roster officers and the launch by the pad open the run on the core
// worlds' arrival, and the game menu's save and quit by keys ends the game. Each step the script
// names is checked by the game when it holds.
class ScriptedChapterFourEndingTest : public ScriptedPlayTest {
protected:
    ScriptedChapterFourEndingTest() : ScriptedPlayTest("velmora-chapterfourending-") {}

    // Frames asked of the process, which quits before (its save and quit comes near frame 7020).
    static constexpr int kQuitBefore = 8000;
};

// Played twice from a fresh copy of the fixture, the leg saves the same documents byte for byte
// (the first time it also draws the marshal's fight, the special ending's last line, the
// end-chapter screen and Dididod's word): a run of chapter five at its first sector's entrance,
// and a profile in chapter five whose first start of that chapter is done once, with the Bastion
// unlocked and chapter four's badge won.
TEST_F(ScriptedChapterFourEndingTest,
       TheMarshalsFallEndsChapterFourOnDididodsTruthTheSameEachTimeAndLooksAsDesigned) {
    const std::vector<ScriptShot> shots = {{2900, "ScriptedMarshalFight.png"},
                                           {4110, "ScriptedChapterFourSpecialEnding.png"},
                                           {4420, "ScriptedChapterFourEndScreen.png"},
                                           {5230, "ScriptedDididodTruth.png"}};
    LegDocuments saved;
    PlayLegTwice("ChapterFourLastSector", kQuitBefore,
                 ScriptWriter::Read(TestDataPath("ScriptedChapterFourEnding.json")), shots, saved);
    if (HasFatalFailure()) return;

    const Engine::Json run = Engine::Json::parse(saved.run);
    const Engine::Json profile = Engine::Json::parse(saved.profile);
    ExpectChapterFivesFirstStart(run, profile);
    EXPECT_EQ(profile["lastClosedRunNumber"], run["runNumber"].get<int>() - 1)
        << "chapter four's run is closed, the new one open";
    const Engine::Json& badges = profile["achievements"];
    EXPECT_NE(std::find(badges.begin(), badges.end(), "achievement_win_chapter_4_empire_normal"),
              badges.end())
        << badges;
    const Engine::Json& unlocks = profile["unlocksData"]["items"];
    EXPECT_TRUE(std::any_of(unlocks.begin(), unlocks.end(), [](const Engine::Json& _unlock) {
        return _unlock["unlockKey"] == "battleship-player-housekb";
    })) << unlocks;
    // The arrival was left for the game menu: its story waits, begun, for the run to go on.
    EXPECT_EQ(profile["storyEventsData"]["storyEventsInProgress"],
              Engine::Json::array({Engine::Json{{"eventId", "story-c5-arrival"}, {"encounterCount", 1}}}));
}

}  // namespace
}  // namespace Velmora::App::Testing
