#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Velmora::App::Testing {
namespace {

// The space scene's story effects in the executable, on two committed fixtures made from
// "AtNormalSun" (a run waiting at the sun of Maia Prime, an ambiance-red-dwarf system):
// "AtFolderSun", whose sun is the white folder sun and holds the folder story
// ("invisible-folder_event"), and "AtFlagshipWreck", whose sun holds the pirate flagship's wreck
// ("story-flagship-wreck", its foreground the pirate battleship); and "AtChapterEnd", the run in the
// exit system of the chapter's last sector, at its white folder sun. Each run is continued from the
// menu at frame 200; an event's dialog opens on the bridge, Return reads it on and 1 answers.
class SpaceSceneStoryFlowTest : public ScriptedPlayTest {
protected:
    static constexpr int SWIRL_FRAME = 950;
    static constexpr int ARRIVAL_FRAME = 1600;

    SpaceSceneStoryFlowTest() : ScriptedPlayTest("velmora-spacestory-") {}

    RunResult Play(const std::string& _fixture, const ScriptWriter& _script, int _frames,
                   const std::filesystem::path& _shot) {
        CopyFixture(_fixture);
        if (_fixture == "AtChapterEnd" && !chapterEnds) LeaveTheChaptersLastSector();
        const std::filesystem::path script = folder / "script.json";
        _script.Save(script);
        return PlayWith(_frames, {.script = script, .shot = _shot});
    }
    Engine::Json RunDocument() const { return Engine::Json::parse(ReadWhole(RunFile())); }
    Engine::Json ProfileDocument() const { return Engine::Json::parse(ReadWhole(Profile())); }
    const Engine::Json& CurrentSystem(const Engine::Json& _run) const {
        return _run["sectorNavigationModel"]["graph"]["systems"]
                   [_run["currentSystemIndex"].get<std::size_t>()];
    }
    // "AtChapterEnd" one sector earlier: its exit system leads to the chapter's last sector.
    void LeaveTheChaptersLastSector() const {
        Engine::Json run = Engine::Json::parse(ReadWhole(RunFile()));
        run["sectorNumber"] = run["sectorNumber"].get<int>() - 1;
        std::ofstream(RunFile(), std::ios::trunc) << run.dump(1);
    }
    // None of the assertions that stood for the space scene's effects, nor any other.
    static void ExpectCleanLog(const RunResult& _run) {
        for (const std::string& line : UnexplainedFaults(_run, {})) ADD_FAILURE() << line;
        EXPECT_EQ(_run.err.find("A FolderViz object must exist"), std::string::npos);
        EXPECT_EQ(_run.err.find("cannot play on this screen"), std::string::npos);
    }
    // Continue, read the opening line, answer 1, then read on every 60 frames.
    static ScriptWriter Answering(int _until) {
        ScriptWriter script;
        script.Key(200, "Return").Key(900, "Return").Key(960, "Return").Key(1020, "Alpha1");
        for (int frame = 1100; frame < _until; frame += 60) script.Key(frame, "Return");
        return script;
    }

    bool chapterEnds = true;
};

// Waking the folder: it powers up at the sun (slowly, the profile's first), the camera dives into
// it and the fleet comes out under the blue system's sun; the story is done, the profile has seen
// the folder's animation and the system is the blue one.
TEST_F(SpaceSceneStoryFlowTest, TheFolderStoryPowersTheFolderUpAndDivesIntoIt) {
    struct Shot {
        int frame;
        const char* reference;
    };
    const Shot shots[] = {{1300, "SpaceFolderPoweringUp.png"}, {1588, "SpaceFolderDive.png"}};
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.reference);
        const std::filesystem::path file = folder / shot.reference;
        ScriptWriter script = Answering(shot.frame);
        // Deep in the dive the folder's particles stream past the camera.
        if (shot.frame == 1588)
            script.Step(shot.frame - 1, "the folder's particles fly through the dive",
                        {{"objects", Engine::Json::array({"FolderParticles:ParticleEmitter"})}});
        const RunResult run = Play("AtFolderSun", script, shot.frame, file);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectCleanLog(run);
        ExpectLooksLike(file, shot.reference);
    }
    const std::filesystem::path file = folder / "after.png";
    const RunResult run = Play("AtFolderSun", Answering(2200), 2300, file);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectCleanLog(run);
    const Engine::Json after = RunDocument();
    const Engine::Json& system = CurrentSystem(after);
    EXPECT_EQ(system["systemAmbianceDefinitionId"], "Blue System B");
    EXPECT_TRUE(system["pointsOfInterest"][0]["eventWasDone"].get<bool>());
    EXPECT_TRUE(ProfileDocument()["hasSeenFolderAnim"].get<bool>());
}

// Finishing the flagship: the blast swells over the wreck (which goes 0.6 s in), the dialog closes
// on its last line, and the point keeps its event done.
TEST_F(SpaceSceneStoryFlowTest, TheFlagshipsWreckBlowsUpBehindTheGlass) {
    const std::filesystem::path file = folder / "SpaceFlagshipExplosion.png";
    const RunResult run = Play("AtFlagshipWreck", Answering(1185), 1185, file);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectCleanLog(run);
    ExpectLooksLike(file, "SpaceFlagshipExplosion.png");
    const RunResult done = Play("AtFlagshipWreck", Answering(1700), 1800, folder / "done.png");
    ASSERT_EQ(done.exitCode, 0) << done.err;
    ExpectCleanLog(done);
    EXPECT_TRUE(CurrentSystem(RunDocument())["pointsOfInterest"][0]["eventWasDone"].get<bool>());
}

