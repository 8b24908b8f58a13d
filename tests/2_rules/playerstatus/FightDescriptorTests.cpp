/*
 * Tests how a FightDescriptor turns a parent randomizer and a fight data string into ready flags,
 * starting criticals, an environment, a fight and a battleground. Picks are made during
 * construction, so a test sets the run double's answers first, builds the descriptor, then reads
 * the journal of picks. Random results are checked by replaying the same seed on a second
 * randomizer and by counting draws. Each descriptor needs a parent that has not been drawn from,
 * since its children are numbered from zero. Rejected input shows up as logged assertions, which
 * the tests collect through a log capture.
 */
#include "2_rules/playerstatus/FightDescriptor.h"

#include "1_foundation/definitions/FakeCurrentRun.h"
#include "PlayerRunTestSupport.h"

#include "1_foundation/definitions/BattlegroundDefinition.h"
#include "1_foundation/definitions/FightDefinition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace Velmora::PlayerStatus {
namespace {

using Fight::CriticalEffectType;
using Fight::EnvironmentType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Velmora::TestSupport::LogCapture;
using Velmora::TestSupport::MakeDefinition;

// No environment chance anywhere, or a certain one in the first sector.
constexpr std::string_view noEnvironment =
    R"({"fightConfiguration": {"environmentChanceBySector": [0, 0, 0]}})";
// A chance of 1 in all three entries makes the roll succeed whichever sector the run is in.
constexpr std::string_view certainEnvironment =
    R"({"fightConfiguration": {"environmentChanceBySector": [1, 1, 1]}})";

// The reports of a test, without those of the enemy battleship pick, which these fixtures leave
// without a battleship database.
// The assertions logged so far, handed over by the capture, less the enemy pick's: the fixture's
// game has no battleships, which these tests do not look at.
std::vector<std::string> Reports(LogCapture& _log) {
    // Reading takes the reports out of the capture, so a second call on the same log returns only
    // what was logged since. ConstructionFromPartsChecksTheCosmeticAndTakesTheCriticals relies on
    // this.
    std::vector<std::string> reports;
    // The filter works on text alone: a report containing either phrase is dropped, whatever else
    // it says.
    for (const std::string& text : _log.TakeAsserts())
        if (text.find("Battleships") == std::string::npos &&
            text.find("enemy battleship") == std::string::npos)
            reports.push_back(text);
    return reports;
}

class FightDescriptorTest : public TestSupport::PlayerRunTest {
protected:
    // With the default configuration the environment roll cannot succeed, so the type comes from
    // the env tag or stays None.
    explicit FightDescriptorTest(std::string_view _configuration = noEnvironment)
        : PlayerRunTest(_configuration) {
        // One answer is queued, which serves one fight pick. A test that builds more descriptors
        // and needs a fight in them has to refill the list. The run gets plain pointers, and the
        // members below keep the definitions alive.
        run.fightAnswers = {fight.get()};
        run.battleground = battleground.get();
    }

