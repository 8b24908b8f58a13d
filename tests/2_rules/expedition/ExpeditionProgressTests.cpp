/*
 * Plays expeditions of hand-made situations step by step and checks injuries, rewards, retreats
 * and the predicted risks. Start puts the situations into the model, makes a leader and a progress
 * object over both, and builds the commando team. AdvanceExpedition then runs one step and returns
 * true once the situation is finished, so a situation of several steps takes several calls. What a
 * step did is read from the situation's results, rewards gather in OutcomeToApply, and the fake
 * run records the filter of each reward request.
 */
#include "2_rules/expedition/ExpeditionTestSupport.h"

#include "1_foundation/definitions/SkillsAndJobs.h"
#include "2_rules/expedition/ExpeditionProgress.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::Expedition {
namespace {

using TestSupport::MakeOfficer;
using Type = ExpeditionSituationType;

// Injuries are listed by step, so a danger takes one number and a predicament three. The filter is
// the text that turns up in run.filters when a reward is asked for.
ExpeditionSituation Situation(Type _type, std::vector<OfficerSkill> _skills, std::vector<int> _injuries = {},
                              std::string _filter = "@expedition-treasure") {
    ExpeditionSituation situation(std::move(_filter), _type, _skills);
    situation.SetPotentialInjuries(_injuries);
    return situation;
}

// An expedition whose situations each test sets, led by an officer of the skills it gives, with
// the default tuning (a commando weighs 2, an injured one 1, the leader 0.8; at most 3 hits on the
// leader by step).
class ExpeditionProgressTest : public ::testing::Test {
protected:
    // Start replaces the situations drawn here, but the test about who dies last still reads
    // DiesLastSkills from this model.
    ExpeditionProgressTest() : model(3, Tools::SeededRandomizer(17), "artefact", 0) {}

    // A second call replaces the leader and destroys the earlier progress, so a reference returned
    // before must not be used afterwards.
    ExpeditionProgress& Start(std::vector<ExpeditionSituation> _situations, std::vector<OfficerSkill> _skills,
                              float _life = 10.0f, int _commandos = 10) {
        // The final situation is added here, so a test lists just the ones it studies and needs
        // one more advance than that to reach victory.
        _situations.push_back(Situation(Type::Final, {}, {}, ""));
        // The situations go in before the progress object is made from the model, and the team is
        // built last because it belongs to that object.
        model.InitializeSituations(std::move(_situations));
        leader = MakeOfficer(std::move(_skills), _life, leaderDefinition);
        progress = std::make_unique<ExpeditionProgress>(leader, model);
        progress->BuildCommandoTeam(_commandos);
        return *progress;
    }

    // Members are destroyed in reverse order, so the progress goes before the leader, and both go
    // before the model, the fake run and the configuration they were used with.
    Velmora::TestSupport::ConfiguredGame game;
    TestSupport::FakeExpeditionRun run;
    ExpeditionModel model;
    std::shared_ptr<Fight::OfficerDefinition> leaderDefinition;
    std::shared_ptr<PlayerStatus::OfficerState> leader;
    std::unique_ptr<ExpeditionProgress> progress;
};

// The three dangers cover a skill nobody has (Hack), one that is lent (Fight) and the leader's own
// (Piloting).
TEST_F(ExpeditionProgressTest, ADangerDealsItsInjuriesUnlessASkillOrALentSkillMeetsIt) {
    ExpeditionProgress& p = Start({Situation(Type::Danger, {OfficerSkill::Hack}, {5}),
                                   Situation(Type::Danger, {OfficerSkill::Fight}, {4}),
                                   Situation(Type::Danger, {OfficerSkill::Piloting}, {6})},
                                  {OfficerSkill::Piloting});
    // Lending has to follow Start, which makes a new leader, and come before the first advance.
    leader->SetAdditionalSkills(std::vector<OfficerSkill>{OfficerSkill::Fight});
    EXPECT_TRUE(p.AdvanceExpedition());
    const ExpeditionSituation& failed = p.Situations()[0];
    ASSERT_EQ(failed.SituationResults().size(), 1u);
    const ExpeditionSituationStepResult& result = failed.SituationResults().front();
    EXPECT_EQ(result.injuriesAmount, 5);
    // How the hits are shared out may vary, but their weighted sum may not: one dead commando, two
    // injured and one hit on the leader make 2 + 2 + 1 = 5.
    EXPECT_EQ(result.injuredCommandoAmount + 2 * result.diedCommandoAmount + result.officerInjuriesAmount, 5);
    EXPECT_EQ(failed.GetSituationResultType(), SituationResultType::Failure);
    EXPECT_EQ(result.testedSkill, OfficerSkill::Hack);

    // Taken after the failed danger, so that the two dangers that are met can be shown to change
    // neither value.
    const float life = leader->Life();
    const int wounded = p.WoundedCommandoCount();
    EXPECT_TRUE(p.AdvanceExpedition());
    EXPECT_TRUE(p.AdvanceExpedition());
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(p.Situations()[static_cast<std::size_t>(i)].SituationResults().front().injuriesAmount, 0);
        EXPECT_TRUE(p.Situations()[static_cast<std::size_t>(i)].WasOvercome());
    }
    EXPECT_EQ(p.Situations()[1].SituationResults().front().testedSkill, OfficerSkill::Fight);
    EXPECT_EQ(leader->Life(), life);
    EXPECT_EQ(p.WoundedCommandoCount(), wounded);
    // The fourth advance plays the added final situation. The count of 3 is the two met dangers
    // plus that one; the failed danger is left out.
    EXPECT_TRUE(p.AdvanceExpedition());
    EXPECT_EQ(p.ProgressStatus(), ExpeditionProgressStatus::Victory);
    EXPECT_EQ(p.SuccessfulSituationCount(), 3);
}

