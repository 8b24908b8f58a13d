// A saved expedition keeps only its seed, modifiers and bought skills: its situations are drawn
// again on load, so the plans of seeds 1 to 50 over the shipped modifiers are fixed in a golden
// file (set VELMORA_UPDATE_GOLDEN=1 to rewrite it on purpose).

#include "2_rules/expedition/ExpeditionTestSupport.h"

#include "1_foundation/definitions/ExpeditionConfiguration.h"
#include "1_foundation/definitions/SkillsAndJobs.h"
#include "1_foundation/engine/JsonRecord.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velmora::Expedition {
namespace {

const std::filesystem::path kGoldenFile =
    std::filesystem::path(VELMORA_TEST_DATA_DIR) / "golden" / "expedition-plans.txt";

// The whole plan of an expedition as one line.
std::string Plan(const ExpeditionModel& _model) {
    // The result is compared byte for byte with the golden file, so changing the order or a
    // separator here invalidates the stored plans.
    std::ostringstream out;
    out << SkillsAndJobs::SkillName(_model.MainSkillForTreasures()) << ' '
        << SkillsAndJobs::SkillName(_model.MainSkillForDangers()) << " last";
    for (OfficerSkill skill : _model.DiesLastSkills()) out << ' ' << SkillsAndJobs::SkillName(skill);
    out << " |";
    for (const std::string& key : _model.ModifierKeys()) out << ' ' << key;
    out << " |";
    for (const ExpeditionSituation& situation : _model.ExpeditionsSituations()) {
        out << ' ' << situation.ToString() << '(';
        // Skills are written as bare numbers with nothing between them, while each injury count
        // gets a slash: a situation expecting Hack (3) with 5 injuries ends in "(3/5)".
        for (OfficerSkill skill : situation.ExpectedOfficerSkills()) out << static_cast<int>(skill);
        for (int injury : situation.PotentialInjuriesInSituationByStep()) out << '/' << injury;
        out << ')';
    }
    return out.str();
}

// A new expedition as a point of interest makes one, from its seed.
ExpeditionModel Make(int _seed) {
    // The order of the two children is part of the plan: the first picks the artefact modifier,
    // the second becomes the model's randomizer. Keep it, or the golden plans may no longer match.
    Tools::SeededRandomizer source(_seed);
    Tools::SeededRandomizer modifiers = source.CreateChild(-1);
    std::string artefact = ExpeditionConfiguration::GetExpeditionArtefactModifierId(modifiers);
    return ExpeditionModel(3, source.CreateChild(-1), std::move(artefact), -1);
}

// A shipped run whose battleship carries one of the starting officers.
class ExpeditionModelTest : public ::testing::Test {
protected:
    ExpeditionModelTest() {
        const auto* officer =
            GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, "mara-voss");
        // Fatal assertions cannot be used in a constructor, so a missing definition is reported
        // here and construction goes on.
        EXPECT_NE(officer, nullptr);
        const Fight::OfficerDefinition* officers[] = {officer};
        run.Run().SetBattleShip("player-empire", officers);
        // Enough scrap that a refused purchase in the skill test comes from the upgrade level or
        // from owning the skill already, not from the price.
        run.Player().SetScrap(1000);
    }

    Velmora::TestSupport::ShippedRun run;
};