// A chapter's last system: the system view goes, the space camera dives into the sun's folder, and
// once the dive is over the chapter ends as a victory (the run is over, the profile in chapter 2).
TEST_F(SpaceSceneStoryFlowTest, AChaptersLastSystemDivesIntoTheSunsFolderBeforeTheChapterEnds) {
    ScriptWriter script;
    script.Key(200, "Return");
    const std::filesystem::path file = folder / "SpaceChapterEndDive.png";
    ScriptWriter diving = script;
    diving.Step(789, "the folder's particles fly through the dive",
                {{"objects", Engine::Json::array({"FolderParticles:ParticleEmitter"})}});
    const RunResult run = Play("AtChapterEnd", diving, 790, file);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectCleanLog(run);
    ExpectLooksLike(file, "SpaceChapterEndDive.png");
    EXPECT_TRUE(std::filesystem::exists(RunFile())) << "not over yet";
    EXPECT_EQ(ProfileDocument()["chapterNumber"], 1);
    const RunResult ended = Play("AtChapterEnd", script, 1200, folder / "ended.png");
    ASSERT_EQ(ended.exitCode, 0) << ended.err;
    ExpectCleanLog(ended);
    EXPECT_FALSE(std::filesystem::exists(RunFile()));
    EXPECT_EQ(ProfileDocument()["chapterNumber"], 2);
}

// Chapter two's end (the same last system, the run and the profile in chapter two) unlocks the
// Church's battleship, and the unlock popup pictures the ship itself.
TEST_F(SpaceSceneStoryFlowTest, ChapterTwosEndUnlocksTheChurchsBattleshipAndThePopupPicturesIt) {
    CopyFixture("AtChapterEnd");
    for (const std::filesystem::path& document : {RunFile(), Profile()}) {
        Engine::Json json = Engine::Json::parse(ReadWhole(document));
        json["chapterNumber"] = 2;
        std::ofstream(document, std::ios::trunc) << json.dump(1);
    }
    ScriptWriter script;
    script.Key(200, "Return");
    const std::filesystem::path scriptFile = folder / "script.json";
    script.Save(scriptFile);
    const std::filesystem::path file = folder / "ChapterTwoEndUnlock.png";
    const RunResult ended = PlayWith(1200, {.script = scriptFile, .shot = file});
    ASSERT_EQ(ended.exitCode, 0) << ended.err;
    ExpectCleanLog(ended);
    ExpectLooksLike(file, "ChapterTwoEndUnlock.png");
    const Engine::Json profile = ProfileDocument();
    EXPECT_EQ(profile["chapterNumber"], 3);
    ASSERT_EQ(profile["unlocksData"]["items"].size(), 1u);
    EXPECT_EQ(profile["unlocksData"]["items"][0]["unlockKey"], "battleship-player-church");
    EXPECT_EQ(profile["recentlyUnlockedBattleshipIds"], Engine::Json::array({"player-church"}));
}

// A sector's exit system: after the 3 s wait the space camera jumps into the interstice (the swirl
// opens as the camera pushes away from the sun), the next sector's title shows while the run moves
// on to it, and the jump comes out at the new sector's entrance.
TEST_F(SpaceSceneStoryFlowTest, ASectorsExitJumpsThroughTheIntersticeIntoTheNextSector) {
    chapterEnds = false;
    ScriptWriter script;
    script.Key(200, "Return");
    const Engine::Json before = [&] {
        CopyFixture("AtChapterEnd");
        LeaveTheChaptersLastSector();
        return RunDocument();
    }();
    const std::filesystem::path swirl = folder / "SpaceSectorJumpSwirl.png";
    const RunResult jumping = Play("AtChapterEnd", script, SWIRL_FRAME, swirl);
    ASSERT_EQ(jumping.exitCode, 0) << jumping.err;
    ExpectCleanLog(jumping);
    ExpectLooksLike(swirl, "SpaceSectorJumpSwirl.png");
    EXPECT_EQ(RunDocument()["sectorNumber"], before["sectorNumber"]) << "still in the sector left";

    const std::filesystem::path arrival = folder / "SpaceSectorJumpArrival.png";
    const RunResult arrived = Play("AtChapterEnd", script, ARRIVAL_FRAME, arrival);
    ASSERT_EQ(arrived.exitCode, 0) << arrived.err;
    ExpectCleanLog(arrived);
    ExpectLooksLike(arrival, "SpaceSectorJumpArrival.png");
    const Engine::Json after = RunDocument();
    EXPECT_EQ(after["sectorNumber"].get<int>(), before["sectorNumber"].get<int>() + 1);
    EXPECT_EQ(after["chapterNumber"], before["chapterNumber"]);
    EXPECT_EQ(ProfileDocument()["chapterNumber"], 1) << "the chapter goes on";
}

}  // namespace
}  // namespace Velmora::App::Testing