TEST_F(ExpeditionProgressTest, APredicamentRunsItsThreeStepsAndAnArtefactNeedsBothGroups) {
    ExpeditionProgress& p =
        Start({Situation(Type::Predicament, {OfficerSkill::Hack, OfficerSkill::Piloting, OfficerSkill::Fight},
                         {1, 1, 1}),
               Situation(Type::Artefact, {OfficerSkill::Hack, OfficerSkill::Fight, OfficerSkill::Erudition,
                                          OfficerSkill::Discretion}),
               Situation(Type::Artefact, {OfficerSkill::Hack, OfficerSkill::Piloting,
                                          OfficerSkill::Discretion, OfficerSkill::Fight})},
              {OfficerSkill::Piloting, OfficerSkill::Fight});
    // One skill is tested per step: Hack is missing and costs 1 injury, then Piloting and Fight
    // are met. A single miss in three makes the result neutral, which does not count as overcome.
    EXPECT_FALSE(p.AdvanceExpedition());
    EXPECT_FALSE(p.AdvanceExpedition());
    EXPECT_TRUE(p.AdvanceExpedition());
    const ExpeditionSituation& predicament = p.Situations()[0];
    ASSERT_EQ(predicament.SituationResults().size(), 3u);
    EXPECT_EQ(predicament.GetSituationResultType(), SituationResultType::Neutral);
    EXPECT_FALSE(predicament.WasOvercome());
    EXPECT_EQ(predicament.SituationResults()[0].injuriesAmount, 1);
    EXPECT_EQ(predicament.SituationResults()[1].injuriesAmount, 0);

    // The first group has Fight, the second neither Erudition nor Discretion: no reward.
    EXPECT_FALSE(p.AdvanceExpedition());
    // The four skills are read as two pairs, one per step, and one skill of a pair is enough. Here
    // Fight meets Hack/Fight, but nothing meets Erudition/Discretion.
    EXPECT_TRUE(p.AdvanceExpedition());
    EXPECT_FALSE(p.Situations()[1].WasOvercome());
    EXPECT_FALSE(p.Situations()[1].HasOutcome());
    // Both groups met: the reward comes with the second step.
    EXPECT_FALSE(p.AdvanceExpedition());
    EXPECT_TRUE(p.AdvanceExpedition());
    EXPECT_TRUE(p.Situations()[2].WasOvercome());
    EXPECT_TRUE(p.Situations()[2].HasOutcome());
    EXPECT_EQ(p.Situations()[2].GetSituationResultType(), SituationResultType::Success);
    // One request in total: neither the predicament nor the artefact that missed its second pair
    // asked for a reward.
    EXPECT_EQ(run.filters.size(), 1u);

    // An artefact that misses its first group fails at once.
    ExpeditionProgress& q = Start({Situation(Type::Artefact, {OfficerSkill::Hack, OfficerSkill::Erudition,
                                                              OfficerSkill::Piloting, OfficerSkill::Fight})},
                                  {OfficerSkill::Piloting});
    // Hack/Erudition is missed, so the first call already finishes the situation. The second pair,
    // which Piloting would have met, is not tested, hence the single result.
    EXPECT_TRUE(q.AdvanceExpedition());
    EXPECT_EQ(q.Situations()[0].SituationResults().size(), 1u);
    EXPECT_FALSE(q.Situations()[0].HasOutcome());
}