    std::shared_ptr<Fight::FightDefinition> fight = MakeDefinition<Fight::FightDefinition>("fight-1");
    std::shared_ptr<BattlegroundDefinition> battleground =
        MakeDefinition<BattlegroundDefinition>("open-space");
    Velmora::TestSupport::FakeCurrentRun currentRun;
};

class FightDescriptorEnvironmentTest : public FightDescriptorTest {
protected:
    FightDescriptorEnvironmentTest() : FightDescriptorTest(certainEnvironment) {}
};

// The reference randomizer shares the parent's seed, so its first seven draws must be the seeds of
// the seven children. The order is part of the contract: a child added or moved in the middle
// would shift the seeds after it and change what a given parent seed produces.
TEST_F(FightDescriptorTest, SevenChildrenAreTheFreshParentsFirstDrawsInFieldOrder) {
    Tools::SeededRandomizer parent(2024);
    Tools::SeededRandomizer reference(2024);
    LogCapture log;
    FightDescriptor descriptor(parent, "");

    std::vector<int> expected;
    for (int i = 0; i < 7; ++i) expected.push_back(reference.Range(0, 2147483647));
    // Exactly seven draws, so building the descriptor takes nothing from the parent beyond the
    // children's seeds.
    EXPECT_EQ(parent.GenerationCount(), 7);
    EXPECT_EQ(descriptor.FightRandomizer().Seed(), expected[0]);
    EXPECT_EQ(descriptor.EnvironmentRandomizer().Seed(), expected[1]);
    EXPECT_EQ(descriptor.RewardRandomizer().Seed(), expected[2]);
    EXPECT_EQ(descriptor.FightDefRandomizer().Seed(), expected[3]);
    EXPECT_EQ(descriptor.EnemyBattleshipRandomizer().Seed(), expected[4]);
    EXPECT_EQ(descriptor.EnemyCosmeticRandomizer().Seed(), expected[5]);
    EXPECT_EQ(descriptor.BattlefieldRandomizer().Seed(), expected[6]);
    EXPECT_THAT(Reports(log), IsEmpty());

    // A parent that was drawn from already is reported at the first child.
    Tools::SeededRandomizer used(7);
    // A single draw is enough to put the numbering off by one, which the message expected below
    // shows as 0th against 1th.
    used.Range(0, 10);
    LogCapture usedLog;
    // The one queued fight answer went to the first descriptor, so this one ends up without a
    // fight definition.
    FightDescriptor late(used, "");
    const std::vector<std::string> reports = Reports(usedLog);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), "SeededRandomizer Child must be the 0th but it was the 1th");
    // Each of the seven children is reported, and the descriptor without a fight says so.
    EXPECT_EQ(
        std::count_if(reports.begin(), reports.end(),
                      [](const std::string& _r) { return _r.starts_with("SeededRandomizer Child must be"); }),
        7);
    EXPECT_EQ(reports.back(), "FightDefinition must not be null");
    // Seven child reports and the missing fight make eight, so nothing else was reported.
    EXPECT_EQ(reports.size(), 8u);
}

TEST_F(FightDescriptorTest, TheFightDataExampleParsesAsStated) {
    Tools::SeededRandomizer parent(1);
    LogCapture log;
    // Repeating a tag is meaningful for criticals: two enemy-critical=fire tags give two fire
    // entries and are not merged into one.
    FightDescriptor descriptor(parent, "ambushed/env=Meteor/enemy-critical=fire/enemy-critical=fire");
    // Being ambushed costs the player the ready state and leaves the enemy's alone.
    EXPECT_FALSE(descriptor.PlayerIsReady());
    EXPECT_TRUE(descriptor.EnemyIsReady());
    EXPECT_EQ(descriptor.EnvironmentType(), EnvironmentType::Meteor);
    EXPECT_THAT(descriptor.startingCriticalsEffectsForEnemy,
                ElementsAre(CriticalEffectType::fire, CriticalEffectType::fire));
    EXPECT_TRUE(descriptor.startingCriticalsEffectsForPlayer.empty());
    EXPECT_THAT(Reports(log), IsEmpty());
}

TEST_F(FightDescriptorTest, FightDataTagsAreValidatedOneByOne) {
    struct Case {
        std::string fightData;
        std::vector<std::string> keptTags;
        int reports;
    };
    // Values are case sensitive: env=meteor is rejected although env=Meteor is valid, and
    // difficulty=hardest survives while Hardest does not. A bad tag is dropped alone, so ambushed
    // is kept after surprise=yes. Blanks around a tag are trimmed and empty pieces between slashes
    // are skipped without a report.
    const std::vector<Case> cases = {
        {"ambushed/ambushing", {"ambushed", "ambushing"}, 0},
        {"env=meteor", {}, 1},
        {"cosmetic=pirate-boss", {"cosmetic=pirate-boss"}, 0},
        {"cosmetic=church-damaged-boss", {"cosmetic=church-damaged-boss"}, 0},
        {"cosmetic=pirates", {}, 1},
        {"surprise=yes/ambushed", {"ambushed"}, 1},
        {"  / ambushed //  ", {"ambushed"}, 0},
        {"difficulty=hardest/difficulty=Hardest", {"difficulty=hardest"}, 1},
        {"player-critical=breach/enemy-critical=burn", {"player-critical=breach"}, 1},
        {"battleground=nowhere", {}, 1},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the report counts from adding up across the table.
        LogCapture log;
        std::vector<std::string> kept;
        for (const Tools::Tag& tag : FightDescriptor::StringToTagList(c.fightData))
            kept.push_back(tag.ToString());
        EXPECT_EQ(kept, c.keptTags) << c.fightData;
        // Matches on the common start of the message, so the count covers a rejected tag whatever
        // its type or value.
        log.Expect("Fight Data of type '", c.reports);
        // The test game has no tag filters to name a battleground with.
        log.Allow("for type TagFilters on").Allow("is not linked to a valid Tag Filter Definition");
    }

    LogCapture log;
    FightDescriptor::StringToTagList("env=meteor");
    const std::vector<std::string> reports = log.TakeAsserts();
    // An assertion and not an expectation, because the next check reads the first element and
    // would go out of bounds on an empty list.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0],
              "Fight Data of type 'env' is not Valid. Check 'fightDescriptor' class for valid IDs\n"
              " -> specifiedValue 'meteor' is not Valid.");
}

