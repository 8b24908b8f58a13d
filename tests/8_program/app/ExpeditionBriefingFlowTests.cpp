#include "8_program/app/ExecutableRun.h"
#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

// A first expedition in the executable from "AtAShop" turned into a planet with an expedition,
// the battleship's improved retreat at level 2 and 400 scrap: F on the point's card, F scans, the
// scan result lists the relic and no predicament, the predictions run; I opens the intel broker,
// Right picks its second skill, F buys it, C compares and C again, Esc closes; Right selects the
// officer, F starts; Return answers the briefing, the final signal and the outcome.
class ExpeditionBriefingFlowTest : public ScriptedPlayTest {
protected:
    ExpeditionBriefingFlowTest() : ScriptedPlayTest("velmora-briefing-") {}

    void SetUp() override {
        ScriptedPlayTest::SetUp();
        PrepareBriefingFixture();
    }
    void PrepareBriefingFixture() {
        Engine::Json run = CopyExpeditionFixture();
        run["scrapAmount"] = 400;
        // The improved retreat (upgrade 7) at its second level: the broker is offered.
        for (Engine::Json& upgrade : run["upgrades"]["items"])
            if (upgrade["upgradeKey"].get<int>() == 7) upgrade["upgradeLevel"] = 2;
        std::ofstream(RunFile(), std::ios::trunc) << run.dump(1);
    }
    // The shuttle leaves once the briefing's last line is read (the Return at 2700); its flight, its
    // landing and the map coming up take some 218 frames more than an instant landing, so a frame
    // counted as if it landed at once comes that much later after the launch.
    static int AfterLaunch(int _frame) { return _frame > 2730 ? _frame + 218 : _frame; }
    // The briefing up to `_frame` (counted as if the shuttle landed at once): the scan, the broker's
    // purchase and comparison, the officer's choice and the start, then the answers to the briefing,
    // the signal and the outcome.
    static ScriptWriter BriefingScript(int _frame) {
        ScriptWriter script;
        const std::pair<int, const char*> keys[] = {
            {200, "Return"},      {750, "F"},           {850, "F"},  {1400, "I"},
            {1470, "RightArrow"}, {1480, "F"},          {1495, "C"}, {1510, "C"},
            {1540, "Escape"},     {1600, "RightArrow"}, {1660, "F"}};
        for (const auto& [frame, key] : keys)
            if (frame < _frame) script.Key(frame, key);
        for (int frame = 2100; frame <= 6400 && frame < _frame; frame += 120)
            script.Key(AfterLaunch(frame), "Return");
        return script;
    }
    Engine::Json Point() const {
        return ReadJson(RunFile())["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0];
    }
    // The price of one skill at level 2 in the shipped tuning.
    static int PriceAtLevelTwo() {
        const Engine::Json configuration = Engine::Json::parse(
            ReadWhole(std::filesystem::path(VELMORA_CONTENT_DIR) / "Configuration.json"), nullptr, false);
        return configuration["expeditionConfiguration"]["skillBuyingCostByLevel"][2].get<int>();
    }
};

TEST_F(ExpeditionBriefingFlowTest, TheSkillBoughtFromTheBrokerIsSavedPaidAndKeptToTheEnd) {
    // Once the broker is closed, the run document holds the skill and the scrap paid for it. On the
    // way the pointer rests on the broker's first skill from the time it opens, and the skill's
    // name shows in the shared tooltip once its delay is over; the pointer leaves it before the
    // keys pick the second skill.
    ScriptWriter script = BriefingScript(1640);
    script.Hover(1420, -151, -67);
    script.Step(1468, "the first skill's name shows in the tooltip",
                {{"open", "tooltip"}, {"text", "Piloting"}});
    script.Hover(1469, 0, 330);
    const RunResult bought = Play(1640, script);
    ASSERT_EQ(bought.exitCode, 0) << bought.err;
    ExpectAClearLog(bought);
    EXPECT_EQ(Point()["expeditionModel"]["skillsBought"], Engine::Json::array({1})) << Point().dump();
    EXPECT_EQ(ReadJson(RunFile())["scrapAmount"].get<int>(), 400 - PriceAtLevelTwo());

    // The whole expedition walks to its end with the skill bought.
    PrepareBriefingFixture();
    const RunResult whole = Play(AfterLaunch(6600), BriefingScript(6600));
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    ExpectAClearLog(whole);
    EXPECT_EQ(ScreenReached::From(whole).main, "Exploration");
    const Engine::Json poi = Point();
    EXPECT_TRUE(poi["expeditionIsDone"].get<bool>()) << poi.dump();
    EXPECT_EQ(poi["expeditionModel"]["skillsBought"], Engine::Json::array({1}));
    EXPECT_GE(ReadJson(RunFile())["scrapAmount"].get<int>(), 400 - PriceAtLevelTwo());
}

// The officer choice names its buttons for the device in use: the key that scans while the scan
// waits, then those that pick an officer, launch and leave; a press of the pad's left stick (it
// acts on nothing there) turns them to the pad's.
TEST_F(ExpeditionBriefingFlowTest, TheOfficerChoiceNamesItsButtonsForTheDeviceInUse) {
    ScriptWriter script = BriefingScript(1640);
    script.Step(820, "the scan's key", {{"hints", "F: Scan"}});
    script.Step(1630, "the choice's keys", {{"hints", "\u2192: Officers | F: Launch | Esc: Leave"}});
    script.Pad(1634, "LeftStick");
    script.Step(1640, "the choice's pad buttons",
                {{"hints", "D-pad right: Officers | X: Launch | B: Leave"}});
    const RunResult run = PlayUndrawn(1645, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
}

TEST_F(ExpeditionBriefingFlowTest, TheBriefingLooksAsDesignedInEnglishAndFrench) {
    struct Shot {
        int frame;
        const char* reference;
    };
    // The scan at work; the scan result with the predictions running; the broker open with a skill
    // picked; an officer selected with the large indicator and the choice panel's own prediction of
    // the leader; then, last, a railroad item expanded by Down. In French the scramble draws other
    // cosmetic picks, so the same frame still shows the result loading. Each language is one run
    // that draws its frames on the way.
    struct Language {
        bool french;
        std::vector<Shot> shots;
        const char* railroad;
    };
    const Language languages[] = {
        {false,
         {{900, "ExpeditionScanInProgress.png"},
          {1232, "ExpeditionScanResultPredicting.png"},
          {1476, "ExpeditionIntelBrokerOpen.png"},
          {1630, "ExpeditionOfficerSelected.png"}},
         "ExpeditionRailroadExpanded.png"},
        {true,
         {{1232, "ExpeditionScanResultFR.png"},
          {1476, "ExpeditionIntelBrokerOpenFR.png"},
          {1630, "ExpeditionOfficerSelectedFR.png"}},
         "ExpeditionRailroadExpandedFR.png"},
    };
    constexpr int railroadFrame = 3290;
    for (const Language& language : languages) {
        SCOPED_TRACE(language.railroad);
        PrepareBriefingFixture();
        if (language.french) UseFrench();
        ScriptWriter script = BriefingScript(railroadFrame);
        script.Key(AfterLaunch(3250), "DownArrow");
        script.Key(AfterLaunch(3260), "DownArrow");
        std::vector<int> frames;
        for (const Shot& shot : language.shots) frames.push_back(AfterLaunch(shot.frame));
        const RunResult run = PlayWithShots(AfterLaunch(railroadFrame), script, frames);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectAClearLog(run);
        for (const Shot& shot : language.shots) {
            SCOPED_TRACE(shot.reference);
            ExpectLooksLike(ShotAt(AfterLaunch(shot.frame)), shot.reference);
        }
        ExpectLooksLike(LastFrame(), language.railroad);
    }
}

TEST_F(ExpeditionBriefingFlowTest, ARailroadItemExpandsUnderThePointerWhereverItIsPointedAt) {
    // The pointer rests on the second item's reward, right of its middle, where the situation's
    // mini-scene used to stand over the railroad and took the pointer from it.
    ScriptWriter script = BriefingScript(3290);
    script.Hover(AfterLaunch(3250), -120, 248);
    const RunResult run = Play(AfterLaunch(3290), script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectLooksLike(LastFrame(), "ExpeditionRailroadHovered.png");
}

}  // namespace
}  // namespace Velmora::App::Testing