TEST_F(ExpeditionProgressTest, WithoutLivingCommandosEveryInjuryGoesToTheLeader) {
    ExpeditionProgress& p =
        Start({Situation(Type::Danger, {OfficerSkill::Hack}, {5})}, {OfficerSkill::Piloting}, 10.0f, 0);
    // The limit of 3 hits on the leader does not hold once no commando is left to take the rest:
    // all 5 arrive, at one life each, and 10 becomes 5.
    EXPECT_TRUE(p.AdvanceExpedition());
    const ExpeditionSituationStepResult& result = p.Situations()[0].SituationResults().front();
    EXPECT_EQ(result.officerInjuriesAmount, 5);
    EXPECT_FLOAT_EQ(leader->Life(), 5.0f);
    EXPECT_EQ(p.ProgressStatus(), ExpeditionProgressStatus::InProgress);
}

TEST_F(ExpeditionProgressTest, ALeaderAtLifeOneWhoDiesLastIsNeverHitWhileACommandoLives) {
    for (int seed = 0; seed < 20; ++seed) {
        const OfficerSkill own = model.DiesLastSkills().front();
        // The danger must ask for a skill the leader lacks, or no injuries would be dealt: Fight
        // if the leader's own skill is Hack, otherwise Hack.
        const OfficerSkill other = own == OfficerSkill::Hack ? OfficerSkill::Fight : OfficerSkill::Hack;
        // 8 points of injury cannot use up 10 commandos, even at one point each, so a commando is
        // alive throughout the step.
        ExpeditionProgress& p = Start({Situation(Type::Danger, {other}, {8})}, {own}, 1.0f, 10);
        // Set after Start, which makes a new progress object each time; every pass then deals the
        // hits from another seed.
        p.Randomizer() = Tools::SeededRandomizer(seed);
        // The rest of the pass proves nothing unless this leader really is one who dies last.
        ASSERT_TRUE(model.WillDieLast(*leader, true));
        EXPECT_TRUE(p.AdvanceExpedition());
        EXPECT_FLOAT_EQ(leader->Life(), 1.0f) << seed;
        EXPECT_EQ(p.ProgressStatus(), ExpeditionProgressStatus::InProgress) << seed;
    }
}

TEST_F(ExpeditionProgressTest, TheLeaderOutOfCombatEndsTheStepInDefeat) {
    ExpeditionProgress& p = Start({Situation(Type::Danger, {OfficerSkill::Hack}, {8}),
                                   Situation(Type::Danger, {OfficerSkill::Hack}, {6})},
                                  {OfficerSkill::Piloting}, 2.0f, 0);
    // Defeat finishes the situation too, so the call still returns true.
    EXPECT_TRUE(p.AdvanceExpedition());
    const ExpeditionSituationStepResult& result = p.Situations()[0].SituationResults().front();
    EXPECT_TRUE(result.officerIsOutOfCombat);
    // The hits that put the leader out of combat end the step: the rest of the 8 are not dealt.
    EXPECT_LT(result.officerInjuriesAmount, 8);
    EXPECT_FLOAT_EQ(leader->Life(), 0.0f);
    EXPECT_EQ(p.ProgressStatus(), ExpeditionProgressStatus::Defeat);
    const Outcomes::OutcomeResult& applied = p.OutcomeAlreadyApplied();
    // Being out of combat can end in a wound or in death, so the two kinds are summed: exactly one
    // entry must be there, and it has to agree with HasDied.
    EXPECT_EQ(applied.GetItemCount(Outcomes::OutcomeItemType::HurtOfficer) +
                  applied.GetItemCount(Outcomes::OutcomeItemType::KillOfficer),
              1);
    EXPECT_EQ(applied.WillKillOfficers(), leader->HasDied());
    // The second danger has no results because the defeat stopped the expedition before it.
    EXPECT_TRUE(p.Situations()[1].SituationResults().empty());
}

