#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter one goes on after a relaunch where the sector 2 script left it ("AtHelios": the run as
// ScriptedChapterSectorTwo.json saves it at Helios's sun, byte for byte, which that script's test
// checks). ScriptedChapterSectorTwoStory.json: the main menu's continue by keys; the system map,
// opened by the mouse, takes the fleet to Helios's beacon, where the sector's story waits: a distress
// beacon, whose risky boarding is chosen by keys over the engineer's choice the crew cannot make; the
// salvage's outcome is taken by the pad. The beacon's omni-forge, opened by keys, raises the fighter
// to its next mark (keys) and the cruiser (the mouse), two fuel each, and is closed by keys. The star
// map, by the pad, jumps to Izar, where the raiders' prison hulk plays as a cutscene, its dialog read
// by keys; its follow-up is told on the bridge. There the pad's Start opens the game menu and its save
// and quit, chosen by the D-pad, ends the executable. Each step the script names is checked by the
// game at its frame. The script waits for each screen, dialog and fight it needs
// (a wait ends the moment its checks hold) rather than padding frames, and clicks its controls by
// name where they have one.
class ScriptedChapterSectorTwoStoryTest : public ScriptedPlayTest {
protected:
    ScriptedChapterSectorTwoStoryTest() : ScriptedPlayTest("velmora-sectortwostory-") {}

    // Frames asked of the process, which quits before by the game menu.
    static constexpr int kQuitBefore = 6300;

    static ScriptWriter Script() {
        return ScriptWriter::Read(TestDataPath("ScriptedChapterSectorTwoStory.json"));
    }
};

// Played twice from a fresh copy of the fixture, the leg saves the same documents byte for byte
// (the first time it also draws the screens it passes): the run stands at Izar with the beacon's
// salvage gained, both squadrons forged at Helios for four fuel and one jump's fuel spent; the
// profile has ended the beacon's story and the prison hulk's. Both are the next leg's fixture as it
// stands: a change that moves this run's end refreshes "AtIzar" from them.
TEST_F(ScriptedChapterSectorTwoStoryTest,
       TheSectorsStoryTheForgeAndACutsceneAfterARelaunchAreTheSameEachTimeAndLookAsDesigned) {
    const std::vector<ScriptShot> shots = {{1183, "ScriptedBeaconStory.png"},
                                           {2554, "ScriptedForge.png"},
                                           {4446, "ScriptedJailCutscene.png"},
                                           {5458, "ScriptedJailAftermath.png"}};
    LegDocuments leg;
    PlayLegTwice("AtHelios", kQuitBefore, Script(), shots, leg);
    if (HasFatalFailure()) return;
    ExpectNextLegFixture(leg, "AtIzar");

    const Engine::Json saved = Engine::Json::parse(leg.run);
    EXPECT_EQ(saved["sectorNumber"], 2);
    EXPECT_EQ(saved["currentSystemIndex"], 4) << "at Izar";
    EXPECT_EQ(saved["fuelAmount"], 26) << "32, less a move, two forgings of two fuel and one jump";
    EXPECT_EQ(saved["scrapAmount"], 656) << "617 and the salvage's 39";
    ASSERT_EQ(saved["squadrons"].size(), 2u);
    EXPECT_EQ(saved["squadrons"][0]["squadronKey"], "houseas-fighter-mk2") << "the fighter, forged";
    EXPECT_EQ(saved["squadrons"][1]["squadronKey"], "empire-cruiser-mk2") << "the cruiser, forged";
    const Engine::Json& systems = saved["sectorNavigationModel"]["graph"]["systems"];
    const Engine::Json& beacon = systems[3]["pointsOfInterest"][1];
    EXPECT_EQ(beacon["eventId"], "story-c1-beacon");
    EXPECT_EQ(beacon["eventWasDone"], true);
    EXPECT_EQ(beacon["omniforge"]["forgedSquadrons"].size(), 2u);
    EXPECT_EQ(systems[4]["pointsOfInterest"][0]["eventId"], "story-jail-cell");
    EXPECT_EQ(systems[4]["pointsOfInterest"][0]["eventWasDone"], true);
    const Engine::Json profile = Engine::Json::parse(leg.profile);
    const Engine::Json& ended = profile["storyEventsData"]["storyEventsEnded"];
    ASSERT_GE(ended.size(), 2u);
    EXPECT_EQ(ended[ended.size() - 2], "story-c1-beacon");
    EXPECT_EQ(ended[ended.size() - 1], "story-jail-cell");
}

}  // namespace
}  // namespace Velmora::App::Testing