// Each seed's plan is built three ways, from the seed, from the seed again and through a JSON
// save, and the three must agree. Both modes are covered, so the golden file holds 100 lines.
TEST_F(ExpeditionModelTest, ASeedGivesTheSamePlanAgainAndAfterASave) {
    std::ostringstream out;
    Velmora::TestSupport::LogCapture log;
    for (bool confined : {false, true}) {
        GameConfig::SetGameInConfinedMode(confined);
        for (int seed = 1; seed <= 50; ++seed) {
            ExpeditionModel model = Make(seed);
            // Safe stops are set after construction and are not part of a save, so the repeated
            // and the reloaded model get the same call before their plans are compared.
            model.SetSafeStops(2);
            const std::string plan = Plan(model);
            // The number of draws is the same for every seed in both modes, so an added or dropped
            // draw shows up here even before the plans are compared.
            EXPECT_EQ(model.Randomizer().GenerationCount(), 7);
            ASSERT_EQ(model.ExpeditionsSituations().size(), 11u) << plan;
            EXPECT_TRUE(model.ExpeditionsSituations().back().IsFinalSituation());
            EXPECT_EQ(model.ArtefactIds().front(), model.MainArtefactModifierKey());
            // The first sector has no predicament outside confined mode.
            if (!confined) {
                EXPECT_EQ(model.PredicamentCount(), 0) << seed;
            }

            ExpeditionModel again = Make(seed);
            again.SetSafeStops(2);
            EXPECT_EQ(Plan(again), plan) << seed;

            // The record goes through real JSON rather than being handed over directly, so a field
            // lost in writing or reading would change the reloaded plan.
            const Engine::Json json = Engine::JsonRecord::ToJson(model.ToSerializableData());
            SerializableExpeditionModel read;
            ASSERT_TRUE(Engine::JsonRecord::FromJson(json, read));
            ExpeditionModel loaded = ExpeditionModel::CreateFromData(read, 3);
            loaded.SetSafeStops(2);
            EXPECT_EQ(Plan(loaded), plan) << seed;
            out << (confined ? "confined " : "sector-1 ") << seed << ": " << plan << '\n';
        }
    }
    // The mode is static, so it is switched back for the tests that follow.
    GameConfig::SetGameInConfinedMode(false);
    // The numbered children of the expedition's randomizer were all drawn in order.
    EXPECT_TRUE(log.asserts.empty()) << ::testing::PrintToString(log.asserts);

    const std::string plans = out.str();
    // Guards the golden comparison itself: if no predicament turned up in any plan, the file would
    // say nothing about them.
    EXPECT_NE(plans.find("predicament"), std::string::npos);
    if (std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the skip. Binary mode on both sides keeps line ends unchanged on every platform.
        // Skipping keeps a rewriting run from looking like a passed comparison.
        std::ofstream(kGoldenFile, std::ios::binary) << plans;
        GTEST_SKIP() << "rewrote " << kGoldenFile;
    }
    std::ifstream file(kGoldenFile, std::ios::binary);
    ASSERT_TRUE(file) << "missing " << kGoldenFile;
    std::stringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(plans, golden.str());
}

TEST_F(ExpeditionModelTest, SafeStopsArePlacedOncePerCount) {
    ExpeditionModel model = Make(9);
    model.SetSafeStops(2);
    const std::string plan = Plan(model);
    // The draw count is kept besides the plan: asking for the same count again must not draw at
    // all, since extra draws would shift whatever the situation randomizer yields later.
    const int draws = model.SituationRandomizer().GenerationCount();
    model.SetSafeStops(2);
    EXPECT_EQ(Plan(model), plan);
    EXPECT_EQ(model.SituationRandomizer().GenerationCount(), draws);
    int stops = 0;
    for (std::size_t i = 0; i < model.ExpeditionsSituations().size(); ++i) {
        if (!model.ExpeditionsSituations()[i].IsSafeStop()) continue;
        ++stops;
        // With 11 situations the index must lie from 1 to 8: the first and the last two cannot be
        // safe stops. Those 8 places are the candidates named in the report below.
        EXPECT_GE(i, 1u);
        EXPECT_LE(i, model.ExpeditionsSituations().size() - 3);
    }
    EXPECT_EQ(stops, 2);

    // More stops than candidates: one on each candidate, reported.
    Velmora::TestSupport::LogCapture log;
    log.Expect("Asked for 20 safe stops, only 8 situations can be one");
    model.SetSafeStops(20);
    int all = 0;
    for (const ExpeditionSituation& situation : model.ExpeditionsSituations())
        all += situation.IsSafeStop() ? 1 : 0;
    EXPECT_EQ(all, 8);
}

