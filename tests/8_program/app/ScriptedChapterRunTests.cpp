#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter one as a player meets it, played by a committed script with its step checks from a fresh
// data folder ("FreshProfile", run seed 11). ScriptedChapterRun.json opens as the defeat script
// does, by including the same file (ScriptedOpening.json), up to the beacon's fight: consent by
// keys, the intro skipped, a new run (its button clicked by name), run customisation by the mouse
// on its named controls, the arrival's story dialog, the star map by the pad, the
// patrol's call at the sun, the fuel lesson, the system map by the mouse and the beacon's story
// dialog into its fight, whose squadrons' lesson is read by keys (the battleship has no officer
// dock yet, so the officers' lesson waits). There the admiral fights through the HUD with the mouse:
// the weapons' lesson and the pause's follow (answered by keys); the dock's hangar sends out the fighter on a
// cell of the launch zone, the two weapon docks' hangars arm the laser and the missile rack, Space resumes
// the fight, both weapons are ordered at the enemy's hull room (still being deployed, they refuse
// the order) and the fighter, clicked on
// the battlefield, is ordered onto the enemy's battleship: the pointer resting on it before the click
// shows its card. Tab, held, fast-forwards while the fighter strikes the hull, Space pauses the
// fight again, and a second Space and Tab win it; Return takes the victory.
// The rest of the system's story follows, its points chosen on the system map by the mouse and its
// dialogs read by keys: the mining outpost, where fuel is bought for scrap; the far beacon, where the
// raiders' picket is fought (the docked weapons are clicked at its hull room, the fighter is
// launched and sent at its battleship); the planet, where the patrol's crew waits. The planet's expedition
// opens by the mouse, scans by the pad, takes the second officer by the keys' Right and starts by F; the
// team's situations are read by Return and the outcome taken by the pad. X opens the planet's
// upgrades, where the mouse buys the squadron room's officer dock. The star map, opened and steered
// by the pad, jumps to a trader's system: its anomalies answered by keys and the mouse, the star's
// fuel harvested by E, the shipyard's cruiser bought and the frigate sold by the mouse. The next
// jump meets a solar flare, whose risky harvest (picked by the keys) fills the tanks. The last
// jump, with the alert at the sector's entry, reaches the exit, where the script ends on the first
// sector's boss; the battleship's new officer dock waits for that fight, the next leg's, to be
// taught and used.
// The script waits for each screen, dialog and fight it needs (a wait ends the moment its checks
// hold) rather than padding frames, and clicks the docks, the dialogs' choices, the map's points and
// the other named controls by name.
// The next leg, ScriptedChapterSectorTwo.json, takes the run on from there after a relaunch: its
// fixture "AtSectorOneExit" holds the documents this script saves, byte for byte.
class ScriptedChapterRunTest : public ScriptedPlayTest {
protected:
    ScriptedChapterRunTest() : ScriptedPlayTest("velmora-chapter-") {}

    // The last picture, the boss's fortress a while after the script's last wait holds (frame 30153).
    static constexpr int kLastStep = 31162;

    // The committed script, every step of it, on a fresh copy of the fixture.
    static ScriptWriter Script() { return ScriptWriter::Read(TestDataPath("ScriptedChapterRun.json")); }
    std::filesystem::path Saves() const { return data / "saves" / "save0"; }
};

