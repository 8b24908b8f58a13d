#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter one goes on after a relaunch in its last sector ("AtSectorThree": the run as
// ScriptedChapterSectorThree.json saves it at sector 3's entrance, byte for byte, which that
// script's test checks). ScriptedChapterCryopod.json: the main menu's continue by keys; the star
// map, by the pad, jumps to Kaus, whose anomaly, for a profile that has unlocked no officer yet, is
// a cryopod: it is brought aboard by keys, its outcome taken by the pad, and the officer it held
// joins the fleet, announced by the unlock popup, whose OK is clicked. The game menu, opened by the
// mouse, saves and quits by its key. Each step the script names is checked by the game at its frame.
// The script waits for each screen, dialog and fight it needs (a wait ends the moment its checks
// hold) rather than padding frames, and clicks its controls by name where they have one.
class ScriptedChapterCryopodTest : public ScriptedPlayTest {
protected:
    ScriptedChapterCryopodTest() : ScriptedPlayTest("velmora-cryopod-") {}

    // Frames asked of the process, which quits before by the game menu.
    static constexpr int kQuitBefore = 3900;

    static ScriptWriter Script() { return ScriptWriter::Read(TestDataPath("ScriptedChapterCryopod.json")); }
};

// Played twice from a fresh copy of the fixture, the leg saves the same documents byte for byte
// (the first time it also draws the screens it passes): the run stands at Kaus with its cryopod
// done and a third officer aboard, one jump's fuel spent; the profile has unlocked that officer.
TEST_F(ScriptedChapterCryopodTest, ACryopodsOfficerIsUnlockedTheSameEachTimeAndLooksAsDesigned) {
    const std::vector<ScriptShot> shots = {{1972, "ScriptedCryopodAnomaly.png"},
                                           {3255, "ScriptedOfficerUnlocked.png"}};
    LegDocuments leg;
    PlayLegTwice("AtSectorThree", kQuitBefore, Script(), shots, leg);
    if (HasFatalFailure()) return;

    const Engine::Json saved = Engine::Json::parse(leg.run);
    EXPECT_EQ(saved["sectorNumber"], 3);
    EXPECT_EQ(saved["currentSystemIndex"], 5) << "at Kaus";
    EXPECT_EQ(saved["fuelAmount"], 27) << "28, less one jump";
    const Engine::Json& kaus = saved["sectorNavigationModel"]["graph"]["systems"][5]["pointsOfInterest"][0];
    EXPECT_EQ(kaus["eventId"], "anomaly-cryopod");
    EXPECT_EQ(kaus["eventWasDone"], true);
    ASSERT_EQ(saved["officers"].size(), 3u);
    EXPECT_EQ(saved["officers"][2]["officerKey"], "scraper-crazy-mac-giver") << "the pod's sleeper";
    const Engine::Json profile = Engine::Json::parse(leg.profile);
    ASSERT_EQ(profile["unlocksData"]["items"].size(), 1u);
    EXPECT_EQ(profile["unlocksData"]["items"][0]["unlockKey"], "officer-scraper-crazy-mac-giver");
    ExpectNextLegFixture(leg, "AtKaus");
}

}  // namespace
}  // namespace Velmora::App::Testing