TEST_F(FightDescriptorTest, LaterTagsOverrideEarlierOnesAndTheCosmeticConstrainsTheFightPick) {
    Tools::SeededRandomizer first(3);
    // The tags pull in opposite directions and the last one wins, so here the player is ready and
    // the enemy is not. The second descriptor swaps the order and gets the opposite result.
    FightDescriptor ambushedThenAmbushing(first, "ambushed/ambushing");
    EXPECT_TRUE(ambushedThenAmbushing.PlayerIsReady());
    EXPECT_FALSE(ambushedThenAmbushing.EnemyIsReady());

    Tools::SeededRandomizer second(3);
    // The first descriptor has already recorded a pick. Clearing the journal makes entry 0 belong
    // to the second one.
    run.fightPicks.clear();
    FightDescriptor ambushingThenAmbushed(second, "ambushing/ambushed/cosmetic=church/cosmetic=pirate-boss");
    EXPECT_FALSE(ambushingThenAmbushed.PlayerIsReady());
    EXPECT_TRUE(ambushingThenAmbushed.EnemyIsReady());
    EXPECT_EQ(ambushingThenAmbushed.ForcedEnemyCosmeticName(), "pirate-boss");
    // The faction is derived from the cosmetic name: pirate-boss gives pirate. The earlier church
    // tag leaves no trace in it.
    EXPECT_EQ(ambushingThenAmbushed.GetConstrainedFactionName(), "pirate");
    ASSERT_FALSE(run.fightPicks.empty());
    // The filter lets through fights without a faction as well as pirate ones. The expected text
    // is parsed and written out again, so the comparison does not depend on spacing.
    EXPECT_EQ(run.fightPicks[0].filter,
              Tools::TagFilter::FromString("!faction || faction=pirate")->ToString());
}

TEST_F(FightDescriptorTest, TheFightPickFallsBackToAnEmptyFilterAtNormalDifficulty) {
    // The null first answer stands for a pick that found no fight and forces the second attempt.
    run.fightAnswers = {nullptr, fight.get()};
    Tools::SeededRandomizer parent(5);
    FightDescriptor descriptor(parent, "difficulty=harder/cosmetic=housekb");
    ASSERT_EQ(run.fightPicks.size(), 2u);
    // The harder tag raises the modifier to 1 for the first attempt. The fallback gives up both
    // constraints together: the modifier returns to 0 and the faction filter becomes empty.
    EXPECT_EQ(run.fightPicks[0].difficultyModifier, 1);
    EXPECT_EQ(run.fightPicks[1].difficultyModifier, 0);
    EXPECT_EQ(run.fightPicks[1].filter, Tools::TagFilter::And({})->ToString());
    EXPECT_EQ(descriptor.FightDefinition(), fight.get());
    // Kept: no further pick on later reads.
    EXPECT_EQ(run.fightPicks.size(), 2u);
}

TEST_F(FightDescriptorTest, WithoutAnyChanceTheEnvironmentRollStillDrawsOnce) {
    Tools::SeededRandomizer parent(11);
    FightDescriptor descriptor(parent, "");
    EXPECT_EQ(descriptor.EnvironmentType(), EnvironmentType::None);
    // The chance is drawn even when it is 0, so the count is 1. A successful roll needs a second
    // draw to choose the environment, as the test with a certain chance shows.
    EXPECT_EQ(descriptor.EnvironmentRandomizer().GenerationCount(), 1);
}

