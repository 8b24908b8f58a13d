#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

// The battleship list of run customization with all eight ships unlocked ("EveryShipUnlocked": a
// returning profile whose unlocks hold the seven ships and which has read every lesson), in the
// executable. Return on the main menu's new-run button at 260, the intro's skip at 320 and the
// awakening's lines read from 380 bring up the run set-up; from kShips on, each device picks a ship
// of the list, opens the officer window (F, the pad's X, the ship window's button), takes the first
// two roster officers and starts the run (C, Y, the start button), saved on the ship it picked.
class RunCustomizationShipsFlowTest : public ScriptedPlayTest {
protected:
    RunCustomizationShipsFlowTest() : ScriptedPlayTest("velmora-custo-ships-") {}

    static constexpr int kShips = 560 + kReturningAwakeningFrames;
    static constexpr int kOfficers = kShips + 120;
    static constexpr int kRoster = kOfficers + 100;
    static constexpr int kLaunch = kRoster + 70;
    static constexpr int kFrames = kLaunch + 400;
    // Layout positions (from the screen's centre, y up): the second card of the list, the ship
    // window's button to the officers, the first two roster cards and the start button.
    static constexpr float kSecondShipX = -485, kSecondShipY = -40;
    static constexpr float kChooseOfficersX = 440, kChooseOfficersY = 146;
    static constexpr float kFirstCardX = -528, kSecondCardX = -360, kCardY = 126;
    static constexpr float kStartX = 440, kStartY = -200;

    static ScriptWriter OpenTheRunSetUp() {
        ScriptWriter script;
        script.Key(260, "Return").Key(320, "Escape");
        for (int line = 0; line < kAwakeningDialogLines; ++line) script.Key(380 + 60 * line, "Return");
        return script;
    }
    std::string BattleshipOfTheRun() const {
        const Engine::Json run = ReadJson(RunFile());
        return run.is_object() ? run.value("battleshipId", std::string()) : std::string();
    }
    void ExpectTheRunOn(const RunResult& _run, const std::string& _battleship) const {
        ASSERT_EQ(_run.exitCode, 0) << _run.err;
        ExpectAClearLog(_run);
        EXPECT_TRUE(ScreenReached::From(_run).Shows("CommandCenter")) << ScreenReached::From(_run);
        EXPECT_EQ(BattleshipOfTheRun(), _battleship);
    }
};

// The keys walk the list card by card from the Vanguard down to the Pragmah's ship, the list
// scrolling along so the focused card stays whole in view; the officer window shows that ship
// chosen, and the run starts on it.
TEST_F(RunCustomizationShipsFlowTest, TheKeysWalkDownToTheLastShipAndTheRunStartsOnIt) {
    CopyFixture("EveryShipUnlocked");
    ScriptWriter script = OpenTheRunSetUp();
    for (int card = 0; card < 7; ++card) script.Key(kShips + 10 * card, "DownArrow");
    script.Key(kOfficers, "F")
        .Key(kRoster, "Return")
        .Key(kRoster + 30, "RightArrow")
        .Key(kRoster + 36, "Return")
        .Key(kLaunch, "C");
    const std::vector<ScriptShot> shots = {{kOfficers - 10, "RunCustomizationLastShip.png"},
                                           {kLaunch - 10, "RunCustomizationLastShipOfficers.png"}};
    const RunResult run = PlayTakingShots(kFrames, script, shots);
    ExpectTheRunOn(run, "player-pragmah");
    ExpectShotsLookAsDesigned(shots);
}

