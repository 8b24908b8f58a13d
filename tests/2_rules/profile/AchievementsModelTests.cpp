/*
 * Earns achievements on a model and checks two results: the ids the model records, in order, and
 * the calls the registered platform handlers receive. The fixture configures a small achievement
 * database, then registers two recording handlers with the static AchievementManager, one of which
 * can lock everything in a single call. Tests act on the model or the manager and compare the
 * recorded call texts. The handler list outlives a single model, so the game object resets the
 * manager when built and when destroyed, and handlers must be registered after that first reset.
 */
#include "ProfileTestSupport.h"

#include "2_rules/profile/AchievementManager.h"
#include "2_rules/profile/AchievementsModel.h"
#include "2_rules/profile/LocalAchievementHandler.h"

#include <gtest/gtest.h>

namespace Velmora::PlayerStatus {
namespace {

using Achievements::AchievementDefinition;
using Achievements::AchievementManager;
using Achievements::LocalAchievementHandler;
using TestSupport::MakeAchievement;

// Records every call a platform would receive.
class RecordingHandler : public Achievements::IAchievementHandler {
public:
    // The flag becomes the answer of SupportsSingleCallAllAchievementLocking, which decides
    // whether the manager sends one "lock all" or a lock per achievement.
    explicit RecordingHandler(bool _singleCall = false) : singleCall(_singleCall) {}
    void UnlockAchievement(const AchievementDefinition& _definition) override {
        calls.push_back("unlock " + _definition.Id());
    }
    // Joins the whole batch into one entry, so a test can tell one batched call from several
    // single ones: p1 and a together give "ready p1 a".
    void UnlockAchievementsWhenReady(const std::vector<const AchievementDefinition*>& _definitions) override {
        std::string text = "ready";
        for (const auto* definition : _definitions) text += " " + definition->Id();
        calls.push_back(text);
    }
    void LockAchievement(const AchievementDefinition& _definition) override {
        calls.push_back("lock " + _definition.Id());
    }
    bool SupportsSingleCallAllAchievementLocking() const override { return singleCall; }
    void LockAllAchievements() override { calls.push_back("lock all"); }

    bool singleCall;
    std::vector<std::string> calls;
};

class AchievementsModelTests : public ::testing::Test {
protected:
    // The arguments are id, preconditions, offered ids and tags: "a" offers "offered", "both"
    // needs p1 and p2, and "local" carries the in-game-only tag. Declared first, so it is built
    // before the model and destroyed after it.
    TestSupport::ProfileGame game{
        MakeAchievement("a", {}, {"offered"}),
        MakeAchievement("offered"),
        MakeAchievement("p1"),
        MakeAchievement("p2"),
        MakeAchievement("both", {"p1", "p2"}),
        MakeAchievement("local", {}, {}, {"ingame-only"}),
        MakeAchievement("achievement_win_chapter_3_pirate_easy"),
        MakeAchievement("achievement_win_chapter_3_pirate_normal"),
        MakeAchievement("achievement_win_chapter_3_pirate_hard"),
        MakeAchievement("achievement_win_chapter_2_church_hard"),
    };
    // The fixture keeps its own pointers to both handlers so that it can read their calls after
    // handing them to the manager.
    std::shared_ptr<RecordingHandler> first = std::make_shared<RecordingHandler>();
    std::shared_ptr<RecordingHandler> second = std::make_shared<RecordingHandler>(true);
    TestSupport::LogCapture log;
    AchievementsModel model;

