#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace Velmora::App::Testing {
namespace {

// The input a player is still sending to a fight when it ends stays the fight's. The run's last
// fight has no outcome panel: the Scrapper Queen's fortress hands straight back to her dialog,
// whose first line after the fight ("Keep the gate, Admiral") appears while the player may still
// be clicking at her hull, pausing with Space or confirming targets with the pad's A. The finale's
// script ("AtRegulus", ScriptedChapterFinale.json) is played up to that line; then each device
// sends three presses of its fight input within the moment the line settles. The line stays on
// screen and waits: only a press after it has settled reads it on, to Marrow's word, which waits in
// turn for its own.
class ScriptedChapterAfterFightTest : public ScriptedPlayTest, public ::testing::WithParamInterface<Device> {
protected:
    ScriptedChapterAfterFightTest() : ScriptedPlayTest("velmora-afterfight-") {}

    static constexpr const char* kQueensLine = "Keep the gate, Admiral";
    static constexpr const char* kMarrowsLine = "The fortress is silent, Admiral";
    // The finale's wait for the Queen's word holds near frame 10353; the process stops well after
    // Marrow's word.
    static constexpr int kFrames = 11400;

    // The finale's script up to the wait that holds as the Queen's first line after the fight
    // appears.
    static ScriptWriter UpToTheQueensWord() {
        ScriptWriter script;
        std::ifstream in(TestDataPath("ScriptedChapterFinale.json"));
        const Engine::Json finale = Engine::Json::parse(in, nullptr, false);
        if (!finale.is_object() || !finale.contains("events")) {
            ADD_FAILURE() << "ScriptedChapterFinale.json is not a replay script";
            return script;
        }
        for (const Engine::Json& entry : finale["events"]) {
            script.Add(entry);
            const bool queensWord = entry.contains("wait") && entry["wait"].contains("text") &&
                                    entry["wait"]["text"] == kQueensLine;
            if (queensWord) return script;
        }
        ADD_FAILURE() << "the finale's script has no wait for the Queen's word";
        return script;
    }

    // Three presses of the device's fight input, 8 frames apart, from the frame after the line
    // appears: clicks at her hull room, the fight's pause key, the pad's confirm.
    static void PressAsInTheFight(ScriptWriter& _script, Device _device) {
        for (const int frame : {4, 12, 20}) {
            switch (_device) {
                case Device::Mouse:
                    _script.Add(frame, {{"click", Engine::Json::array({909.0, 499.0})}});
                    break;
                case Device::Keyboard:
                    _script.Key(frame, "Space");
                    break;
                case Device::Pad:
                    _script.Pad(frame, "A");
                    break;
            }
        }
        if (_device == Device::Mouse) _script.Hover(0, 269.0f, 139.0f);
    }
};

TEST_P(ScriptedChapterAfterFightTest, TheFirstLineAfterTheLastFightWaitsForItsOwnInput) {
    const Device device = GetParam();
    ScriptWriter script = UpToTheQueensWord();
    PressAsInTheFight(script, device);
    script.Step(34, "the fight's input sent as the line appears leaves the Queen's word on screen",
                {{"main", "Exploration"}, {"text", kQueensLine}});
    script.Wait("the Queen's word, typed out, waits for the player",
                {{"text", kQueensLine}, {"hints", "Continue"}}, 600);
    // Read on by the same device.
    switch (device) {
        case Device::Mouse:
            script.Click(30, 269.0f, 139.0f);
            break;
        case Device::Keyboard:
            script.Key(30, "Return");
            break;
        case Device::Pad:
            script.Pad(30, "A");
            break;
    }
    script.Wait("a press reads it on to Marrow's word, which waits in turn",
                {{"text", kMarrowsLine}, {"hints", "Continue"}}, 600);
    script.Step(60, "Marrow's word stays until its own input", {{"text", kMarrowsLine}});

    CopyFixture("AtRegulus");
    const RunResult run = PlayUndrawn(kFrames, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectEveryStepMatched(run);
}

INSTANTIATE_TEST_SUITE_P(, ScriptedChapterAfterFightTest,
                         ::testing::Values(Device::Mouse, Device::Keyboard, Device::Pad), DeviceTestName);

}  // namespace
}  // namespace Velmora::App::Testing
