/*
 * Checks the tagged logger: which messages it keeps, which it passes on to the platform log and
 * how a line is written. A message carries one mandatory first tag and any number of further tags;
 * the configuration's expressions decide whether it is shown, while the cache keeps it either way.
 * Tests install a configuration in memory or load one from a content folder. Logger, culture,
 * assets, content paths and clock are static state, so the fixture resets them before and after
 * each test.
 */
#include "1_foundation/tools/Logger.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/Culture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

using Engine::LogType;
using Velmora::TestSupport::LogCapture;
using Expression = LoggerConfig::AndExpression;

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    static void ResetAll() {
        Culture::Reset();
        Logger::Reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::Reset();
        Engine::Time::Reset();
    }
    // Installs the expressions directly, so these tests need no asset file or content root.
    static std::shared_ptr<LoggerConfig> UseConfig(std::vector<Expression> _expressions) {
        return Logger::LoadConfig(std::make_shared<LoggerConfig>(std::move(_expressions)));
    }
};

TEST_F(LoggerTest, KeepsTheNewest500AndAnnouncesEveryMessage) {
    UseConfig({});
    int announced = 0;
    const auto subscription =
        Logger::OnMessageLogged().Subscribe([&](const Logger::LoggedMessage&) { ++announced; });
    // The bound is inclusive, which makes 501 messages for a cache of 500. The first, "0", drops
    // out, but the event fires for it too.
    for (int i = 0; i <= Logger::LOG_CACHE_SIZE; ++i) {
        Logger::L(LogType::Log, std::to_string(i), {}, "fight");
    }
    EXPECT_EQ(announced, 501);
    ASSERT_EQ(Logger::Logs().size(), 500u);
    EXPECT_EQ(Logger::Logs().front().message, "1");
    EXPECT_EQ(Logger::Logs().back().message, "500");
}

TEST_F(LoggerTest, TheFirstMatchingExpressionNamesTheMessage) {
    // The order matters, since the first expression that matches wins. The empty one sits in the
    // middle to show that it neither matches nor stops the search.
    UseConfig({Expression("fight", "ai"), Expression(), Expression("Save")});
    struct Case {
        const char* first;
        std::vector<std::string> others;
        const char* matched;
    };
    // An expression matches when each of its tags is found, either as the first tag or among the
    // others. In the "loot" row both come from the others, in reverse order. The result is spelled
    // as in the expression, hence "Save" for "SAVE".
    const Case cases[] = {
        {"Fight", {"ai"}, "fight&ai"},  // the first tag ignores case
        {"ai", {"Fight"}, ""},          // further tags do not
        {"loot", {"ai", "fight"}, "fight&ai"},
        {"SAVE", {}, "Save"},
        {"fight", {"AI"}, ""},
        {"nothing", {}, ""},  // the empty expression never matches
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(Logger::TagsAreMatching(c.first, c.others), c.matched);
    }
    // Only the further tags are recorded as seen.
    std::vector<std::string> seen;
    for (const auto& [tag, occurence] : Logger::Config()->EncounteredTags()) seen.push_back(tag);
    // The tags come out in byte order, upper case first, and once each although "ai" was passed
    // twice.
    EXPECT_EQ(seen, (std::vector<std::string>{"AI", "Fight", "ai", "fight"}));
}

TEST_F(LoggerTest, LinesShowRoundedTimeFrameAndMatchedTags) {
    UseConfig({Expression("fight", "ai")});
    struct Case {
        float time;
        int frame;
        SupportedLanguages culture;
        const char* line;
    };
    // Time is rounded to one decimal and a trailing zero is dropped, so 3.0 prints as "3s". The
    // current culture picks the decimal sign, a comma for FR.
    const Case cases[] = {
        {12.46f, 750, SupportedLanguages::EN, "12.5s - 750 - [fight&ai] Target picked"},
        {0.25f, 3, SupportedLanguages::EN, "0.2s - 3 - [fight&ai] Target picked"},  // halves to even
        {3.0f, 180, SupportedLanguages::EN, "3s - 180 - [fight&ai] Target picked"},
        {7.24f, 435, SupportedLanguages::FR, "7,2s - 435 - [fight&ai] Target picked"},
    };
    for (const auto& c : cases) {
        Culture::SetCurrent(c.culture);
        // The fields are filled in directly, so the line depends on neither the clock nor the
        // message cache.
        Logger::LoggedMessage message;
        message.message = "Target picked";
        message.mandatoryFirstTag = "fight";
        message.otherTags = {"ai"};
        message.time = c.time;
        message.frame = c.frame;
        EXPECT_EQ(message.GetLine(), c.line);
    }
}

