/*
 * Loads the real game content and checks that its achievements fit together. One test follows
 * every id named by a chain or a special field; the other earns hard badges on a model and checks
 * what the chains add. The content root is set before loading and put back after each test.
 */
#include "ProfileTestSupport.h"

#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/engine/ContentPaths.h"
#include "2_rules/profile/AchievementsModel.h"
#include "2_rules/profile/SaveState.h"

#include <gtest/gtest.h>

namespace Velmora::PlayerStatus {
namespace {

// The game's own achievements: every id the chains and the special fields name exists, and the
// badge chains give what the chapter-selection screen and the victory unlock expect.
class ShippedAchievementsTests : public ::testing::Test {
protected:
    // The root has to be set before the loader runs. Load problems go into the caller's list,
    // which each test keeps to itself.
    static std::shared_ptr<Configuration> Load(std::vector<std::string>& _errors) {
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        return ConfigurationLoader::Load("Configuration", &_errors);
    }
    void TearDown() override { Engine::ContentPaths::Reset(); }
};

TEST_F(ShippedAchievementsTests, ChainsAndSpecialIdsNameKnownAchievements) {
    std::vector<std::string> errors;
    TestSupport::ConfiguredGame game(Load(errors));
    // The message is built only if the check fails, and then the list has a first entry to show.
    EXPECT_TRUE(errors.empty()) << errors.front();
    const auto* database = game.Defs().Achievements();
    ASSERT_NE(database, nullptr);
    // An empty database would let the loop below pass without checking anything.
    ASSERT_GT(database->Count(), 0);
    for (const auto& entry : *database) {
        for (const std::string& id : entry->AchievementsPredconditionToUnlock()) {
            EXPECT_TRUE(database->IdExists(id)) << entry->Id() << " needs " << id;
        }
        for (const std::string& id : entry->AchievementsOfferedIfUnlocked()) {
            EXPECT_TRUE(database->IdExists(id)) << entry->Id() << " offers " << id;
        }
    }
    // Collects addresses to go through the special ids in one loop without copying the strings.
    for (const std::string* id :
         {&database->HardRunAchievement(), &database->FirstDeathAchievementId(),
          &database->WinExpeditionNoMonsterNoloss(), &database->WinExpeditionMonsterNoloss(),
          &database->WinExpeditionAllCommandoLoss(), &database->SandWorm(), &database->Robot(),
          &database->ZavozadBattleship(), &database->PhalanxBattleship()}) {
        EXPECT_TRUE(database->IdExists(*id)) << *id;
    }
    // Ties the test to the shipped value, so changing it in the content means changing it here.
    EXPECT_EQ(database->ZavozadWinInARunForUnlock(), 3);
}

TEST_F(ShippedAchievementsTests, HardBadgesOfEveryChapterEarnTheSkinAchievement) {
    std::vector<std::string> errors;
    TestSupport::ConfiguredGame game(Load(errors));
    // ConfiguredGame is used directly here, not ProfileGame, so the manager is reset by hand.
    Achievements::AchievementManager::Reset();
    AchievementsModel model;
    for (int chapter = 1; chapter <= 6; ++chapter) {
        // Only the Hard badge is earned directly. The Easy one checked below has to come through
        // the chain, as do the two achievements after the loop once all six chapters are done.
        model.AchieveChapterBadge(chapter, "player-empire", Difficulty::Hard);
        EXPECT_EQ(model.GetChapterBadgeCompletionLevel(chapter, "player-empire"), 3);
        EXPECT_TRUE(model.IsAchievementUnlocked(
            AchievementsModel::GetChapterBadgeId(chapter, "player-empire", Difficulty::Easy)));
    }
    EXPECT_TRUE(model.IsAchievementUnlocked("achievement_win_all_chapters_empire"));
    // The id is spelled "chapers" in the content, and the lookup needs the same spelling.
    EXPECT_TRUE(model.IsAchievementUnlocked("achievement_win_all_chapers_with_all_bs_hard"));
}

}  // namespace
}  // namespace Velmora::PlayerStatus
