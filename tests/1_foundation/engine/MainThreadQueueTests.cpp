#include "1_foundation/engine/MainThreadQueue.h"
#include "1_foundation/engine/PlatformLog.h"

#include "FilesTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace Velmora::Engine {
namespace {

// A worker's log messages and its news reach the main thread only when the main thread takes
// them: listeners never run on the worker.
TEST(MainThreadQueue, AWorkersMessagesAndTasksRunOnTheMainThread) {
    MainThreadQueue::Reset();
    Testing::LogCapture log;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> listenedOn;
    Subscription listener = PlatformLog::OnMessage().Subscribe(
        [&](const LogMessage&) { listenedOn.push_back(std::this_thread::get_id()); });

    std::vector<LogMessage> kept;
    std::thread worker([&kept] {
        PlatformLog::KeepOnThisThread(&kept);
        PlatformLog::Write(LogType::Error, "written on the worker", "test");
        PlatformLog::KeepOnThisThread(nullptr);
        MainThreadQueue::Post([&kept] {
            for (const LogMessage& message : kept) PlatformLog::Deliver(message);
        });
    });
    worker.join();
    EXPECT_TRUE(log.messages.empty());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_FALSE(kept[0].stackTrace.empty());

    log.Expect("written on the worker");
    MainThreadQueue::Drain();
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].text, "written on the worker");
    EXPECT_EQ(log.messages[0].context, "test");
    EXPECT_EQ(listenedOn, std::vector<std::thread::id>{mainThread});

    // Drained tasks run once; the main thread's own messages are delivered at once.
    MainThreadQueue::Drain();
    PlatformLog::Write(LogType::Log, "on the main thread");
    EXPECT_EQ(log.messages.size(), 2u);
}

}  // namespace
}  // namespace Velmora::Engine