TEST_F(ExpeditionModelTest, ASkillIsBoughtOnceFromTheSecondRetreatLevel) {
    ExpeditionModel model = Make(4);
    const int scrap = run.Player().Scrap();
    // Refused at the starting level and again after one upgrade; the purchase succeeds after the
    // second.
    EXPECT_FALSE(model.TryBuySkill(OfficerSkill::Hack));
    run.Battleship().UpgradeModel()->ApplyOneUpgrade(PlayerStatus::UpgradeType::ExpeditionImprovedRetreat);
    EXPECT_FALSE(model.TryBuySkill(OfficerSkill::Hack));
    run.Battleship().UpgradeModel()->ApplyOneUpgrade(PlayerStatus::UpgradeType::ExpeditionImprovedRetreat);
    const int level = run.Battleship().UpgradeModel()->GetUpgradeCurrentLevel(
        PlayerStatus::UpgradeType::ExpeditionImprovedRetreat);
    ASSERT_GE(level, 2);
    int raised = 0;
    auto subscription = model.OnSkillBoughtChanged.Subscribe([&] { ++raised; });
    EXPECT_TRUE(model.TryBuySkill(OfficerSkill::Hack));
    // The price depends on the retreat level, so it is looked up with the level reached after both
    // upgrades.
    const int price =
        GameConfig::Configuration()->ExpeditionConfiguration().GetExpeditionSkillBuyingCost(level);
    EXPECT_EQ(run.Player().Scrap(), scrap - price);
    // The second attempt must leave no trace: the scrap stays as it was and the event count stays
    // at 1.
    EXPECT_FALSE(model.TryBuySkill(OfficerSkill::Hack));
    EXPECT_EQ(run.Player().Scrap(), scrap - price);
    EXPECT_EQ(raised, 1);
    // The bought skill is lent to every officer aboard, and taken back.
    ASSERT_FALSE(run.Battleship().Officers().empty());
    // The check above that officers are aboard keeps these loops from passing without testing
    // anybody.
    for (const auto& officer : run.Battleship().Officers())
        EXPECT_TRUE(officer->HasSkill(OfficerSkill::Hack, true));
    // Taking the skill back leaves AdditionalSkills unset, not set to an empty list.
    model.RefreshOfficersAdditionalSkills(true);
    for (const auto& officer : run.Battleship().Officers())
        EXPECT_FALSE(officer->AdditionalSkills().has_value());
}

TEST_F(ExpeditionModelTest, UnknownSavedModifiersAndSkillsAreDropped) {
    SerializableExpeditionModel record = Make(6).ToSerializableData();
    record.expeditionModifiers.push_back("no-such-modifier");
    // 3 is Hack, 12 matches no skill and the second 3 is a duplicate, so the list loads as Hack
    // alone. The duplicate is dropped without an expected message, unlike the 12.
    record.skillsBought = {3, 12, 3};
    Velmora::TestSupport::LogCapture log;
    log.Expect("The expedition modifier 'no-such-modifier' is unknown");
    log.Expect("unknown skill 12");
    const ExpeditionModel loaded = ExpeditionModel::CreateFromData(record, 3);
    EXPECT_EQ(loaded.ModifierKeys().size(), record.expeditionModifiers.size() - 1);
    EXPECT_EQ(loaded.SkillsBought(), std::vector<OfficerSkill>{OfficerSkill::Hack});
}

TEST_F(ExpeditionModelTest, AFirstExpeditionIsSimplified) {
    // Predicaments need confined mode here, so it stays on both while a seed is searched for and
    // while the model is made again from that seed.
    GameConfig::SetGameInConfinedMode(true);
    int seed = 1;
    while (Make(seed).PredicamentCount() == 0) ++seed;
    ExpeditionModel model = Make(seed);
    GameConfig::SetGameInConfinedMode(false);
    ASSERT_EQ(model.PredicamentCount(), 1);
    const OfficerSkill skills[] = {OfficerSkill::Fight, OfficerSkill::Hack};
    // Simplifying makes the first given skill the treasure skill, strips the modifiers down to the
    // artefact and removes the predicament, yet the number of situations stays at 11.
    model.SimplifyExpeditionFor(skills);
    EXPECT_TRUE(model.IsSimplified());
    EXPECT_EQ(model.MainSkillForTreasures(), OfficerSkill::Fight);
    EXPECT_EQ(model.ModifierKeys(), std::vector<std::string>{model.ArtefactIds().front()});
    EXPECT_EQ(model.PredicamentCount(), 0);
    EXPECT_EQ(model.ExpeditionsSituations().size(), 11u);
    std::shared_ptr<Fight::OfficerDefinition> keep;
    EXPECT_TRUE(model.WillDieLast(*TestSupport::MakeOfficer({OfficerSkill::Fight}, 3.0f, keep), false));
}

}  // namespace
}  // namespace Velmora::Expedition
