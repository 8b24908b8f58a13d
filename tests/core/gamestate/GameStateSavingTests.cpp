/*
 * Saves a profile and a run through GameState, loads them back and compares. The first test
 * expects both to return with their values. The second spoils the run file between saving and
 * loading, and expects the profile to survive, the run to be dropped, one error to be reported and
 * the files to be backed up. The save classes keep static state, so the fixture resets them after
 * each test.
 */
#include "core/gamestate/RunTestSupport.h"

#include "core/gamestate/GameState.h"
#include "core/profile/SaveState.h"
#include "core/save/SaveFileContainer.h"
#include "core/save/SaveFiles.h"
#include "core/save/SerializationErrorKind.h"
#include "definitions/BattleshipDefinition.h"
#include "engine/Files.h"
#include "playerstatus/BattleshipState.h"
#include "playerstatus/PlayerState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace Velmora {
namespace {

// The game state through its save files, with the real documents, in the release form.
class GameStateSaving : public ::testing::Test {
protected:
    void SetUp() override { SaveFileContainer::SetDevelopmentFormOverride(false); }
    // A run with the player's ship and the first sector's map.
    RunState& StartRun() {
        // The order matters: the new run must be current before game.Run() is read, and the ship
        // is chosen before Initialize.
        GameState::StartNewRun(11, false);
        RunState& run = game.Run();
        run.SetBattleShip("player-empire", {});
        run.Initialize();
        return run;
    }
    void TearDown() override {
        SaveFiles::Reset();
        SaveFileContainer::Reset();
    }

    // Declared before log, so it is destroyed after it, and both outlive TearDown.
    TestSupport::RunGame game;
    Velmora::TestSupport::LogCapture log;
};

TEST_F(GameStateSaving, TheProfileAndTheRunComeBackFromTheirFiles) {
    log.Allow("No fight-side factory registered: no ");
    const RunState& run = StartRun();
    game.Profile().SetLaunchCount(7);
    // The values are copied out now, because after loading the test asks game.Run() again rather
    // than trust the old reference.
    const int sector = run.SectorNumber();
    const std::string battleship = run.PlayerState().Battleship()->BattleshipDef()->Id();
    ASSERT_TRUE(GameState::Save());
    ASSERT_TRUE(GameState::SaveStateFileExists());
    ASSERT_TRUE(GameState::RunStateFileExists());

    EXPECT_TRUE(GameState::LoadFromFiles());
    ASSERT_TRUE(GameState::HasSaveState());
    EXPECT_EQ(game.Profile().LaunchCount(), 7);
    ASSERT_TRUE(GameState::HasCurrentRunState());
    EXPECT_EQ(game.Run().SectorNumber(), sector);
    EXPECT_TRUE(GameState::HasGraphGenerated());
    ASSERT_TRUE(GameState::HasBattleship());
    EXPECT_EQ(game.Run().PlayerState().Battleship()->BattleshipDef()->Id(), battleship);
}

TEST_F(GameStateSaving, ARunFileThatIsNotBase64LeavesTheProfileAndABackup) {
    log.Allow("No fight-side factory registered: no ");
    log.Expect("Save file is not valid Base64: ");
    log.Expect("Error during save loading ");
    StartRun();
    game.Profile().SetLaunchCount(3);
    ASSERT_TRUE(GameState::Save());
    // Saving first makes both files good, then only the run file is replaced. Braces are outside
    // the Base64 alphabet, so decoding fails before any JSON is parsed.
    ASSERT_TRUE(Engine::Files::WriteAllText(GameState::GetRunStateFullPath(), "not {base64}"));
    std::vector<SerializationErrorKind> kinds;
    Engine::Subscription subscription = GameState::OnSerializationError().Subscribe(
        [&](std::exception_ptr _exception, SerializationErrorKind _kind, const std::string&,
            const std::vector<Core::SerializationErrorEntry>*) {
            EXPECT_TRUE(_exception != nullptr);
            kinds.push_back(_kind);
        });

    // One bad file is enough for false, even though the profile did load. Callers must therefore
    // ask HasSaveState and HasCurrentRunState to learn what they got.
    EXPECT_FALSE(GameState::LoadFromFiles());
    ASSERT_TRUE(GameState::HasSaveState());
    EXPECT_EQ(game.Profile().LaunchCount(), 3);
    EXPECT_FALSE(GameState::HasCurrentRunState());
    // Comparing the whole vector also proves that the profile raised no error and the run raised
    // just one.
    EXPECT_EQ(kinds, std::vector{SerializationErrorKind::LoadRunStateError});
    // The damaged file stays where it was; the backup is a copy.
    EXPECT_TRUE(GameState::RunStateFileExists());
    const std::vector<std::string> backedUp = GameState::GetBackupedStates(GameState::MAX_BACKUPED_FILES);
    ASSERT_FALSE(backedUp.empty());
    // The list holds paths inside a backup folder, so the parent gives the folder shared by the
    // files checked below.
    const std::filesystem::path backup = std::filesystem::path(backedUp.front()).parent_path();
    EXPECT_EQ(Engine::Files::ReadAllText(backup / "runstate_data"), "not {base64}");
    // The profile is backed up too, although it was readable.
    EXPECT_TRUE(Engine::Files::Exists(backup / "saved_data"));
    EXPECT_FALSE(Engine::Files::Exists(backup / "runstate_errors.txt"));  // no document was read
}

}  // namespace
}  // namespace Velmora
