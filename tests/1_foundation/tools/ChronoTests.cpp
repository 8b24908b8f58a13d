/*
 * Checks that stopping a named timer logs one timing line and drops the name, by collecting
 * messages through a log subscription.
 */
#include "1_foundation/tools/Chrono.h"

#include "1_foundation/engine/PlatformLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

TEST(Chrono, StopLogsTheLabelAndMillisecondsThenForgetsTheName) {
    Engine::PlatformLog::SetEcho(false);
    std::vector<Engine::LogMessage> messages;
    auto sub = Engine::PlatformLog::OnMessage().Subscribe(
        [&](const Engine::LogMessage& m) { messages.push_back(m); });
    Chrono::Start("load");
    Chrono::Stop("load");
    Chrono::Start();
    // The empty name works as a key like any other, and the second argument takes its place as the
    // label.
    Chrono::Stop("", "custom");
    Chrono::Stop("load");  // forgotten: a warning, no timing line
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].type, Engine::LogType::Log);
    EXPECT_EQ(messages[0].text.rfind("load took:  ", 0), 0u);
    EXPECT_EQ(messages[0].text.substr(messages[0].text.size() - 2), "ms");
    EXPECT_EQ(messages[1].text.rfind("custom ", 0), 0u);
    EXPECT_EQ(messages[2].type, Engine::LogType::Warning);
    // Timers and log are static state shared between tests, so both are reset.
    Chrono::Reset();
    Engine::PlatformLog::Reset();
}

}  // namespace
}  // namespace Velmora::Tools