// Two processes play the same script from the same fresh folder and save the same profile and run,
// byte for byte; the first also draws the screens the script passes. The run on disk is the one
// saved on arrival at the sector's exit; the profile holds sector one's whole story and every
// lesson answered so far. Both are the next leg's fixture as it stands: a change that moves this
// run's end refreshes "AtSectorOneExit" from these documents (VELMORA_UPDATE_FIXTURES=1).
// The pictures: the squadrons' hangar of the first dock, the launched fighter's card under the
// resting pointer, the fight paused again after the fast-forward, the outpost's trade, the picket's
// fight on its lesson, and the expedition: its scan, its leader chosen, its situations under way
// and the team back; the upgrade bought, the star map's legend, the shipyard before and after its
// trades, the risky choice, the alert at the entry and the first boss's fortress.
TEST_F(ScriptedChapterRunTest,
       TheChapterScriptPlayedTwiceSavesTheSameProfileAndRunByteForByteAndLooksAsDesigned) {
    const std::vector<ScriptShot> shots = {
        {7265, "ScriptedChapterHangar.png"},      {7704, "ScriptedChapterUnitCard.png"},
        {7985, "ScriptedChapterFightPaused.png"}, {9883, "ScriptedOutpostTrade.png"},
        {12210, "ScriptedPicketFightLesson.png"}, {16037, "ScriptedExpeditionScan.png"},
        {18218, "ScriptedExpeditionLeader.png"},  {20418, "ScriptedExpeditionUnderway.png"},
        {22268, "ScriptedExpeditionBack.png"},    {23070, "ScriptedUpgradeBought.png"},
        {23731, "ScriptedStarMapLegend.png"},     {27511, "ScriptedShipyard.png"},
        {27847, "ScriptedShipyardSold.png"},      {28960, "ScriptedRiskyChoice.png"},
        {29866, "ScriptedAlertAtEntry.png"},      {31162, "ScriptedBossArrival.png"}};
    std::string profiles[2];
    std::string runs[2];
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const bool drawn = round == 0;
        CopyFixture("FreshProfile");
        const RunResult run =
            drawn ? PlayTakingShots(kLastStep + 1, Script(), shots) : Play(kLastStep + 1, Script());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectEveryStepMatched(run);
        const ScreenReached reached = ScreenReached::From(run);
        EXPECT_EQ(reached.main, "Exploration") << reached;
        if (drawn) ExpectShotsLookAsDesigned(shots);
        profiles[round] = ReadWhole(Saves() / "saved_data_unobfuscated");
        runs[round] = ReadWhole(Saves() / "runstate_data_unobfuscated");
    }
    ASSERT_FALSE(profiles[0].empty());
    ASSERT_FALSE(runs[0].empty());
    EXPECT_EQ(profiles[0], profiles[1]);
    EXPECT_EQ(runs[0], runs[1]);
    ExpectNextLegFixture({runs[0], profiles[0]}, "AtSectorOneExit");
    const Engine::Json saved = Engine::Json::parse(runs[0]);
    EXPECT_EQ(saved.value("sectorNumber", 0), 1);
    EXPECT_EQ(saved.value("currentSystemIndex", -1), 15) << "at the sector's exit";
    EXPECT_EQ(saved.value("fuelAmount", 0), 30)
        << "three jumps, five moves, the trader's fuel, the expedition's, the star's and the flare's";
    EXPECT_EQ(saved.value("scrapAmount", 0), 412) << "two victories, the expedition and a cache, less the "
                                                     "trader, the dock and the cruiser, plus the frigate";
    EXPECT_EQ(saved.value("commandoAmount", 0), 13) << "the crew as the planet's expedition left it";
    EXPECT_EQ(saved.value("fightWonCount", -1), 2);
    ASSERT_EQ(saved["squadrons"].size(), 2u);
    EXPECT_EQ(saved["squadrons"][1]["squadronKey"], "cruiser-mk1") << "the frigate sold, the cruiser bought";
    EXPECT_EQ(saved["weapons"].size(), 2u);
    const Engine::Json profile = Engine::Json::parse(profiles[0]);
    EXPECT_EQ(profile["storyEventsData"]["storyEventsEnded"],
              Engine::Json::array({"story-c1-arrival", "story-c1-star", "story-c1-signal", "story-c1-outpost",
                                   "story-c1-raiders", "story-c1-survivors"}));
    EXPECT_EQ(profile.value("firstGameOver", true), false);
    // The officers' and the mutator's lessons wait for the boss's fight, the first with an officer dock.
    EXPECT_EQ(
        profile["endedTutorialKeys"],
        Engine::Json::array({"refuel", "squadron_deploy", "weapon_deploy", "pause", "squadron_strong_against",
                             "seconddock", "first_expedition", "xpcommando", "xpartefact", "xpthreat",
                             "xpretreat", "xpofficer_survival", "xpresource", "xpcommando_survival",
                             "starmap", "navigation_all", "navigation_legend", "navigation_alert"}));
}

}  // namespace
}  // namespace Velmora::App::Testing