TEST_F(FightDescriptorEnvironmentTest, ACertainChanceRollsAnEnvironmentOverTheTag) {
    // Several seeds are tried because a single one could match the expected environment by luck.
    for (int seed = 1; seed <= 20; ++seed) {
        Tools::SeededRandomizer parent(seed);
        FightDescriptor descriptor(parent, "env=Meteor");
        // The chance draw, then the pick among the three environments.
        EXPECT_EQ(descriptor.EnvironmentRandomizer().GenerationCount(), 2);
        // Replays the descriptor's own steps. Child 0 is created and thrown away because children
        // must be taken in order, and the environment randomizer is child 1. The percent test then
        // uses up the chance draw, so that the range draw lines up with the descriptor's pick.
        Tools::SeededRandomizer reference(seed);
        reference.CreateChild(0);
        Tools::SeededRandomizer environment = reference.CreateChild(1);
        environment.TestPercent(1.0f);
        EXPECT_EQ(static_cast<int>(descriptor.EnvironmentType()), environment.Range(1, 4)) << seed;
    }
}

TEST_F(FightDescriptorEnvironmentTest, BossTurretsAndCalmBattlegroundsKeepTheTaggedEnvironment) {
    struct Case {
        std::vector<std::string> fightTags;
        std::vector<std::string> battlegroundTags;
    };
    // One blocker per case: a boss fight, a battleground with turrets, and a battleground that
    // asks for no environment. Testing them apart shows that any one of them is enough.
    const std::vector<Case> cases = {{{"boss"}, {}}, {{}, {"turrets"}}, {{}, {"env=none"}}};
    for (const Case& c : cases) {
        // Built by hand because these definitions need tags, which Init takes together with the
        // id.
        auto taggedFight = std::make_shared<Fight::FightDefinition>();
        taggedFight->Init("fight-tagged", Tools::TagsList(c.fightTags));
        auto taggedBattleground = std::make_shared<BattlegroundDefinition>();
        taggedBattleground->Init("battleground-tagged", Tools::TagsList(c.battlegroundTags));
        // The answer is queued again for each case, and the old picks are cleared with it, so that
        // the descriptor gets the tagged fight of its own case.
        run.fightAnswers = {taggedFight.get()};
        run.fightPicks.clear();
        run.battleground = taggedBattleground.get();

        Tools::SeededRandomizer parent(9);
        FightDescriptor descriptor(parent, "env=SpaceInstability");
        EXPECT_EQ(descriptor.EnvironmentType(), EnvironmentType::SpaceInstability);
        // The chance is certain in this fixture, yet there is no second draw: the chance draw is
        // still made, but no environment is picked and the tagged one stands.
        EXPECT_EQ(descriptor.EnvironmentRandomizer().GenerationCount(), 1);
    }
}

TEST_F(FightDescriptorTest, TheBattlegroundPickFollowsThePirateMutators) {
    auto battleship = std::make_shared<TestSupport::FakePlayerBattleship>();
    PlayerState player;
    player.SetPlayerBattleship(battleship);
    // The run now sees a player whose battleship can be given systems; both live in the test body,
    // so descriptors have to be built before it ends.
    run.player = &player;

    Tools::SeededRandomizer plain(1);
    FightDescriptor ordinary(plain, "");
    // Set only after the first descriptor exists, so the journal shows the ordinary pick and then
    // the pirate one. Both parents use seed 1, which leaves the mutator as the only difference.
    battleship->systems = {AuxiliarySystemType::MutatorPirate};
    Tools::SeededRandomizer pirate(1);
    FightDescriptor pirateFight(pirate, "");
    EXPECT_THAT(run.battlegroundPicks, ElementsAre("battleground", "battleground-pirate"));
    EXPECT_EQ(pirateFight.BattlegroundDefinition(), battleground.get());
    // Checked again after reading the definition: the battleground is kept from construction and
    // reading it causes no new pick.
    EXPECT_EQ(run.battlegroundPicks.size(), 2u);
}

TEST_F(FightDescriptorTest, AVictoryInAHostileSystemGivesOneFuelWhateverTheFightForces) {
    Tools::SeededRandomizer parent(4);
    FightDescriptor descriptor(parent, "");
    const Outcomes::OutcomeResult plain = descriptor.GetFightOutcomeResult();
    EXPECT_EQ(plain.Ids, std::optional<std::string>("fight-reward"));

    // Switched on after the descriptor was built, yet the next call reflects it, so the outcome is
    // worked out on request and not stored at construction.
    run.hostileNotExit = true;
    const Outcomes::OutcomeResult hostile = descriptor.GetFightOutcomeResult();
    EXPECT_EQ(hostile.outcomeResultContext, Outcomes::OutcomeContext::FightVictoryInHostilePOI);
    // The single item also shows that nothing from the ordinary reward is mixed in.
    ASSERT_EQ(hostile.OutcomeItems().size(), 1u);
    EXPECT_EQ(hostile.OutcomeItems()[0].type, Outcomes::OutcomeItemType::Fuel);
    EXPECT_EQ(hostile.OutcomeItems()[0].amount, 1);
}