// The pad, by its D-pad, stops on the sixth card, the pirates' Corsair; the mouse clicks the
// second, the scrappers' Salvager. Each run starts on the ship its device picked.
TEST_F(RunCustomizationShipsFlowTest, ThePadAndTheMousePickTheShipTheyReach) {
    {
        SCOPED_TRACE("pad");
        CopyFixture("EveryShipUnlocked");
        ScriptWriter script = OpenTheRunSetUp();
        for (int card = 0; card < 5; ++card) script.Pad(kShips + 10 * card, "DPadDown");
        script.Pad(kOfficers, "X")
            .Pad(kRoster, "A")
            .Pad(kRoster + 30, "DPadRight")
            .Pad(kRoster + 36, "A")
            .Pad(kLaunch, "Y");
        ExpectTheRunOn(PlayUndrawn(kFrames, script), "player-pirate");
    }
    {
        SCOPED_TRACE("mouse");
        CopyFixture("EveryShipUnlocked");
        ScriptWriter script = OpenTheRunSetUp();
        script.Click(kShips + 20, kSecondShipX, kSecondShipY)
            .Click(kOfficers, kChooseOfficersX, kChooseOfficersY)
            .Click(kRoster, kFirstCardX, kCardY)
            .Click(kRoster + 30, kSecondCardX, kCardY)
            .Click(kLaunch, kStartX, kStartY);
        ExpectTheRunOn(PlayUndrawn(kFrames, script), "player-scrapper");
    }
}

// On a first start ("FirstStart", "FirstStartFR": the intro skipped at 30, the new run at 260, the
// awakening read from 2320) the keys walk the ship list down to its last card, the Pragmah's locked
// ship: its unlock hint, the longest, is read whole under its lock, in English and in French.
TEST_F(RunCustomizationShipsFlowTest, TheLastLockedShipsHintIsReadWholeInEitherLanguage) {
    for (const auto& [fixture, reference] : {std::pair{"FirstStart", "RunCustomizationLockedHint.png"},
                                             std::pair{"FirstStartFR", "RunCustomizationLockedHintFR.png"}}) {
        SCOPED_TRACE(reference);
        CopyFixture(fixture);
        ScriptWriter script;
        script.Key(30, "Escape").Key(260, "Return");
        for (int line = 0; line < kAwakeningDialogLines; ++line) script.Key(2320 + 60 * line, "Return");
        for (int card = 0; card < 7; ++card) script.Key(3030 + 10 * card, "DownArrow");
        const std::vector<ScriptShot> shots = {{3130, reference}};
        const RunResult run = PlayTakingShots(3140, script, shots);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectAClearLog(run);
        EXPECT_TRUE(ScreenReached::From(run).Shows("RunCustomization")) << ScreenReached::From(run);
        ExpectShotsLookAsDesigned(shots);
    }
}

// A run started on a picked faction ship, played by a committed script with its step checks
// (PickedShipFirstFight.json) from "EveryShipUnlocked": the mouse clicks the Salvager's card by
// name and launches the run; the arrival, the first sun and the buoy are read by keys as in the
// chapter's opening, and the raider scout's fight opens on the Salvager. Each step checks what
// belongs to that ship and not to the Vanguard: the run saved on it, its 190 hull and three squadrons
// on the bridge, its own top view in the fight (the object of its look's prefab), its hangar and its
// single weapon. The pictures: the bridge at the sun, the fight opened paused and under way.
TEST_F(RunCustomizationShipsFlowTest, APickedShipIsTheOneOnTheBridgeAndInItsFirstFight) {
    CopyFixture("EveryShipUnlocked");
    const ScriptWriter script = ScriptWriter::Read(TestDataPath("PickedShipFirstFight.json"));
    const std::vector<ScriptShot> shots = {{3267, "PickedShipBridge.png"},
                                           {4633, "PickedShipFightStart.png"},
                                           {5013, "PickedShipFightUnderWay.png"}};
    const RunResult run = PlayTakingShots(5400, script, shots);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectEveryStepMatched(run);
    EXPECT_EQ(ScreenReached::From(run).main, "Fight") << ScreenReached::From(run);
    EXPECT_EQ(BattleshipOfTheRun(), "player-scrapper");
    ExpectShotsLookAsDesigned(shots);
}

}  // namespace
}  // namespace Velmora::App::Testing
