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

// The forge of the system view, played in the executable from "AtAForge": the run of "AtAShop"
// waiting at its launch point, event done, where a forge with two forgings and not yet opened
// stands instead of the shop; the player has 23 fuel, a fighter and a frigate of the first mark.
// The run continues at frame 200 and waits at the point from about 700, with the forge's card at
// the bottom right. Positions are the layout's (from the screen's centre, y up).
class ForgeFlowTest : public ScriptedPlayTest {
protected:
    ForgeFlowTest() : ScriptedPlayTest("velmora-forge-") {}

    static constexpr float kOpenX = 537, kOpenY = -266;
    static constexpr float kItemX = -310, kFirstItemY = 143, kSecondItemY = 93;
    static constexpr float kCloseX = 470, kCloseY = 195;

    void SetUp() override {
        ScriptedPlayTest::SetUp();
        CopyFixture("AtAForge");
    }
    static const Engine::Json& Forge(const Engine::Json& _run) {
        return _run["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0]["omniforge"];
    }
    // The forging of the first squadron (a fighter of the first mark) is in the saved run.
    static void ExpectTheFighterForged(const Engine::Json& _saved, const std::string& _guid) {
        EXPECT_EQ(_saved["fuelAmount"].get<int>(), 21);
        const Engine::Json& forge = Forge(_saved);
        EXPECT_EQ(forge["stock"].get<int>(), 1);
        EXPECT_TRUE(forge["opened"].get<bool>());
        EXPECT_EQ(forge["forgedSquadrons"], Engine::Json::array({_guid}));
        const Engine::Json& squadrons = _saved["squadrons"];
        ASSERT_EQ(squadrons.size(), 2u);
        EXPECT_NE(squadrons[0]["squadronKey"].get<std::string>(), "fighter-mk1");
        EXPECT_EQ(squadrons[0]["guid"].get<std::string>(), _guid);
        EXPECT_EQ(squadrons[1]["squadronKey"].get<std::string>(), "frigate-mk1");
    }
    std::string FirstGuid() const { return ReadJson(RunFile())["squadrons"][0]["guid"].get<std::string>(); }
};

// Each device forges the fighter and leaves the forge, the saved run having the forging, the fuel
// and the forge's stock, the system view back. The mouse: the card's button opens the forge, which
// opens for 3 s; the fighter's entry is hovered (the opening shot) and clicked, the forging runs
// (the mid-forging shot) and the close button leaves. The keyboard: F opens the forge, Down picks
// the fighter and Return forges it, Escape leaves (in French, the opened forge with the fighter
// picked). The pad: X opens the forge, down picks the fighter and A forges it, B leaves.
struct ForgePicture {
    int frame;
    const char* reference;
    bool french = false;
};
struct ForgeByDevice {
    std::function<void(ScriptWriter&)> play;
    std::vector<ForgePicture> pictures;
};

class ForgeByDeviceTest : public ForgeFlowTest, public ::testing::WithParamInterface<Device> {
protected:
    static ForgeByDevice Case(Device _device) {
        switch (_device) {
            case Device::Mouse:
                return {[](ScriptWriter& _script) {
                            _script.Click(760, kOpenX, kOpenY)
                                .Hover(980, kItemX, kFirstItemY)
                                .Click(1010, kItemX, kFirstItemY)
                                .Click(1300, kCloseX, kCloseY);
                        },
                        {{1000, "ForgeOpening.png"}, {1100, "ForgeForging.png"}}};
            case Device::Keyboard:
                return {
                    [](ScriptWriter& _script) {
                        _script.Key(750, "F").Key(980, "DownArrow").Key(1010, "Return").Key(1300, "Escape");
                    },
                    {{1000, "ForgeOpeningFR.png", true}}};
            case Device::Pad:
                return {[](ScriptWriter& _script) {
                            _script.Pad(750, "X").Pad(980, "DPadDown").Pad(1010, "A").Pad(1300, "B");
                        },
                        {}};
        }
        return {};
    }
};

TEST_P(ForgeByDeviceTest, TheDeviceForgesTheFighter) {
    const ForgeByDevice device = Case(GetParam());
    const std::string guid = FirstGuid();
    ScriptWriter script = Continue();
    device.play(script);
    const RunResult run = Play(1400, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectTheFighterForged(ReadJson(RunFile()), guid);
    EXPECT_EQ(ScreenReached::From(run).main, "Exploration");
    for (const ForgePicture& picture : device.pictures) {
        SCOPED_TRACE(picture.reference);
        CopyFixture("AtAForge");
        if (picture.french) UseFrench();
        const RunResult drawn = Play(picture.frame, script);
        ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
        ExpectAClearLog(drawn);
        ExpectLooksLike(LastFrame(), picture.reference);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, ForgeByDeviceTest,
                         ::testing::Values(Device::Mouse, Device::Keyboard, Device::Pad), DeviceTestName);

}  // namespace
}  // namespace Velmora::App::Testing
