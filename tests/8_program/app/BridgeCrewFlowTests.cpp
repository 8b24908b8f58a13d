#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Velmora::App::Testing {
namespace {

// The bridge's crew in the executable, on the committed fixture "CrewAtNormalSun": the run of
// "AtNormalSun" (waiting at the spent sun of Maia Prime with 2 fuel) with three officers aboard,
// two story officers (Mara Voss, a pilot, and Ilan Dresk) and one generated from
// "officer-procedural-1", and the quiet-orbit event waiting at the beacon QC-47. The script
// (BridgeCrewEvent.json) continues the run at frame 200; the pointer rests on the third figure from
// 902 (its officer's card opens) and leaves it at 945; F opens the system map at 960, the beacon's
// line of the list is clicked at 1200. Arrived, the event's first line comes up with its choices,
// and 3 at 1620 sends a pilot down: Mara speaks in her bubble, and the script reads on with Return
// every 100 frames from 1800 to 2900. She leaves behind a fade, calls from the shuttle (the dialog's own
// view, a still of her figure as its portrait), comes back behind another fade and speaks again; the outcome
// panel counts the fuel she found and is acknowledged.
class BridgeCrewFlowTest : public ScriptedPlayTest {
protected:
    BridgeCrewFlowTest() : ScriptedPlayTest("velmora-bridgecrew-") {}

    RunResult Play(int _frames, const std::filesystem::path& _shot, const std::string& _language = "EN") {
        CopyFixture("CrewAtNormalSun");
        if (_language != "EN") UseLanguage(_language);
        return PlayWith(_frames, {.script = TestDataPath("BridgeCrewEvent.json"), .shot = _shot});
    }
    Engine::Json RunDocument() const { return Engine::Json::parse(ReadWhole(RunFile())); }
    // No error and no assertion; the French pack still lacks the run set-up stand-in's texts, which
    // the menu asks for when the run is continued.
    static void ExpectCleanLog(const RunResult& _run) {
        for (const std::string& line : UnexplainedFaults(_run)) ADD_FAILURE() << line;
    }
};

TEST_F(BridgeCrewFlowTest, TheCrewStandsIsHoveredSpeaksLeavesAndComesBackLookingAsDesigned) {
    struct Shot {
        int frame;
        const char* reference;
        const char* language = "EN";
    };
    // Three figures at rest, clear of the point's name card; the third figure hovered, its
    // officer's card beside it and above the screen's bottom, in English, French, German, Russian,
    // Spanish, Japanese and Chinese; Mara speaking in her bubble; the bridge at black with her gone; her call
    // from the shuttle in the dialog's view.
    const Shot shots[] = {
        {900, "BridgeCrewThreeOfficers.png"},
        {935, "BridgeCrewHoveredOfficer.png"},
        {935, "BridgeCrewHoveredOfficerFR.png", "FR"},
        {935, "BridgeCrewHoveredOfficerDE.png", "DE"},
        {935, "BridgeCrewHoveredOfficerJA.png", "JA"},
        {935, "BridgeCrewHoveredOfficerRU.png", "RU"},
        {935, "BridgeCrewHoveredOfficerES.png", "ES"},
        {935, "BridgeCrewHoveredOfficerZH.png", "ZH"},
        {1895, "BridgeCrewHeroSpeaks.png"},
        {2100, "BridgeCrewHeroAwayAtBlack.png"},
        {2260, "BridgeCrewHeroCalls.png"},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.reference);
        const std::filesystem::path file = folder / shot.reference;
        const RunResult run = Play(shot.frame, file, shot.language);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectCleanLog(run);
        ExpectLooksLike(file, shot.reference);
    }
}

// The same bridge with a pad in hand (BridgeConsolePad.json: A continues the run at 200, the right
// stick pushed right at 880): waiting at the sun, the console's corner names the officers' cycle,
// the system view's row keeping the rooms, the system map and the star map; once the stick has
// chosen the first officer, whose card opens, it names the heads-up parts' cycle beside it.
TEST_F(BridgeCrewFlowTest, WithThePadTheConsoleNamesTheOfficersCycleAndThenTheHeadsUpPartsLookingAsDesigned) {
    const struct {
        int frame;
        const char* reference;
    } shots[] = {{870, "BridgeConsolePadWaiting.png"}, {910, "BridgeConsolePadOfficerChosen.png"}};
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.reference);
        CopyFixture("CrewAtNormalSun");
        const std::filesystem::path file = folder / shot.reference;
        const RunResult run =
            PlayWith(shot.frame, {.script = TestDataPath("BridgeConsolePad.json"), .shot = file});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectCleanLog(run);
        ExpectLooksLike(file, shot.reference);
    }
}

// The whole event: the pilot's errand is saved as done at the beacon, its fuel counted after the
// jump's, and the crew is whole again.
TEST_F(BridgeCrewFlowTest, ThePilotsErrandEndsWithTheEventDoneItsFuelAndTheCrewWhole) {
    for (const char* language : {"EN", "FR"}) {
        SCOPED_TRACE(language);
        const RunResult run = Play(3100, folder / "last-frame.png", language);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectCleanLog(run);
        const Engine::Json document = RunDocument();
        EXPECT_EQ(document["currentPOIIndex"].get<int>(), 2);
        const Engine::Json& beacon =
            document["sectorNavigationModel"]["graph"]["systems"][2]["pointsOfInterest"][2];
        EXPECT_TRUE(beacon["eventWasDone"].get<bool>());
        // 2 fuel, one spent on the jump, the shuttle's find of one added as three by Normal's
        // resources factor (2.6).
        EXPECT_EQ(document["fuelAmount"].get<int>(), 4);
        ASSERT_EQ(document["officers"].size(), 3u);
        EXPECT_EQ(document["officers"][0]["officerKey"], "mara-voss");
    }
}

}  // namespace
}  // namespace Velmora::App::Testing
