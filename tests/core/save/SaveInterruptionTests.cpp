#include "core/save/SaveTestSupport.h"

#include "core/save/SavePaths.h"

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace Velmora::Testing {
namespace {

// A process killed at any moment of a save leaves a profile that loads, and a "_previous" copy
// that loads when there is one.
TEST_F(SaveFixture, KillingTheGameMidSaveNeverLeavesABrokenProfile) {
    SaveFileContainer::SetDevelopmentFormOverride(false);
    game.profile = FakeState{0, std::string(64 * 1024, 'x')};
    // One save's duration on this machine, to spread the kills over the steps of a few saves.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(SaveFiles::Save(nullptr));
    const auto saveMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
            .count();

    int interruptedSaves = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0; i < 100000; ++i) {
                game.profile->counter = i;
                game.profile->payload[static_cast<std::size_t>(i) % game.profile->payload.size()] = 'y';
                SaveFiles::Save(nullptr);
            }
            ::_exit(0);
        }
        // Kill times spread over three saves' worth of time, in uneven steps.
        ::usleep(static_cast<useconds_t>(100 + saveMicroseconds * ((round * 37) % 120) / 40));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        if (Engine::Files::Exists(SavePaths::SaveStateTmpPath())) ++interruptedSaves;

        const auto profile = SaveFiles::TryLoadingSaveState(SavePaths::GetSaveStateFullPath());
        ASSERT_NE(profile, nullptr) << "round " << round;
        EXPECT_EQ(profile->Condition(), Core::SerializableStateCondition::Complete) << "round " << round;
        if (Engine::Files::Exists(SavePaths::PreviousSaveStatePath())) {
            const auto previous = SaveFiles::TryLoadingSaveState(SavePaths::PreviousSaveStatePath());
            ASSERT_NE(previous, nullptr) << "round " << round;
            EXPECT_EQ(previous->Condition(), Core::SerializableStateCondition::Complete) << "round " << round;
        }
    }
    // Most kills land inside a save, where its "_tmp" file exists.
    EXPECT_GT(interruptedSaves, 0);
}

}  // namespace
}  // namespace Velmora::Testing