TEST_F(FightDescriptorTest, MergedFightDataKeepTheFirstCosmeticOfThePriorityList) {
    const auto eventTags = FightDescriptor::StringToTagList("cosmetic=church/env=Meteor");
    const auto outcomeTags = FightDescriptor::StringToTagList("cosmetic=pirate/env=SpaceInstability");
    // The last argument decides which list goes first: true puts the event's tags ahead of the
    // outcome's. Only the first cosmetic survives the merge, so church beats pirate, while both
    // env tags are kept in order.
    const auto merged = FightDescriptor::MergeFightData(outcomeTags, eventTags, true);
    std::vector<std::string> texts;
    std::string joined;
    for (const Tools::Tag& tag : merged) {
        texts.push_back(tag.ToString());
        // Joined with the slash that fight data uses between tags, so the merged list can be
        // parsed again below.
        joined += (joined.empty() ? "" : "/") + tag.ToString();
    }
    EXPECT_THAT(texts, ElementsAre("cosmetic=church", "env=Meteor", "env=SpaceInstability"));

    Tools::SeededRandomizer parent(8);
    FightDescriptor descriptor(parent, joined);
    EXPECT_EQ(descriptor.GetConstrainedFactionName(), "church");
    // The two kinds of tag end up with opposite winners. The cosmetic comes from the list placed
    // first, but the env tag is settled at parsing, where the later one overrides, so the
    // outcome's SpaceInstability replaces the event's Meteor.
    EXPECT_EQ(descriptor.EnvironmentType(), EnvironmentType::SpaceInstability);

    const auto outcomeFirst = FightDescriptor::MergeFightData(outcomeTags, eventTags, false);
    EXPECT_EQ(outcomeFirst.front().ToString(), "cosmetic=pirate");
    // One cosmetic and two environments: the church tag was dropped this time.
    EXPECT_EQ(outcomeFirst.size(), 3u);
}

TEST_F(FightDescriptorTest, ConstructionFromPartsChecksTheCosmeticAndTakesTheCriticals) {
    const std::vector<CriticalEffectType> playerCriticals = {CriticalEffectType::breach};
    Tools::SeededRandomizer parent(6);
    LogCapture log;
    // This constructor takes ready-made values and no fight data string. The null passed for the
    // enemy's criticals simply leaves that list empty.
    FightDescriptor descriptor(parent, fight.get(), "pirates", true, true, &playerCriticals, nullptr);
    EXPECT_THAT(Reports(log), ElementsAre("Forced enemy cosmetic name pirates is not valid."));
    // An invalid name is reported and then ignored, so the descriptor behaves as if no cosmetic
    // had been forced.
    EXPECT_FALSE(descriptor.ForcedEnemyCosmeticName().has_value());
    EXPECT_THAT(descriptor.startingCriticalsEffectsForPlayer, ElementsAre(CriticalEffectType::breach));
    EXPECT_TRUE(descriptor.startingCriticalsEffectsForEnemy.empty());
    EXPECT_TRUE(descriptor.PlayerIsReady() && descriptor.EnemyIsReady());
    EXPECT_TRUE(run.fightPicks.empty());  // the given fight is used

    // A foreground battleship constrains the faction when nothing is forced.
    run.foregroundBattleshipId = "foreground-battleship-housekb-boss-damaged";
    // A new parent with the same seed, because the first one has been drawn from and would bring
    // child reports into the log.
    Tools::SeededRandomizer other(6);
    FightDescriptor atPoi(other, fight.get(), "", false, false, nullptr, nullptr);
    // The cosmetic is cut out of the foreground id: the leading foreground-battleship- and the
    // trailing -damaged go, which leaves housekb-boss, and the faction is then housekb.
    EXPECT_EQ(atPoi.GetConstrainedEnemyCosmeticName(), "housekb-boss");
    EXPECT_EQ(atPoi.GetConstrainedFactionName(), "housekb");
    // The earlier call already took out the report about pirates, so this covers the second
    // descriptor only.
    EXPECT_THAT(Reports(log), IsEmpty());
}

}  // namespace
}  // namespace Velmora::PlayerStatus
