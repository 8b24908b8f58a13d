/*
 * Saves a profile and a run through the static GameState functions, loads them back and compares,
 * first with good files and then with a damaged run file. Profile and run lie in separate files,
 * so a run that fails to load must leave the profile usable. The damage is done on disk between
 * Save and LoadFromFiles, once WaitForSaves has returned. The failure is then read from the return
 * value, the raised error event, the log and the backup folder.
 */
#include "4_game/gamestate/RunTestSupport.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/engine/Files.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/save/SaveFileContainer.h"
#include "2_rules/save/SaveFiles.h"
#include "2_rules/save/SerializationErrorKind.h"
#include "4_game/gamestate/GameState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace Velmora {
namespace {

// The game state through its save files, with the real documents, in the release form.
class GameStateSaving : public ::testing::Test {
protected:
    // The form is set by a static call and not on the fixture, so it would outlast the test
    // without the reset in TearDown.
    void SetUp() override { SaveFileContainer::SetDevelopmentFormOverride(false); }
    // A run with the player's ship and the first sector's map.
    RunState& StartRun() {
        // The false leaves the sector map unbuilt; Initialize below provides it, once the ship is
        // set.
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

    TestSupport::RunGame game;
    // Declared after the game, the capture is built after it and destroyed before it.
    Velmora::TestSupport::LogCapture log;
};

TEST_F(GameStateSaving, TheProfileAndTheRunComeBackFromTheirFiles) {
    log.Allow("No fight-side factory registered: no ");
    const RunState& run = StartRun();
    game.Profile().SetLaunchCount(7);
    // Sector and ship id are copied out before the load, because loading may replace the current
    // run and leave the reference above pointing at a freed one. The checks after the load go
    // through game.Run() again.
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
    // The damage has to be the last write. A save still under way could otherwise put the good
    // document back over it.
    SaveFiles::WaitForSaves();
    // Braces and the space are outside the Base64 alphabet, so the load fails at decoding, before
    // there is a document to parse.
    ASSERT_TRUE(Engine::Files::WriteAllText(GameState::GetRunStateFullPath(), "not {base64}"));
    std::vector<SerializationErrorKind> kinds;
    // The handler writes into a local vector by reference, so the subscription is declared after
    // that vector and ends before it.
    Engine::Subscription subscription = GameState::OnSerializationError().Subscribe(
        [&](std::exception_ptr _exception, SerializationErrorKind _kind, const std::string&,
            const std::vector<Core::SerializationErrorEntry>*) {
            EXPECT_TRUE(_exception != nullptr);
            kinds.push_back(_kind);
        });

    // False reports the run's failure alone: the profile from the same call is loaded and keeps
    // its count of 3.
    EXPECT_FALSE(GameState::LoadFromFiles());
    ASSERT_TRUE(GameState::HasSaveState());
    EXPECT_EQ(game.Profile().LaunchCount(), 3);
    EXPECT_FALSE(GameState::HasCurrentRunState());
    // Comparing with a one-item list checks both the kind and that the error was raised just once.
    EXPECT_EQ(kinds, std::vector{SerializationErrorKind::LoadRunStateError});
    EXPECT_TRUE(GameState::RunStateFileExists());
    const std::vector<std::string> backedUp = GameState::GetBackupedStates(GameState::MAX_BACKUPED_FILES);
    ASSERT_FALSE(backedUp.empty());
    // The returned paths name files inside a backup folder; the parent is the folder that holds
    // the copies of both save files.
    const std::filesystem::path backup = std::filesystem::path(backedUp.front()).parent_path();
    EXPECT_EQ(Engine::Files::ReadAllText(backup / "runstate_data"), "not {base64}");
    EXPECT_TRUE(Engine::Files::Exists(backup / "saved_data"));
    EXPECT_FALSE(Engine::Files::Exists(backup / "runstate_errors.txt"));  // no document was read
}

// A run document that reads whole but cannot be rebuilt names its cause: in the entries passed
// with the error and in the "runstate_errors.txt" dump of the backup.
TEST_F(GameStateSaving, ARunThatCannotBeRebuiltIsReportedWithItsCauseAndDumped) {
    struct Case {
        const char* name;
        void (*damage)(Engine::Json&);
        // One text per case, looked for in the log, in the entry passed with the error and in the
        // dump.
        const char* cause;
    };
    const Case cases[] = {
        {"bad link index",
         [](Engine::Json& _run) {
             // The document still parses with this value. The fault shows when the links are
             // joined to the systems, as there is no system 99 to join.
             _run["sectorNavigationModel"]["graph"]["systemConnections"][0]["toSystem"] = 99;
         },
         "names no pair of systems"},
        {"no battleship id", [](Engine::Json& _run) { _run.erase("battleshipId"); },
         "Unable to find battleship definition"},
    };
    log.Allow("No fight-side factory registered: no ");
    StartRun();
    ASSERT_TRUE(GameState::Save());
    SaveFiles::WaitForSaves();
    // The good text is read once, before the first damage, so each case starts from a whole
    // document and carries a single fault.
    const std::string written = SaveFileContainer::LoadFromDisk(GameState::GetRunStateFullPath());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Engine::Json run = Engine::Json::parse(written);
        test.damage(run);
        // Written through the container, unlike the plain text of the test above, so that decoding
        // succeeds and the load gets as far as the rebuild.
        SaveFileContainer::SaveOnDisk(GameState::GetRunStateFullPath(), run.dump(),
                                      SaveFormatForcedMode::None);
        // Earlier backups are removed, so the one found after the load comes from this case and
        // not from the one before.
        for (const std::string& folder : GameState::GetBackupedStates(100))
            Engine::Files::DeleteRecursive(std::filesystem::path(folder).parent_path());

        // The cause, as logged by the rebuild and again with the error, and the load's report.
        log.Allow("No fight-side factory registered: no ");
        log.Expect(test.cause, 3);
        log.Expect("Error during save loading ");
        // The name is compared as a std::string because two plain char pointers would compare by
        // address.
        log.Expect(test.name == std::string("bad link index") ? "Save error: sectorNavigationModel"
                                                              : "Save error: battleshipId");
        std::vector<std::string> entries;
        bool withException = false;
        Engine::Subscription subscription = GameState::OnSerializationError().Subscribe(
            [&](std::exception_ptr _exception, SerializationErrorKind _kind, const std::string&,
                const std::vector<Core::SerializationErrorEntry>* _errors) {
                EXPECT_EQ(_kind, SerializationErrorKind::LoadRunStateError);
                withException = _exception != nullptr;
                // The entry list is a pointer and may be null, so it is tested before use. Its
                // entries are copied as text to be checked after the load.
                if (_errors != nullptr)
                    for (const auto& entry : *_errors) entries.push_back(entry.ToString());
            });
        EXPECT_FALSE(GameState::LoadFromFiles());
        EXPECT_FALSE(GameState::HasCurrentRunState());
        EXPECT_TRUE(withException);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_NE(entries.front().find(test.cause), std::string::npos) << entries.front();

        const std::vector<std::string> backedUp = GameState::GetBackupedStates(1);
        ASSERT_FALSE(backedUp.empty());
        const std::filesystem::path backup = std::filesystem::path(backedUp.front()).parent_path();
        const std::optional<std::string> dump = Engine::Files::ReadAllText(backup / "runstate_errors.txt");
        ASSERT_TRUE(dump.has_value());
        EXPECT_NE(dump->find(test.cause), std::string::npos) << *dump;
        // Verified inside the loop, so an unmet expectation is reported under this case's trace
        // and not after the last one.
        log.Verify();
    }
}

}  // namespace
}  // namespace Velmora