    // Runs after the members are built, so the registration follows the reset made by the
    // ProfileGame constructor.
    void SetUp() override {
        AchievementManager::RegisterAchievementHandler(first);
        AchievementManager::RegisterAchievementHandler(second);
    }
};

TEST_F(AchievementsModelTests, OfferedAchievementIsEarnedAndForwardedAfterTheFirst) {
    model.Achieve("a");
    EXPECT_EQ(model.AchievementIds(), (std::vector<std::string>{"a", "offered"}));
    const std::vector<std::string> expected{"unlock a", "unlock offered"};
    EXPECT_EQ(first->calls, expected);
    EXPECT_EQ(second->calls, expected);

    model.Achieve("a");  // held already: recorded once, the platforms are told again
    EXPECT_EQ(model.AchievementIds().size(), 2u);
    // Two calls from the first Achieve and two more from the repeat: the offered achievement is
    // forwarded again as well, though nothing new is recorded.
    EXPECT_EQ(first->calls.size(), 4u);
}

TEST_F(AchievementsModelTests, AchievementBecomesDueWhenEveryPreconditionIsHeld) {
    model.Achieve("p1");
    EXPECT_FALSE(model.IsAchievementUnlocked("both"));
    model.Achieve("p2");
    EXPECT_TRUE(model.IsAchievementUnlocked("both"));
    // "both" is never achieved directly; p2 completes its preconditions, so it follows p2 in the
    // list.
    EXPECT_EQ(model.AchievementIds(), (std::vector<std::string>{"p1", "p2", "both"}));
}

TEST_F(AchievementsModelTests, InGameOnlyAchievementIsRecordedButNeverSent) {
    model.Achieve("local");
    EXPECT_TRUE(model.IsAchievementUnlocked("local"));
    EXPECT_TRUE(first->calls.empty());
}

TEST_F(AchievementsModelTests, UnknownIdIsReportedAndNotRecorded) {
    // Announces the message before the call that causes it; the capture still lists it under
    // asserts, which is checked below.
    log.Expect("Trying to unlock an unknown achievement nope");
    model.Achieve("nope");
    EXPECT_TRUE(model.AchievementIds().empty());
    ASSERT_EQ(log.asserts.size(), 1u);
    EXPECT_EQ(log.asserts[0], "Trying to unlock an unknown achievement nope");
}

TEST_F(AchievementsModelTests, ChapterBadges) {
    // The badge id takes the battleship id without its "player-" prefix.
    EXPECT_EQ(AchievementsModel::GetChapterBadgeId(2, "player-church", Difficulty::Hard),
              "achievement_win_chapter_2_church_hard");
    // The level is 0 without a badge, then 1, 2 and 3 for Easy, Normal and Hard.
    EXPECT_EQ(model.GetChapterBadgeCompletionLevel(3, "player-pirate"), 0);
    model.AchieveChapterBadge(3, "player-pirate", Difficulty::Easy);
    EXPECT_EQ(model.GetChapterBadgeCompletionLevel(3, "player-pirate"), 1);
    model.AchieveChapterBadge(3, "player-pirate", Difficulty::Normal);
    EXPECT_EQ(model.GetChapterBadgeCompletionLevel(3, "player-pirate"), 2);
    model.AchieveChapterBadge(3, "player-pirate", Difficulty::Hard);
    EXPECT_EQ(model.GetChapterBadgeCompletionLevel(3, "player-pirate"), 3);
    // Levels are kept per chapter, so the chapter 3 badges leave chapter 2 at 0, and a badge id
    // the database does not hold simply counts as not earned.
    EXPECT_EQ(model.GetChapterBadgeCompletionLevel(2, "player-pirate"), 0);
}

TEST_F(AchievementsModelTests, RefreshSendsKnownIdsAndKeepsUnknownOnes) {
    log.Expect("Unknown achievement stored in save: gone");
    // One known id, one the database lacks, one in-game-only and one more known: only p1 and a may
    // reach a platform, in the saved order.
    const std::vector<std::string> saved{"p1", "gone", "local", "a"};
    const AchievementsModel loaded = AchievementsModel::CreateFromData(&saved);
    loaded.RefreshAchievements();
    EXPECT_EQ(first->calls, (std::vector<std::string>{"ready p1 a"}));
    // An unknown id found in a save is logged among the others, not as an assert as in Achieve.
    ASSERT_EQ(log.others.size(), 1u);
    EXPECT_EQ(log.others[0], "Unknown achievement stored in save: gone");
    // The unknown id is written back in its old place, so loading and saving does not lose it.
    EXPECT_EQ(loaded.ToSerialisableData(), saved);
    EXPECT_TRUE(AchievementsModel::CreateFromData(nullptr).AchievementIds().empty());
}

TEST_F(AchievementsModelTests, LockAllLocksOneByOneOnHandlersWithoutSingleCall) {
    // The fixture has ten achievements, so the handler without the single call gets nine locks
    // once "local" is left out.
    AchievementManager::LockAllAchievements();
    EXPECT_EQ(second->calls, (std::vector<std::string>{"lock all"}));
    // Every published id of the database, in its order; the in-game-only one is never sent.
    EXPECT_EQ(first->calls.size(), 9u);
    EXPECT_EQ(first->calls.front(), "lock a");
    EXPECT_EQ(std::count(first->calls.begin(), first->calls.end(), "lock local"), 0);
}

TEST(AchievementManagerTests, InitRegistersTheLocalHandlerWhichRecordsUnlocks) {
    TestSupport::ProfileGame game{MakeAchievement("a", {}, {"b"}), MakeAchievement("b")};
    AchievementManager::Init();
    // The second Init must not register another handler, or each unlock would be recorded twice.
    AchievementManager::Init();
    // Stops the test here on a wrong count, because the first handler is read by index below.
    ASSERT_EQ(AchievementManager::Handlers().size(), 1u);
    AchievementsModel model;
    model.Achieve("a");
    const auto* local = dynamic_cast<LocalAchievementHandler*>(AchievementManager::Handlers()[0].get());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->UnlockedIds(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace Velmora::PlayerStatus

namespace Velmora::PlayerStatus {
namespace {

// Here x offers y and y offers x. Achieving y records y, then x, then comes back to y, where the
// chain stops with one message; both ids stay recorded once.
TEST(AchievementChainTests, ALoopingChainIsReportedInsteadOfRecursingForever) {
    TestSupport::ProfileGame game{TestSupport::MakeAchievement("x", {}, {"y"}),
                                  TestSupport::MakeAchievement("y", {}, {"x"})};
    TestSupport::LogCapture log;
    log.Expect("Achievement chain loops through y");
    AchievementsModel model;
    model.Achieve("y");
    EXPECT_EQ(model.AchievementIds(), (std::vector<std::string>{"y", "x"}));
    ASSERT_EQ(log.asserts.size(), 1u);
    EXPECT_EQ(log.asserts[0], "Achievement chain loops through y");
}

}  // namespace
}  // namespace Velmora::PlayerStatus