TEST_F(LoggerTest, OnlyMatchingMessagesReachThePlatformLog) {
    UseConfig({Expression("fight", "ai")});
    LogCapture log;
    std::vector<Engine::LogMessage> written;
    const auto subscription = Engine::PlatformLog::OnMessage().Subscribe(
        [&](const Engine::LogMessage& _m) { written.push_back(_m); });
    // One frame of 1.5 seconds gives the "1.5s - 1" at the start of the expected line.
    Engine::Time::BeginFrame(1.5f, 1.5);
    Logger::L(LogType::Warning, "No target", "Frigate", "fight", {"ai"});
    // "path" leaves the "ai" part of the expression unmet, so this message is cached but never
    // written.
    Logger::L(LogType::Warning, "Hidden", "Frigate", "fight", {"path"});
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].type, LogType::Warning);
    EXPECT_EQ(written[0].text, "1.5s - 1 - [fight&ai] No target");
    EXPECT_EQ(written[0].context, "Frigate");
    EXPECT_EQ(Logger::Logs().size(), 2u);
}

TEST_F(LoggerTest, WithoutConfigurationMessagesAreKeptButNotShown) {
    Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR "/logger");
    LogCapture log;
    log.Expect("Missing asset \"LoggerConfig_missing\"");
    EXPECT_EQ(Logger::LoadConfig("missing"), nullptr);
    // The full form stores a message even without a configuration. Nothing can match then, so the
    // brackets in its line stay empty.
    Logger::L(LogType::Error, "Kept", {}, "save", {"fight", "ai"});
    ASSERT_EQ(Logger::Logs().size(), 1u);
    EXPECT_FALSE(Logger::Logs().back().ShouldDisplay());
    EXPECT_EQ(Logger::Logs().back().GetLine(), "0s - 0 - [] Kept");
    // The short forms do nothing at all.
    Logger::W("Dropped", "save");
    Logger::L("Dropped", "save", {"ai"});
    Logger::L("Dropped", "Frigate", "save", {});
    Logger::Er("Dropped", "save");
    EXPECT_EQ(Logger::Logs().size(), 1u);
    EXPECT_EQ(log.asserts.size(), 0u);
    EXPECT_EQ(log.others.size(), 1u);  // the missing asset's error
}

TEST_F(LoggerTest, FirstUseLoadsTheLocalConfiguration) {
    Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR "/logger");
    EXPECT_EQ(Logger::GetConfigFileName("local"), "LoggerConfig_local");
    // Nothing was loaded after the reset, so this first access loads "local" by itself. The
    // assertion guards the dereferences that follow.
    ASSERT_NE(Logger::Config(), nullptr);
    ASSERT_EQ(Logger::Config()->AllowedTags().size(), 2u);
    EXPECT_EQ(Logger::Config()->AllowedTags()[0].tags, (std::vector<std::string>{"fight", "ai"}));

    LogCapture log;
    log.Expect("LoggerConfig_wrong is not a logger configuration");
    EXPECT_EQ(Logger::LoadConfig("wrong"), nullptr);
    // A failed load also drops the configuration that was in place, and the accessor does not fall
    // back to "local" again.
    EXPECT_EQ(Logger::Config(), nullptr);
    ASSERT_EQ(log.others.size(), 1u);
    EXPECT_TRUE(log.others[0].starts_with("LoggerConfig_wrong is not a logger configuration"));
}

TEST_F(LoggerTest, TheShippedLocalConfigurationReads) {
    // Points at the game's own content instead of the test data, so a mistake in the shipped file
    // shows up here.
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    LogCapture log;
    ASSERT_NE(Logger::LoadConfig("local"), nullptr);
    EXPECT_TRUE(log.others.empty());
}

}  // namespace
}  // namespace Velmora::Tools