TEST_F(ExpeditionProgressTest, TreasuresStopDroppingFuelAtTheCap) {
    ExpeditionProgress& p = Start({Situation(Type::Treasure, {OfficerSkill::Piloting}),
                                   Situation(Type::Treasure, {OfficerSkill::Piloting}),
                                   Situation(Type::Treasure, {OfficerSkill::Piloting})},
                                  {OfficerSkill::Piloting});
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(p.AdvanceExpedition());
    // The first two rewards bring the fuel to 4, after which the filter excludes fuel. The third
    // treasure still pays out, but nothing more is added to the 4.
    EXPECT_EQ(run.filters, (std::vector<std::string>{"@expedition-treasure", "@expedition-treasure",
                                                     "@expedition-treasure && !type=fuel"}));
    EXPECT_EQ(p.OutcomeToApply().FuelAmount(), 4);
    EXPECT_EQ(p.OutcomeToApply().ScrapAmount(), 20);
    EXPECT_FALSE(p.AllowFuelDrop());
}

TEST_F(ExpeditionProgressTest, PredictionsForEveryOfficer) {
    Start({Situation(Type::Danger, {OfficerSkill::Hack}, {6}),
           Situation(Type::Treasure, {OfficerSkill::Piloting}),
           Situation(Type::Treasure, {OfficerSkill::Hack})},
          {OfficerSkill::Piloting});
    const RiskAndReward some = model.FindRiskAndRewardFor(10, leader.get(), true);
    // The worst case spends all 6 injuries on deaths at a weight of 2, so 3 commandos die and (10
    // - 3) / 10 = 0.7 survive.
    EXPECT_EQ(some.maxCommandosKilled, 3);
    EXPECT_FLOAT_EQ(some.survivalRateWorst, 0.7f);
    EXPECT_LE(some.rewardRateWorst, some.rewardRateBest);
    // Equal counts mean that every reward the prediction asked for was a simulated one.
    EXPECT_EQ(run.simulated, static_cast<int>(run.filters.size()));
    // The simulation leaves no result behind.
    for (const ExpeditionSituation& situation : model.ExpeditionsSituations())
        EXPECT_TRUE(situation.SituationResults().empty());

    std::shared_ptr<Fight::OfficerDefinition> keep;
    // An officer with every skill meets the danger and opens both treasures, so best and worst
    // case coincide at 1.
    const auto master = MakeOfficer(
        std::vector<OfficerSkill>(SkillsAndJobs::allSkills.begin(), SkillsAndJobs::allSkills.end()), 3.0f,
        keep);
    const RiskAndReward all = model.FindRiskAndRewardFor(10, master.get(), false);
    for (float rate : {all.survivalRateBest, all.survivalRateWorst, all.rewardRateBest, all.rewardRateWorst})
        EXPECT_FLOAT_EQ(rate, 1.0f);
    EXPECT_FALSE(all.officerCanDie);

    // Nothing to collect and nobody to lose: no division by zero.
    model.InitializeSituations(
        std::vector<ExpeditionSituation>{Situation(Type::Danger, {OfficerSkill::Hack}, {4})});
    Velmora::TestSupport::LogCapture log;
    const RiskAndReward none = model.FindRiskAndRewardFor(0, leader.get(), true);
    // With no reward in the expedition and no commando in the team both rates would be 0 / 0; they
    // take fixed values instead, 0 for rewards and 1 for survival.
    EXPECT_FLOAT_EQ(none.rewardRateBest, 0.0f);
    EXPECT_FLOAT_EQ(none.rewardRateWorst, 0.0f);
    EXPECT_FLOAT_EQ(none.survivalRateBest, 1.0f);
    EXPECT_FLOAT_EQ(none.survivalRateWorst, 1.0f);
    EXPECT_TRUE(log.asserts.empty());
}

