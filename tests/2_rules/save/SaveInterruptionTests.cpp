#include "2_rules/save/SaveTestSupport.h"

#include "2_rules/save/SavePaths.h"

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace Velmora::Testing {
namespace {

constexpr std::size_t kPayloadSize = 64 * 1024;

// What the game holds at step `_step`: a counter and a payload made of one letter that follows it,
// so a file mixing two saves cannot pass for either.
FakeState StateAt(int _step) {
    return FakeState{_step, std::string(kPayloadSize, static_cast<char>('a' + _step % 26))};
}

// The counter of a document read from `_path`, checked whole; -1 when the file does not exist.
template <bool IsRun>
int WholeCounterIn(const std::filesystem::path& _path) {
    if (!Engine::Files::Exists(_path)) return -1;
    const auto document =
        IsRun ? SaveFiles::TryLoadingRunState(_path) : SaveFiles::TryLoadingSaveState(_path);
    EXPECT_NE(document, nullptr) << _path;
    if (document == nullptr) return -2;
    EXPECT_EQ(document->Condition(), Core::SerializableStateCondition::Complete) << _path;
    const FakeState& state = static_cast<const FakeDocument<IsRun>&>(*document).state;
    EXPECT_EQ(state, StateAt(state.counter)) << _path << " mixes two saves";
    return state.counter;
}

// A process killed at any moment while its saves are written off the frame leaves each document
// whole, as the old or the new save: the profile, the run, and their "_previous" copies.
TEST_F(SaveFixture, KillingTheGameMidSaveNeverLeavesABrokenProfile) {
    SaveFileContainer::SetDevelopmentFormOverride(false);
    game.profile = StateAt(0);
    game.run = StateAt(0);
    // One save's duration on this machine, to spread the kills over the steps of a few saves.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(SaveFiles::Save(nullptr));
    SaveFiles::WaitForSaves();
    const auto saveMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
            .count();

    int killedWhileWriting = 0;
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The frame goes on building and handing over saves while the writer writes them;
            // each round counts on from above the last one's saves.
            for (int i = (round + 1) * 1000000; i < (round + 2) * 1000000; ++i) {
                game.profile = StateAt(i);
                game.run = StateAt(i);
                SaveFiles::Save(nullptr);
                if (i % 8 == 0) SaveFiles::WaitForSaves();
            }
            ::_exit(0);
        }
        // Kill times spread over three saves' worth of time, in uneven steps.
        ::usleep(static_cast<useconds_t>(100 + saveMicroseconds * ((round * 37) % 120) / 40));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        // A "_tmp" file left behind: the writer was between its write and its rename.
        if (Engine::Files::Exists(SavePaths::SaveStateTmpPath()) ||
            Engine::Files::Exists(SavePaths::RunStateTmpPath()))
            ++killedWhileWriting;

        SCOPED_TRACE("round " + std::to_string(round));
        const int profile = WholeCounterIn<false>(SavePaths::GetSaveStateFullPath());
        const int run = WholeCounterIn<true>(SavePaths::GetRunStateFullPath());
        EXPECT_GE(profile, 0);
        EXPECT_GE(run, 0);
        // The previous copies are whole too, and older.
        EXPECT_LE(WholeCounterIn<false>(SavePaths::PreviousSaveStatePath()), profile);
        EXPECT_LE(WholeCounterIn<true>(SavePaths::PreviousRunStatePath()), run);
    }
    // Most kills land inside a write of the writer.
    EXPECT_GT(killedWhileWriting, kRounds / 4);
}

}  // namespace
}  // namespace Velmora::Testing
