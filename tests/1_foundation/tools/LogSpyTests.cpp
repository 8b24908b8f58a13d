/*
 * Feeds a fixed series of messages to the log spy and checks what it records and how it prints it.
 * The scripted session drives the engine clock by hand, so frame numbers and milliseconds in the
 * text are the same on every run. One test compares the whole text with a golden file, another
 * checks the counts behind it, and the last checks when the spy listens to the platform log. The
 * spy and the clock are static, so they are reset around each test.
 */
#include "1_foundation/tools/LogSpy.h"

#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/Time.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Velmora::Log {
namespace {

using Engine::LogType;

class LogSpyTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSpy::Reset();
        Engine::Time::Reset();
    }
    void TearDown() override {
        LogSpy::Reset();
        Engine::Time::Reset();
    }
    static void NextFrame() { Engine::Time::BeginFrame(1.0f / 60.0f, 1.0 / 60.0); }
};

// A session as bug reports see it: warnings before errors, one error text from two call sites,
// an assertion failing every frame for 200 frames, a message over several lines, and a repeat of
// the first error after all that.
void PlayScriptedSession() {
    // Kept in a variable because the last error must repeat both the text and the trace of the
    // first to count as the same log.
    const std::string saveTrace = "SaveFile.Write()\nGameState.Save()\n";
    Engine::Time::BeginFrame(1.0f / 60.0f, 1.0 / 60.0);
    LogSpy::HandleLog("Fuel reserve low", "", LogType::Warning);
    Engine::Time::BeginFrame(1.0f / 60.0f, 1.0 / 60.0);
    LogSpy::HandleLog("Save failed: disk full", saveTrace, LogType::Error);
    Engine::Time::BeginFrame(1.0f / 60.0f, 1.0 / 60.0);
    LogSpy::HandleLog("Save failed: disk full", "SaveFile.Write()\nRootScene.OnQuit()\n", LogType::Error);
    Engine::Time::BeginFrame(1.0f / 60.0f, 1.0 / 60.0);
    LogSpy::HandleLog("Unknown tag 'faction=zealots'", "", LogType::Warning);
    // Three frames of warnings and errors plus the second warning come before, so these asserts
    // fill frames 5 to 204.
    for (int i = 0; i < 200; ++i) {
        Engine::Time::BeginFrame(1.0f / 60.0f, 1.0 / 60.0);
        LogSpy::HandleLog("Weapon has no target", "Targeting.Pick()\n", LogType::Assert);
    }
    Engine::Time::BeginFrame(1.0f / 60.0f, 1.0 / 60.0);
    LogSpy::HandleLog("Index out of range\nin list 'officers'", "Roster.Get()\nOfficerPanel.Show()\n",
                      LogType::Exception);
    Engine::Time::BeginFrame(1.0f / 60.0f, 1.0 / 60.0);
    LogSpy::HandleLog("Save failed: disk full", saveTrace, LogType::Error);
    // A half-second step makes the time jump while the frame number still goes up by one.
    Engine::Time::BeginFrame(0.5f, 0.5);
    LogSpy::HandleLog("Sector 2 generated", "", LogType::Log);
}

TEST_F(LogSpyTest, HistoryTextMatchesTheGoldenConsoleFile) {
    PlayScriptedSession();
    const std::string text = LogSpy::LogHistoryToString();
    const std::string golden = VELMORA_TEST_DATA_DIR "/logspy/Console.txt";
    // With the variable set, the golden file takes on the current text before it is read back. Set
    // it only when a change of the text is intended, and look over the changed file.
    if (std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr) {
        ASSERT_TRUE(Engine::Files::WriteAllText(golden, text));
    }
    const auto expected = Engine::Files::ReadAllText(golden);
    // Stops the test before the empty optional would be dereferenced below.
    ASSERT_TRUE(expected) << "missing golden file " << golden;
    EXPECT_EQ(text, *expected);
    // Making the text changes nothing.
    EXPECT_EQ(LogSpy::LogHistoryToString(), text);
}

TEST_F(LogSpyTest, CountsEveryOccurrenceButListsAtMost149) {
    PlayScriptedSession();
    // Two stack traces make two distinct errors; the repeat of the first is its second occurrence.
    EXPECT_EQ(LogSpy::KnownLogs().size(), 7u);
    // Counts distinct logs, not occurrences: the assert failed 200 times and still counts as 1.
    // The types appear in the order they were first seen.
    EXPECT_EQ(LogSpy::LogCountByType(), (std::vector<std::pair<LogType, int>>{{LogType::Warning, 2},
                                                                              {LogType::Error, 2},
                                                                              {LogType::Assert, 1},
                                                                              {LogType::Exception, 1},
                                                                              {LogType::Log, 1}}));
    // A log is identified by its message, a space and its stack trace, so the same text from two
    // call sites gets two ids.
    const int assertId = LogSpy::KnownLogs().at("Weapon has no target Targeting.Pick()\n");
    EXPECT_EQ(LogSpy::LogsStats().at(assertId), 200);
    int listed = 0;
    for (const auto& item : LogSpy::LogHistory()) listed += item.logId == assertId ? 1 : 0;
    EXPECT_EQ(listed, 149);
    // The seven others are two warnings, three errors, the exception and the plain log. The
    // repeated error is listed again, while the known logs hold it once.
    EXPECT_EQ(LogSpy::LogHistory().size(), 149u + 7u);

    const std::string text = LogSpy::LogHistoryToString();
    // Frame 5 at 60 frames a second is 83 ms. The total of 200 includes occurrences that are not
    // listed, and the message text follows the heading of the first occurrence.
    EXPECT_NE(text.find("\r\nASSERT#1 [f5, 83ms, 1/200]\n \tWeapon has no target Targeting.Pick()\r\n\t\r\n"),
              std::string::npos);
    // The 149th assert falls on frame 5 + 148 = 153, and 153 / 60 s is 2550 ms. A repeat prints
    // its heading without the message.
    EXPECT_NE(text.find("\r\nASSERT#1 [f153, 2550ms, 149/200]\r\n"), std::string::npos);
    EXPECT_EQ(text.find("150/200"), std::string::npos);
    EXPECT_NE(text.find("\r\nERROR#1 [f206, 3433ms, 2/2]\r\n"), std::string::npos);
}

TEST_F(LogSpyTest, ListensToThePlatformLogOnceStarted) {
    Velmora::TestSupport::LogCapture quiet;
    quiet.Expect("Before start");
    quiet.Expect("Hull breach");
    quiet.Expect("After reset");
    Engine::PlatformLog::Write(LogType::Error, "Before start");
    LogSpy::Init();
    // The second call must not subscribe again, or the two messages below would make four entries.
    LogSpy::Init();
    Engine::PlatformLog::Write(LogType::Error, "Hull breach");
    Engine::PlatformLog::Write(LogType::Log, "Jump done");
    ASSERT_EQ(LogSpy::LogHistory().size(), 2u);
    EXPECT_EQ(LogSpy::LogHistory()[0].logMessage, "Hull breach");
    // Write was given no trace, so the one recorded was supplied on the way.
    EXPECT_FALSE(LogSpy::LogHistory()[0].stackTrace.empty());
    EXPECT_EQ(LogSpy::LogHistory()[1].logType, LogType::Log);
    // Reset ends the listening as well as emptying the history, so the next message is not
    // recorded.
    LogSpy::Reset();
    Engine::PlatformLog::Write(LogType::Error, "After reset");
    EXPECT_TRUE(LogSpy::LogHistory().empty());
}

}  // namespace
}  // namespace Velmora::Log
