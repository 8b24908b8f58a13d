#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace Velmora::App::Testing {
namespace {

// Presses as quick as a player's: each key, pad button or mouse click of a committed script pressed
// and let go within one frame ("state": "tap") instead of over two. The game must take every one of
// them as it takes the slower presses.
class QuickPressFlowTest : public ScriptedPlayTest {
protected:
    QuickPressFlowTest() : ScriptedPlayTest("velmora-quick-") {}

    // The committed script with each press released at the next frame turned into a tap at the
    // frame of the press, and each click (which lets go at the next frame) into the pointer's move
    // there and a tap of its button; the other entries as they are. Saved in the test folder.
    std::filesystem::path AsTaps(const std::string& _script, const std::string& _saved,
                                 const Engine::Json& _extra = Engine::Json::array(),
                                 int _clicksExpected = 0) const {
        Engine::Json document = Engine::Json::parse(ReadWhole(TestDataPath(_script)));
        const Engine::Json& events = document["events"];
        Engine::Json taps = Engine::Json::array();
        std::vector<bool> merged(events.size(), false);
        int tapCount = 0;
        int clickCount = 0;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (merged[i]) continue;
            Engine::Json entry = events[i];
            if (entry.contains("click")) {
                const int frame = entry.value("frame", 0);
                Engine::Json move = {{"frame", frame}};
                move[entry["click"].is_string() ? "hover" : "pointer"] = entry["click"];
                taps.push_back(move);
                taps.push_back(
                    {{"frame", frame}, {"mouse", entry.value("button", "Left")}, {"state", "tap"}});
                ++clickCount;
                continue;
            }
            for (const char* kind : {"key", "gamepad"}) {
                if (!entry.contains(kind) || entry.value("state", "") != "down") continue;
                for (std::size_t j = i + 1; j < events.size() && j < i + 4; ++j) {
                    const Engine::Json& next = events[j];
                    if (next.contains(kind) && next[kind] == entry[kind] && next.value("state", "") == "up" &&
                        next.value("frame", -1) == entry["frame"].get<int>() + 1) {
                        merged[j] = true;
                        entry["state"] = "tap";
                        ++tapCount;
                        break;
                    }
                }
            }
            taps.push_back(entry);
        }
        EXPECT_GT(tapCount, 10) << _script << " has presses to turn into taps";
        EXPECT_EQ(clickCount, _clicksExpected) << _script << "'s clicks";
        // A wait starts a new stretch whose frames count from the frame after it holds: the extra
        // entries join the last stretch, in frame order.
        std::size_t lastStretch = 0;
        for (std::size_t i = 0; i < taps.size(); ++i) {
            if (taps[i].contains("wait")) lastStretch = i + 1;
        }
        for (const Engine::Json& entry : _extra) taps.push_back(entry);
        std::stable_sort(taps.begin() + static_cast<std::ptrdiff_t>(lastStretch), taps.end(),
                         [](const Engine::Json& _a, const Engine::Json& _b) {
                             return _a.value("frame", 0) < _b.value("frame", 0);
                         });
        document["events"] = taps;
        const std::filesystem::path file = folder / _saved;
        std::ofstream(file, std::ios::trunc) << document.dump(1);
        return file;
    }
};

// The first launch by keys: consent, the main menu, the awakening's dialog read line by line and run
// customisation, whose officer window is walked by the arrow keys. Tapped, it saves the same run
// and profile as pressed over two frames.
TEST_F(QuickPressFlowTest, TapsThroughTheMainMenuADialogAndRunCustomisationDoWhatPressesDo) {
    constexpr int kFrames = 3700;
    std::string pressed[2];
    std::string tapped[2];
    RunResult run = PlayWith(kFrames, {.script = TestDataPath("FirstLaunch.json")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    pressed[0] = ReadWhole(RunFile());
    pressed[1] = ReadWhole(Profile());
    ASSERT_FALSE(pressed[0].empty()) << "the run started";

    std::filesystem::remove_all(data);
    run = PlayWith(kFrames, {.script = AsTaps("FirstLaunch.json", "FirstLaunchTaps.json")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(ScreenReached::From(run).Shows("CommandCenter")) << ScreenReached::From(run);
    tapped[0] = ReadWhole(RunFile());
    tapped[1] = ReadWhole(Profile());
    EXPECT_EQ(tapped[0], pressed[0]) << "the same battleship, officers and difficulty";
    EXPECT_EQ(tapped[1], pressed[1]);
}

// The chapter's opening, every key, pad button and click tapped: the menu and run customisation by
// the mouse, the story dialogs (an answer clicked), the star map by the pad, the system map by the
// mouse and the beacon's fight, whose squadrons' lesson is read by tapped keys.
// Tab is held down while the lesson shows (frames of the opening's last stretch, after the wait for
// the fight): the fight stays stopped under it, and every step of the
// script matches with a clear log.
TEST_F(QuickPressFlowTest, TapsThroughTheOpeningIntoAFightMatchEveryStepAndALessonHoldsTheFightUnderTab) {
    CopyFixture("FreshProfile");
    const Engine::Json tab = Engine::Json::array({
        {{"frame", 101}, {"key", "Tab"}, {"state", "down"}},
        {{"frame", 125},
         {"step", "the lesson keeps the fight stopped, Tab held"},
         {"expect", {{"main", "Fight"}, {"open", Engine::Json::array({"lesson", "fight paused"})}}}},
        {{"frame", 130}, {"key", "Tab"}, {"state", "up"}},
    });
    const RunResult run =
        PlayWith(7060, {.script = AsTaps("ScriptedOpening.json", "OpeningTaps.json", tab, 8)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectEveryStepMatched(run);
    EXPECT_EQ(ScreenReached::From(run).main, "Fight");
}

}  // namespace
}  // namespace Velmora::App::Testing
