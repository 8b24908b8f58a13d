/*
 * Rolls hand-built outcome definitions with fixed seeds and compares the items, the number of
 * random draws and the scrap worth with exact values. The run is never passed to the code under
 * test: a FakeOutcomeRun takes effect by being alive, and ConfiguredGame does the same for the
 * configuration and its databases. Both therefore have to be created before the roll that needs
 * them. Since results depend on the seed, the order and count of draws are part of what is
 * checked.
 */
#include "1_foundation/definitions/OutcomeDefinition.h"

#include "2_rules/events/OutcomeTestSupport.h"

#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerConfiguration.h"
#include "1_foundation/definitions/OfficerDatabase.h"
#include "1_foundation/definitions/OutcomeItemTypeExtensions.h"
#include "1_foundation/definitions/TagFilterDatabase.h"
#include "1_foundation/definitions/TagFilterDefinition.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmora::Outcomes {
namespace {

using TestSupport::ConfiguredGame;
using TestSupport::FakeOutcomeRun;
using TestSupport::LogCapture;
using TestSupport::MakeDatabase;
using TestSupport::MakeDefinition;
using TestSupport::MakeOutcome;
using Type = OutcomeItemType;
using Generator = OutcomeItemGenerator;

// Builds a squadron through its JSON record, with the tier as a tag. The flag adds ability 14, and
// in the wrecking case below the squadron that carries it is passed over.
std::shared_ptr<Fight::SquadronDefinition> Squadron(std::string _id, int _tier,
                                                    bool _basicTechnology = false) {
    auto squadron = std::make_shared<Fight::SquadronDefinition>();
    std::string json = R"({"id": ")" + _id + R"(", "tags": ["tier=)" + std::to_string(_tier) + R"("])";
    if (_basicTechnology) json += R"(, "abilities": [14])";
    json += "}";
    std::vector<std::string> errors;
    EXPECT_TRUE(Engine::JsonRecord::FromJson(*Engine::ParseJson(json, "inline", nullptr), *squadron, &errors))
        << ::testing::PrintToString(errors);
    return squadron;
}

// All officers made here have tier 1, so tests tell them apart by id alone.
std::shared_ptr<Fight::OfficerDefinition> Officer(std::string _id) {
    return MakeDefinition<Fight::OfficerDefinition>(std::move(_id), {"tier=1"});
}

// One roll of a definition: the generators, the seed, the run's resources factor, what else the
// run holds, and the items expected (a function of a replay of the seed for drawn seeds).
struct GenerationCase {
    std::string name;
    std::vector<Generator> generators;
    int seed;
    float factor;
    // May be left empty when the case needs nothing beyond the resources factor.
    std::function<void(FakeOutcomeRun&)> arrange;
    // Receives a new randomizer on the case's seed, so an expected value that was drawn can be
    // drawn again instead of written down.
    std::function<std::vector<OutcomeItem>(Tools::SeededRandomizer&)> expected;
    // How many reports the roll has to log, exactly.
    int reports = 0;
};

// Runs a table of cases through ComputeResult. The configuration sets the scrap recovery factor to
// 1.5, which matters just to the case that gives the run that auxiliary system.
TEST(OutcomeDefinition, RollsEachGeneratorAgainstTheRun) {
    ConfiguredGame game(TestSupport::ConfigurationFromJson(
        R"({"auxiliarySystemsConfig": {"scrapRecoveryScrapFactor": 1.5}})"));
    const auto cheap = Squadron("cheap", 1);
    const auto dear = Squadron("dear", 2);
    const auto basic = Squadron("basic", 1, true);
    const auto healthy = Officer("healthy");
    const auto injured = Officer("injured");
    game.Defs().SetDatabase(DatabaseType::Officers, MakeDatabase<Fight::OfficerDatabase>({healthy, injured}));
    // Wraps a fixed list as a function that ignores the replay, for the cases whose items do not
    // hold drawn values.
    auto items = [](std::vector<OutcomeItem> _items) {
        return [_items](Tools::SeededRandomizer&) { return _items; };
    };
    // The resources factor multiplies gains and rounds halves to the even neighbour: 3 × 1.5 = 4.5
    // gives 4, while 5 × 1.5 = 7.5 gives 8. A loss of 3 stays -3. Generators with a max of -1 have
    // a single amount, their min.
    const std::vector<GenerationCase> cases = {
        {"fuel 3 at 1.5 rounds 4.5 to even", {{Type::Fuel, 3}}, 1, 1.5f, {}, items({{Type::Fuel, 4}})},
        {"fuel 5 at 1.5 rounds 7.5 to even", {{Type::Fuel, 5}}, 2, 1.5f, {}, items({{Type::Fuel, 8}})},
        {"a fuel loss is not adjusted", {{Type::Fuel, -3}}, 3, 1.5f, {}, items({{Type::Fuel, -3}})},
        {"scrap recovery",
         {{Type::Scrap, 1}},
         4,
         1.0f,
         [](FakeOutcomeRun& _run) {
             // With the system present, 1 scrap × 1.5 = 1.5, which rounds to 2.
             _run.auxiliarySystems.insert(PlayerStatus::AuxiliarySystemType::ScrapRecovery);
         },
         items({{Type::Scrap, 2}})},
        {"two scrap generators stack",
         {{Type::Scrap, 2}, {Type::Scrap, 3}},
         5,
         1.0f,
         {},
         items({{Type::Scrap, 5}})},
        {"alert, hull, quest and upgrade keep their rolled amounts",
         {{Type::AlertChange, 2},
          {Type::HullChange, -1},
          {Type::Quest, 1, -1, "", "quest-a"},
          {Type::Upgrade, 2, -1, "", "Hull"}},
         6,
         2.0f,
         {},
         items({{Type::AlertChange, 2},
                {Type::HullChange, -1},
                {Type::Quest, 1, "", "quest-a"},
                {Type::Upgrade, 2, "", "Hull"}})},
        {"a fight carries its data and an event gives nothing",
         {{Type::Event, 1}, {Type::Fight, 1, -1, "", "pirate/ambush"}},
         7,
         1.0f,
         {},
         items({{Type::Fight, 1, "", "pirate/ambush"}})},
        {"two officer generators give two officers with drawn seeds",
         {{Type::Officer, 1, -1, "drop"}, {Type::Officer, 1, -1, "drop"}},
         8,
         1.0f,
         [&](FakeOutcomeRun& _run) { _run.officerPicks["drop"] = healthy.get(); },
         [](Tools::SeededRandomizer& _replay) {
             std::vector<OutcomeItem> expected;
             for (int i = 0; i < 2; ++i) {
                 // The generator makes one draw before the one that becomes the officer's seed.
                 // The replay has to throw that draw away, once for each officer, or both seeds
                 // would come from the wrong place in the sequence.
                 _replay.Value();
                 expected.emplace_back(Type::Officer, 1, "healthy", std::to_string(_replay.IntValue()));
             }
             return expected;
         }},
        {"wrecking three of two eligible squadrons takes the cheaper first",
         {{Type::WreckSquadron, 3}},
         9,
         1.0f,
         [&](FakeOutcomeRun& _run) {
             // Of the four entries, the one at index 1 has the basic ability and the one at index
             // 2 is flagged true, so neither is eligible. That leaves two for a roll of 3: the
             // tier 1 squadron at index 3 comes first, then the tier 2 squadron at index 0. The
             // item's last text is the index in this roster, not a rank among the eligible ones.
             _run.squadrons = {{dear, false}, {basic, false}, {cheap, true}, {cheap, false}};
         },
         items({{Type::WreckSquadron, 1, "cheap", "3"}, {Type::WreckSquadron, 1, "dear", "0"}})},
        {"a hurt roll of 2 hurts the healthy officer and kills the injured one",
         {{Type::HurtOfficer, 2}},
         10,
         1.0f,
         [&](FakeOutcomeRun& _run) {
             // The flag marks the second officer as already injured, which turns the hurt into a
             // KillOfficer item. Each officer is taken once, so a roll of 2 covers the whole
             // roster.
             _run.officers = {{healthy, false}, {injured, true}};
         },
         items({{Type::HurtOfficer, 1, "healthy", "0"}, {Type::KillOfficer, 1, "injured", "0"}})},
        {"bounds the wrong way round give min",
         {{Type::Scrap, 5, 2}},
         11,
         1.0f,
         {},
         items({{Type::Scrap, 5}}),
         1},
        {"kinds that cannot be generated give nothing",
         {{Type::ScrapStolen, 3}, {Type::InhibitedFight, 1}},
         12,
         1.0f,
         {},
         items({}),
         2},
    };
    // Each case gets its own run and definition, so officers, squadrons or systems arranged for
    // one cannot leak into the next.
    for (const GenerationCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeOutcomeRun run;
        run.factor = c.factor;
        // Calling an empty std::function throws, hence the test before the call.
        if (c.arrange) c.arrange(run);
        auto definition = std::make_shared<OutcomeDefinition>();
        definition->Init("case", Tools::TagsList());
        for (const Generator& generator : c.generators) definition->AddGenerator(generator);

        LogCapture log;
        // Allowed messages are tolerated but not required, and they still land in log.asserts. The
        // same three can therefore be allowed for all cases, while the count compared with
        // c.reports decides whether a case logged what it should.
        log.Allow("Outcome generator Scrap of case has max 2 below min 5: it");
        log.Allow("Unimplemented outcome generator type ScrapStolen");
        log.Allow("Unimplemented outcome generator type InhibitedFight");
        Tools::SeededRandomizer randomizer(c.seed);
        const OutcomeResult result = definition->ComputeResult(randomizer, OutcomeContext::EventOutcome);
        // The replay starts from the same seed but is separate from the randomizer already used,
        // whose position has moved on.
        Tools::SeededRandomizer replay(c.seed);
        EXPECT_EQ(result.OutcomeItems(), c.expected(replay));
        EXPECT_EQ(result.Ids, "case");
        EXPECT_EQ(result.OutcomeResultContext(), OutcomeContext::EventOutcome);
        EXPECT_EQ(static_cast<int>(log.asserts.size()), c.reports) << ::testing::PrintToString(log.asserts);

        // The same seed gives the same items, draw for draw.
        Tools::SeededRandomizer again(c.seed);
        EXPECT_EQ(definition->ComputeResult(again, OutcomeContext::EventOutcome).OutcomeItems(),
                  result.OutcomeItems());
        // Equal items could hide an extra draw, which would shift whatever is rolled next from the
        // same randomizer; the counts rule that out.
        EXPECT_EQ(again.GenerationCount(), randomizer.GenerationCount());
    }
}

// A generator from 2 to 4 yields 2 or 3, never 4. Two hundred seeds are tried so that both values
// turn up.
TEST(OutcomeDefinition, RollsExcludeTheUpperBound) {
    FakeOutcomeRun run;
    const auto definition = MakeOutcome("scrap", {{Type::Scrap, 2, 4}});
    bool seen[5] = {};
    for (int seed = 0; seed < 200; ++seed) {
        Tools::SeededRandomizer randomizer(seed);
        const int amount = definition->ComputeResult(randomizer, OutcomeContext::EventOutcome).ScrapAmount();
        // A fatal check on purpose: it ends the test before an unexpected amount is used as an
        // index into the five flags.
        ASSERT_TRUE(amount == 2 || amount == 3) << amount;
        seen[amount] = true;
    }
    EXPECT_TRUE(seen[2] && seen[3]);
}

// Pins how many draws a roll uses, including rolls that give nothing. Outcomes that share a
// randomizer depend on this, since one draw more or less changes each later result.
TEST(OutcomeDefinition, DrawsAreCountedExactly) {
    FakeOutcomeRun run;
    run.officers = {{Officer("a"), false}, {Officer("b"), false}, {Officer("c"), false}};

    // Healing without injured officers draws its count and shuffles, and gives nothing.
    Tools::SeededRandomizer heal(3);
    EXPECT_TRUE(MakeOutcome("heal", {{Type::HealOfficer, 1}})
                    ->ComputeResult(heal, OutcomeContext::EventOutcome)
                    .Empty());
    // One draw for the count and three for shuffling the three officers, although none of them is
    // injured.
    EXPECT_EQ(heal.GenerationCount(), 1 + 3);

    // An event generator makes no draw: the scrap after it rolls as if it were absent.
    Tools::SeededRandomizer withEvent(21);
    // Two randomizers on one seed, so the scrap amounts agree only if the event generator left the
    // sequence alone.
    Tools::SeededRandomizer without(21);
    const auto a = MakeOutcome("a", {{Type::Event, 1}, {Type::Scrap, 1, 50}});
    const auto b = MakeOutcome("b", {{Type::Scrap, 1, 50}});
    EXPECT_EQ(a->ComputeResult(withEvent, OutcomeContext::EventOutcome).OutcomeItems(),
              b->ComputeResult(without, OutcomeContext::EventOutcome).OutcomeItems());
    EXPECT_EQ(withEvent.GenerationCount(), without.GenerationCount());

    // Killing takes random officers; a kill roll of 1 names one of the roster.
    Tools::SeededRandomizer kill(5);
    const OutcomeResult killed =
        MakeOutcome("kill", {{Type::KillOfficer, 1}})->ComputeResult(kill, OutcomeContext::EventOutcome);
    ASSERT_EQ(killed.GetItemCount(Type::KillOfficer), 1);
}

// Rolls the same outcome twice and reads which filters the run was asked for. The list grows over
// both rolls: the first asks for the special filter because the sector is 3 and no officer is
// unlocked, the second for the usual one. The filter "other" is asked for unchanged both times, so
// the swap applies to the configured drop filter and not to officers in general.
TEST(OutcomeDefinition, TheSpecialOfficerDropReplacesTheUsualOneInSectorThreeUntilAnOfficerIsUnlocked) {
    ConfiguredGame game(TestSupport::ConfigurationFromJson(
        R"({"officerConfiguration": {"officerDropFilterId": "officer-drop", "officerSpecialDropFilterId": "officer-special"}})"));
    FakeOutcomeRun run;
    const auto drop =
        MakeOutcome("drop", {{Type::Officer, 1, -1, "officer-drop"}, {Type::Officer, 1, -1, "other"}});
    Tools::SeededRandomizer randomizer(1);
    run.sector = 3;
    drop->ComputeResult(randomizer, OutcomeContext::EventOutcome);
    run.unlockedOfficers = 1;
    drop->ComputeResult(randomizer, OutcomeContext::EventOutcome);
    EXPECT_EQ(run.filtersAsked,
              (std::vector<std::string>{"officer-special", "other", "officer-drop", "other"}));
}

TEST(OutcomeDefinition, AverageWorthUsesTheMidpointAndTheResourcesFactor) {
    ConfiguredGame game;
    // Checked before a run exists, so no factor applies. A max of -1 means a single amount: the
    // worth is 2, not the midpoint of 2 and -1.
    EXPECT_FLOAT_EQ(MakeOutcome("two", {{Type::Scrap, 2, -1}})->GetAverageEquivalentScrapValue(1), 2.0f);
    FakeOutcomeRun run;
    run.factor = 2.0f;
    run.upgradeCosts["Hull"] = 100.0f;
    // Fuel (2 + 5) × 0.5 = 3.5 (sum in integers) × 2 × 17, an upgrade 1 × 100, a loss of hull -2 × 50.
    const auto mixed = MakeOutcome(
        "mixed", {{Type::Fuel, 2, 5}, {Type::Upgrade, 1, -1, "", "Hull"}, {Type::HullChange, -2}});
    // The fuel part is 3.5 × 2 × 17 = 119. The factor of 2 touches neither the upgrade nor the
    // hull loss, which cancel out at 100 each.
    EXPECT_FLOAT_EQ(mixed->GetAverageEquivalentScrapValue(1), 3.5f * 2.0f * 17.0f + 100.0f - 100.0f);
    EXPECT_THROW(MakeOutcome("inhibited", {{Type::InhibitedFight, 1}})->GetAverageEquivalentScrapValue(1),
                 std::invalid_argument);
}

// The worth of a fight is the average worth of the outcomes matched by the filter whose id ends in
// the sector number. A reward may itself hold a fight, and pricing that one the same way would ask
// for this average again without end, so it counts as nothing and is reported.
TEST(OutcomeDefinition, AFightIsWorthTheSectorsFightRewardsAndAFightInsideARewardCountsNothing) {
    ConfiguredGame game;
    auto filter = std::make_shared<TagFilterDefinition>();
    auto json = Engine::Json::object();
    json["id"] = "fight-outcome-sector-1";
    json["tags"] = Engine::Json::array();
    json["tagFilterToParse"] = "fight-reward";
    Engine::JsonRecord::FromJson(json, *filter);
    // The filter is built by hand here, so the step that follows loading has to be called by hand
    // too.
    filter->OnAfterLoad();
    game.Defs().SetDatabase(DatabaseType::TagFilters, MakeDatabase<Tools::TagFilterDatabase>({filter}));
    auto small = MakeOutcome("small", {{Type::Scrap, 10}});
    // The second Init gives the outcome its tag and leaves the generator already added in place.
    small->Init("small", Tools::TagsList({"fight-reward"}));
    auto chained = MakeOutcome("chained", {{Type::Scrap, 20}, {Type::Fight, 1, -1, "", "pirate"}});
    chained->Init("chained", Tools::TagsList({"fight-reward"}));
    // The untagged outcome is a decoy: if it were matched, its 99 scrap would lift the average
    // from 15 to 43.
    game.Defs().SetDatabase(
        DatabaseType::Outcomes,
        MakeDatabase<OutcomeDatabase>({small, chained, MakeOutcome("other", {{Type::Scrap, 99}})}));
    FakeOutcomeRun run;
    LogCapture log;
    // The chained reward counts 20 for its scrap and 0 for its fight, so the average is (10 + 20)
    // / 2 = 15.
    log.Expect("A fight reward outcome holds a fight: its worth counts that");
    EXPECT_FLOAT_EQ(OutcomeItemTypeExtensions::EquivalentScrapValue(Type::Fight, 1),
                    0.5f * 10.0f + 0.5f * 20.0f);
    EXPECT_EQ(log.asserts.size(), 1u);
    // With no filter for the sector, a fight is worth nothing.
    EXPECT_FLOAT_EQ(OutcomeItemTypeExtensions::EquivalentScrapValue(Type::Fight, 4), 0.0f);
}

// The id list is split at each "&", every outcome is rolled in turn with the one randomizer, and
// the results are merged. The scrap of "a" and "b" becomes one item of 5 at the place of the
// first.
TEST(OutcomeDefinition, GeneratingAnIdListMergesTheResultsUnderTheWholeList) {
    ConfiguredGame game;
    game.Defs().SetDatabase(
        DatabaseType::Outcomes,
        MakeDatabase<OutcomeDatabase>({MakeOutcome("a", {{Type::Scrap, 2}}),
                                       MakeOutcome("b", {{Type::Scrap, 3}, {Type::Fuel, 1}}),
                                       MakeOutcome("c", {{Type::AlertChange, 1}})}));
    FakeOutcomeRun run;
    Tools::SeededRandomizer randomizer(4);
    const OutcomeResult result =
        GameConfig::GenerateOutcome("a&b&c", randomizer, OutcomeContext::EventOutcome);
    EXPECT_EQ(result.Ids, "a&b&c");
    EXPECT_EQ(result.OutcomeResultContext(), OutcomeContext::EventOutcome);
    EXPECT_EQ(result.OutcomeItems(),
              (std::vector<OutcomeItem>{{Type::Scrap, 5}, {Type::Fuel, 1}, {Type::AlertChange, 1}}));
    // Four generators, four draws: an amount that cannot vary still uses one, so giving it a range
    // later does not shift the draws after it.
    EXPECT_EQ(randomizer.GenerationCount(), 4);
}

// No FakeOutcomeRun is created here, which is the point. Fuel keeps its rolled 3, and the kinds
// that need a roster or an officer pick yield no item instead of failing.
TEST(OutcomeDefinition, WithoutARunResourcesAreNotAdjustedAndRosterKindsGiveNothing) {
    LogCapture log;
    Tools::SeededRandomizer randomizer(2);
    const auto definition =
        MakeOutcome("x", {{Type::Fuel, 3}, {Type::HurtOfficer, 1}, {Type::Officer, 1, -1, "drop"}});
    EXPECT_EQ(definition->ComputeResult(randomizer, OutcomeContext::EventOutcome).OutcomeItems(),
              (std::vector<OutcomeItem>{{Type::Fuel, 3}}));
}

}  // namespace
}  // namespace Velmora::Outcomes
