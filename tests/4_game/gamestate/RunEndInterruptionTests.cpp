#include "4_game/gamestate/RunTestSupport.h"

#include "1_foundation/engine/Files.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/save/SaveFileContainer.h"
#include "2_rules/save/SaveFiles.h"
#include "2_rules/save/SavePaths.h"
#include "4_game/gamestate/GameState.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Velmora {
namespace {

// The slot's files, by path, as bytes.
using SlotFiles = std::map<std::filesystem::path, std::string>;

SlotFiles ReadSlot() {
    SlotFiles files;
    for (const auto& file : Engine::Files::ListFiles(SavePaths::GetMainSaveDirectory()))
        files[file] = Engine::Files::ReadAllText(file).value_or(std::string());
    return files;
}

void RestoreSlot(const SlotFiles& _files) {
    for (const auto& file : Engine::Files::ListFiles(SavePaths::GetMainSaveDirectory()))
        EXPECT_TRUE(Engine::Files::Delete(file));
    for (const auto& [path, bytes] : _files) EXPECT_TRUE(Engine::Files::WriteAllText(path, bytes));
}

// A won run ends in one save of the profile (the victory counted) and the deletion of the run
// file; the game may stop between the two.
class RunEndInterruption : public ::testing::Test {
protected:
    void SetUp() override {
        SaveFileContainer::SetDevelopmentFormOverride(false);
        log.Allow("No fight-side factory registered: no ");
        log.Allow("Time span between two immediate saves must be greater than 0.5 seconds.");
        GameState::StartNewRun(11, false);
        game.Run().SetBattleShip("player-empire", {});
        game.Run().Initialize();
        ASSERT_TRUE(GameState::Save());
        SaveFiles::WaitForSaves();
        sectorsDoneBefore = game.Profile().sectorDone;
        beforeVictory = ReadSlot();
    }
    void TearDown() override {
        SaveFiles::Reset();
        SaveFileContainer::Reset();
    }

    // What a load of the slot gives: the victory counted or not, a run to continue or not.
    struct Loaded {
        bool victoryCounted = false;
        bool runToContinue = false;
    };
    Loaded Load() {
        GameState::LoadFromFiles();
        return {game.Profile().sectorDone == sectorsDoneBefore + 1, GameState::HasCurrentRunState()};
    }

    TestSupport::RunGame game;
    Velmora::TestSupport::LogCapture log;
    int sectorsDoneBefore = 0;
    SlotFiles beforeVictory;
};

TEST_F(RunEndInterruption, ARunFileLeftBesideItsCountedVictoryIsDroppedOnLoad) {
    GameState::EndRun(GameState::GameOverType::victory);
    SaveFiles::WaitForSaves();
    ASSERT_FALSE(Engine::Files::Exists(SavePaths::GetRunStateFullPath()));
    // The game stopped after the profile's rename, before the run file's deletion.
    ASSERT_TRUE(Engine::Files::WriteAllText(SavePaths::GetRunStateFullPath(),
                                            beforeVictory.at(SavePaths::GetRunStateFullPath())));

    const Loaded loaded = Load();
    EXPECT_TRUE(log.Contains("The run file holds a run the profile has already ended; it is deleted."));
    EXPECT_TRUE(loaded.victoryCounted);
    EXPECT_FALSE(loaded.runToContinue);
    EXPECT_FALSE(Engine::Files::Exists(SavePaths::GetRunStateFullPath()));

    // The next run is a new one: its file loads again.
    GameState::StartNewRun(12, false);
    game.Run().SetBattleShip("player-empire", {});
    game.Run().Initialize();
    ASSERT_TRUE(GameState::Save());
    SaveFiles::WaitForSaves();
    EXPECT_TRUE(Load().runToContinue);
}

// A process killed at any moment of the victory save leaves either the victory counted and no run,
// or the run to play on and no victory: never both, never neither.
TEST_F(RunEndInterruption, KillingTheVictorySaveNeverCountsAWinTwiceNorLosesIt) {
    // One victory save's duration on this machine, to spread the kills over it.
    const auto start = std::chrono::steady_clock::now();
    GameState::EndRun(GameState::GameOverType::victory);
    SaveFiles::WaitForSaves();
    const auto saveMicroseconds = std::max<long long>(
        200, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                 .count());
    RestoreSlot(beforeVictory);
    ASSERT_FALSE(Load().victoryCounted);

    int counted = 0;
    constexpr int kRounds = 48;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            GameState::EndRun(GameState::GameOverType::victory);
            SaveFiles::WaitForSaves();
            ::pause();
            ::_exit(0);
        }
        // Kill times spread over three saves' worth of time, in uneven steps.
        ::usleep(static_cast<useconds_t>(saveMicroseconds * ((round * 37) % 48) / 16));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        const Loaded loaded = Load();
        EXPECT_NE(loaded.victoryCounted, loaded.runToContinue)
            << "victory counted " << loaded.victoryCounted << ", run to continue " << loaded.runToContinue;
        if (loaded.victoryCounted) ++counted;
        RestoreSlot(beforeVictory);
        ASSERT_FALSE(Load().victoryCounted);
    }
    // Some kills came before the save and some after it (the spread covers both).
    EXPECT_GT(counted, 0);
    EXPECT_LT(counted, kRounds);
}

}  // namespace
}  // namespace Velmora