// Retreats in a shipped run, where the improved-retreat upgrade sets the loss percent.
TEST(ExpeditionRetreat, LossesFollowTheRetreatLevel) {
    Velmora::TestSupport::ShippedRun shipped;
    TestSupport::FakeExpeditionRun run;
    std::shared_ptr<Fight::OfficerDefinition> keep;
    // Level 1 loses everything; level 2 a quarter less.
    PlayerStatus::UpgradeModel& upgrades = *shipped.Battleship().UpgradeModel();
    // Both passes share the same upgrades, which are only ever raised here, so the levels have to
    // run upwards.
    for (int level : {1, 2}) {
        while (upgrades.GetUpgradeCurrentLevel(PlayerStatus::UpgradeType::ExpeditionImprovedRetreat) < level)
            upgrades.ApplyOneUpgrade(PlayerStatus::UpgradeType::ExpeditionImprovedRetreat);
        ExpeditionModel model(3, Tools::SeededRandomizer(5), "artefact", 0);
        std::vector<ExpeditionSituation> list{Situation(Type::Treasure, {OfficerSkill::Piloting}),
                                              Situation(Type::Danger, {OfficerSkill::Hack}, {4})};
        list.push_back(Situation(Type::Final, {}, {}, ""));
        model.InitializeSituations(std::move(list));
        // The danger is the one safe stop. The first retreat below is made before it is played,
        // the second after.
        model.ExpeditionsSituations()[1].SetSafeStop(true);
        const auto leader = MakeOfficer({OfficerSkill::Piloting}, 10.0f, keep);
        run.filters.clear();

        ExpeditionProgress scrapRetreat(leader, model);
        scrapRetreat.BuildCommandoTeam(10);
        scrapRetreat.AdvanceExpedition();
        ASSERT_EQ(scrapRetreat.OutcomeToApply().FuelAmount(), 2);
        // Read before the retreat, which removes the fuel and scrap this value is worked out from.
        const int loot = scrapRetreat.GetCurrentTotalLootValue();
        scrapRetreat.RetreatFromExpedition(RetreatChoiceType::withoutScrap);
        EXPECT_EQ(scrapRetreat.ProgressStatus(), ExpeditionProgressStatus::RetreatWithoutScrap);
        EXPECT_EQ(scrapRetreat.OutcomeToApply().FuelAmount(), 0);
        if (level == 1) {
            EXPECT_EQ(scrapRetreat.OutcomeToApply().ScrapAmount(), 0);
        } else {
            // A quarter of the loot's worth is kept as scrap, valued before the loot is dropped.
            ASSERT_GT(loot, 0);
            // In the default rounding mode nearbyint takes halves to the even number: a loot of 10
            // gives 2.5 and keeps 2, a loot of 14 gives 3.5 and keeps 4.
            EXPECT_EQ(scrapRetreat.OutcomeToApply().ScrapAmount(),
                      static_cast<int>(std::nearbyint(0.25f * loot)));
        }

        // A fresh progress over the same model and leader. Its second advance plays the danger,
        // whose 4 injuries the leader's Piloting does not prevent, so there can be injured
        // commandos to leave behind.
        ExpeditionProgress injuredRetreat(leader, model);
        injuredRetreat.BuildCommandoTeam(10);
        injuredRetreat.AdvanceExpedition();
        injuredRetreat.AdvanceExpedition();
        const int injured = injuredRetreat.GetInjuredCommandosCount();
        const int living = static_cast<int>(injuredRetreat.LiveCommandos().size());
        // Opened just before the retreat, so that it catches reports from the retreat alone.
        Velmora::TestSupport::LogCapture log;
        injuredRetreat.RetreatFromExpedition(RetreatChoiceType::withoutInjured);
        EXPECT_TRUE(log.asserts.empty());
        EXPECT_EQ(injuredRetreat.ProgressStatus(), ExpeditionProgressStatus::RetreatWithoutInjured);
        // Level 1 abandons all the injured. Level 2 abandons three quarters, rounded down: of 3
        // injured 2.25 becomes 2, and a single injured commando is not abandoned at all.
        const int abandoned = level == 1 ? injured : static_cast<int>(std::floor(0.75f * injured));
        EXPECT_EQ(static_cast<int>(injuredRetreat.LiveCommandos().size()), living - abandoned);
    }
}

}  // namespace
}  // namespace Velmora::Expedition
