#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

using ::testing::IsEmpty;

// The battleship upgrade screen, played in the executable from "AtAShop" (a run waiting at the
// launch point with 400 scrap, its squadron and weapon docks at level 2 of 4), with the profile
// past its first expedition so that the system view shows its upgrade button at the first
// systems. The run continues at frame 200 and waits at the point from about 700. Positions are
// the layout's (from the screen's centre, y up).
class UpgradeFlowTest : public ScriptedPlayTest {
protected:
    UpgradeFlowTest() : ScriptedPlayTest("velmora-upgrades-") {}

    static constexpr float kUpgradeButtonX = 230, kUpgradeButtonY = -268;
    // The increase button of the first widget of the first column, and the screen's close button.
    static constexpr float kFirstIncreaseX = -284, kFirstIncreaseY = 107;
    static constexpr float kCloseX = 416, kCloseY = 220;

    void SetUp() override {
        ScriptedPlayTest::SetUp();
        Prepare();
    }
    void Prepare() {
        CopyFixture("AtAShop");
        Engine::Json profile = ReadJson(Profile());
        profile["hasDoneFirstExpedition"] = true;
        std::ofstream(Profile(), std::ios::trunc) << profile.dump(1);
    }
    // The saved level of an upgrade type.
    static int LevelOf(const Engine::Json& _run, int _type) {
        for (const Engine::Json& item : _run["upgrades"]["items"])
            if (item["upgradeKey"].get<int>() == _type) return item["upgradeLevel"].get<int>();
        return -1;
    }
};

// Each device buys an upgrade and closes the screen: the saved run has the level and the scrap
// paid, the other column untouched, and the system view is back. The mouse: the system view's
// button opens the screen, the first squadron widget's increase button buys the third squadron
// dock, the close button shuts the screen. The keyboard and the pad: X (right trigger) opens the
// screen on the first squadron widget, the right arrow (pad right) goes to the next column, Return
// (A) buys there and Escape (B) closes.
struct UpgradeByDevice {
    std::function<void(ScriptWriter&)> play;
    int type;       // the upgrade bought
    int level;      // its level after
    int scrap;      // the scrap left of 400
    int untouched;  // an upgrade left at its level 2
};

class UpgradeByDeviceTest : public UpgradeFlowTest, public ::testing::WithParamInterface<Device> {
protected:
    static UpgradeByDevice Case(Device _device) {
        switch (_device) {
            case Device::Mouse:
                return {[](ScriptWriter& _script) {
                            _script.Click(760, kUpgradeButtonX, kUpgradeButtonY)
                                .Click(840, kFirstIncreaseX, kFirstIncreaseY)
                                .Click(920, kCloseX, kCloseY);
                        },
                        2, 3, 340, 4};  // SquadronDock bought, WeaponDock untouched
            case Device::Keyboard:
                return {
                    [](ScriptWriter& _script) {
                        _script.Key(760, "X").Key(800, "RightArrow").Key(830, "Return").Key(900, "Escape");
                    },
                    4, 3, 330, 2};  // WeaponDock bought, SquadronDock untouched
            case Device::Pad:
                return {[](ScriptWriter& _script) {
                            _script.Stick(760, "RightTrigger", 1.0f, 3)
                                .Pad(800, "DPadRight")
                                .Pad(810, "DPadRight")
                                .Pad(830, "A")
                                .Pad(900, "B");
                        },
                        8, 1, 310, 2};  // HullBar bought, SquadronDock untouched
        }
        return {};
    }
};

TEST_P(UpgradeByDeviceTest, TheDeviceBuysAnUpgradeAndClosesTheScreen) {
    const UpgradeByDevice device = Case(GetParam());
    ScriptWriter script = Continue();
    device.play(script);
    const RunResult run = Play(1000, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    const Engine::Json saved = ReadJson(RunFile());
    EXPECT_EQ(LevelOf(saved, device.type), device.level);
    EXPECT_EQ(LevelOf(saved, device.untouched), 2);
    EXPECT_EQ(saved["scrapAmount"].get<int>(), device.scrap);
    EXPECT_EQ(ScreenReached::From(run).main, "Exploration");
}

INSTANTIATE_TEST_SUITE_P(Devices, UpgradeByDeviceTest,
                         ::testing::Values(Device::Mouse, Device::Keyboard, Device::Pad), DeviceTestName);

// The screen as it opens, its first squadron widget selected, in English and French.
TEST_F(UpgradeFlowTest, TheScreenOnScreen) {
    RunResult run = Play(820, Continue().Key(760, "X"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectLooksLike(LastFrame(), "UpgradeScreen.png");
    Prepare();
    UseFrench();
    run = Play(820, Continue().Key(760, "X"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectLooksLike(LastFrame(), "UpgradeScreenFR.png");
}

}  // namespace
}  // namespace Velmora::App::Testing
