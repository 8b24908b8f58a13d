/*
 * Exercises the list of items an outcome produces, from adding and merging through clamping,
 * inverting and saving, and then the single item's feedback, scrap worth and definition lookup.
 * Copies of a result can share one list, so several tests check whether an operation changes its
 * source or works on a list of its own. Item order is part of each comparison, because some kinds
 * stack into an earlier item while others append. Worth, clamping and roster lookups read the fake
 * run or configuration that is alive at the time.
 */
#include "1_foundation/definitions/OutcomeResult.h"

#include "2_rules/events/OutcomeTestSupport.h"

#include "1_foundation/definitions/OfficerDatabase.h"
#include "1_foundation/definitions/OutcomeItemTypeExtensions.h"
#include "1_foundation/definitions/SquadronDatabase.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Velmora::Outcomes {
namespace {

using TestSupport::ConfiguredGame;
using TestSupport::FakeOutcomeRun;
using TestSupport::LogCapture;
using TestSupport::MakeDatabase;
using TestSupport::MakeDefinition;
using Type = OutcomeItemType;

// Gives a braced list a type: the comparison macros are templates and cannot deduce one from bare
// braces.
std::vector<OutcomeItem> Items(std::initializer_list<OutcomeItem> _items) {
    return _items;
}

// Scrap stacks by adding, 5 - 3 = 2, whereas two equal squadrons remain two items.
TEST(OutcomeResult, StackingKindsMergeIntoTheirFirstItemOthersAppend) {
    OutcomeResult result(OutcomeContext::EventOutcome);
    result.Add(Type::Scrap, 5);
    result.Add(Type::Scrap, -3);
    result.Add(Type::Squadron, 1, "s");
    result.Add(Type::Squadron, 1, "s");
    EXPECT_EQ(result.OutcomeItems(),
              Items({{Type::Scrap, 2}, {Type::Squadron, 1, "s"}, {Type::Squadron, 1, "s"}}));

    // A quest with other additional information does not match; one without any merges into the
    // first quest and replaces its id and information.
    OutcomeResult quests(OutcomeContext::EventOutcome);
    quests.Add(Type::Quest, 1, "a", "x");
    quests.Add(Type::Quest, 2, "b", "y");
    // The first quest goes from amount 1 to 1 + 1 = 2 and takes over the id "c" and the empty
    // information. The quest "b" keeps its own 2.
    quests.Add(Type::Quest, 1, "c", "");
    EXPECT_EQ(quests.OutcomeItems(), Items({{Type::Quest, 2, "c", ""}, {Type::Quest, 2, "b", "y"}}));
    // Indices count from zero among the items of the kind, and -1 means there is no such item.
    // GetAmount sums the amounts, 2 + 2 = 4, while GetItemCount counts the entries.
    EXPECT_EQ(quests.GetNthIndex(Type::Quest, 1), 1);
    EXPECT_EQ(quests.GetFirstIndex(Type::Quest, "y"), 1);
    EXPECT_EQ(quests.GetNthIndex(Type::Quest, 2), -1);
    EXPECT_EQ(quests.GetAmount(Type::Quest), 4);
    EXPECT_EQ(quests.GetItemCount(Type::Quest), 2);

    // Stacking keeps the definition resolved on the first item.
    ConfiguredGame game;
    game.Defs().SetDatabase(DatabaseType::Officers, MakeDatabase<Fight::OfficerDatabase>(
                                                        {MakeDefinition<Fight::OfficerDefinition>("o")}));
    OutcomeResult resolved(OutcomeContext::EventOutcome);
    resolved.Add(Type::Officer, 1, "o");
    resolved.OutcomeItems()[0].ComputeDefinition();
    // An officer appends, even with the same id. The list grows, the first item keeps its resolved
    // definition, and the new one starts without.
    resolved.Add(Type::Officer, 1, "o");
    EXPECT_TRUE(resolved.OutcomeItems()[0].HasResolvedDefinition());
    EXPECT_FALSE(resolved.OutcomeItems()[1].HasResolvedDefinition());
}

// Walks one result through its states, so each block relies on the items left by the one before.
TEST(OutcomeResult, SetAmountRemovalsAndQueries) {
    OutcomeResult result(OutcomeContext::EventOutcome);
    // Setting an absent kind adds it, even with amount 0. Such an item stays in the list until
    // RemoveZeroValues is called.
    result.SetAmount(Type::Fuel, 0);
    EXPECT_EQ(result.OutcomeItems(), Items({{Type::Fuel, 0}}));
    result.RemoveZeroValues();
    EXPECT_TRUE(result.Empty());

    result.Add(Type::Fight, 1, "", "pirate/ambush");
    // The event has amount 0, and its id is still found. A fight and an event alone do not call
    // for a summary.
    result.Add(Type::Event, 0, "next_event");
    EXPECT_FALSE(result.NeedSummaryContent());
    EXPECT_FALSE(result.HasResources());
    EXPECT_TRUE(result.HasGeneratedFight());
    EXPECT_EQ(result.GeneratedFight()->GetFightData(), "pirate/ambush");
    EXPECT_EQ(result.GeneratedEventId(), "next_event");
    result.Add(Type::Officer, 1, "o1");
    result.Add(Type::Officer, 1, "o2");
    result.Add(Type::Officer, 1, "o1");
    result.Add(Type::Fuel, 2);
    EXPECT_TRUE(result.HasResources());
    EXPECT_EQ(result.FuelAmount(), 2);
    // Removal by id takes every match: both "o1" items go and "o2" stays.
    result.Remove(Type::Officer, "o1");
    EXPECT_EQ(result.GetItemCount(Type::Officer), 1);
    result.RemoveAllBut(Type::Officer);
    EXPECT_EQ(result.OutcomeItems(), Items({{Type::Officer, 1, "o2"}}));

    // A result built without a context has to answer queries as an empty one.
    OutcomeResult none;
    EXPECT_FALSE(none.NeedSummaryContent());
    EXPECT_FALSE(none.GetFirst(Type::Fuel).has_value());
}

// A result built with a context already has its list, so a copy refers to the same one and adding
// to the copy changes the original. Code that needs an independent result cannot rely on copying.
TEST(OutcomeResult, CopiesShareTheirItemsOnceAListExists) {
    OutcomeResult result(OutcomeContext::FightVictory);
    OutcomeResult copy = result;
    copy.Add(Type::Scrap, 4);
    EXPECT_EQ(result.ScrapAmount(), 4);
    EXPECT_TRUE(copy.SharesItemsWith(result));

    // Without a context there is no list to share yet. The first Add creates one for the copy
    // alone, and the original stays empty.
    OutcomeResult blank;
    OutcomeResult blankCopy = blank;
    blankCopy.Add(Type::Fuel, 1);
    EXPECT_TRUE(blank.Empty());
    EXPECT_FALSE(blank.SharesItemsWith(blankCopy));
}

// Fuel -5 becomes -3 because the run holds 3, while the gain of 5 is untouched. The hull upgrade
// drops from 3 levels to the 1 that is left, and its name matches in spite of the small letter. An
// upgrade with an unknown name passes through unchanged, and so does the hull loss.
TEST(OutcomeResult, AdaptingClampsLossesToWhatThePlayerHasAndUpgradesToTheLevelsLeft) {
    FakeOutcomeRun run;
    run.fuel = 3;
    run.upgradesToMax[PlayerStatus::UpgradeType::Hull] = 1;
    run.upgradesToMax[PlayerStatus::UpgradeType::Refuel] = 0;
    OutcomeResult result(OutcomeContext::EventOutcome);
    // Assigning the list directly bypasses Add and its merging, so the items start exactly as
    // written.
    result.OutcomeItems() = {{Type::Fuel, -5},
                             {Type::Fuel, 5},
                             {Type::Scrap, -2},
                             {Type::Upgrade, 3, "", "hull"},
                             {Type::Upgrade, 2, "", "Refuel"},
                             {Type::Upgrade, 2, "", "NoSuchUpgrade"},
                             {Type::HullChange, -4}};
    result.AdaptToPlayerSituation();
    // No scrap in hand: the scrap loss is clamped to 0 and dropped; a maxed upgrade is dropped.
    EXPECT_EQ(result.OutcomeItems(), Items({{Type::Fuel, -3},
                                            {Type::Fuel, 5},
                                            {Type::Upgrade, 1, "", "hull"},
                                            {Type::Upgrade, 2, "", "NoSuchUpgrade"},
                                            {Type::HullChange, -4}}));
}

// Commando, fuel and scrap change sign, and those the result lacks are appended with amount 0. The
// officer is not a resource and keeps its amount. The source is compared at the end because a
// plain copy would share its list and be inverted along with it.
TEST(OutcomeResult, InvertingResourcesAppendsMissingOnesInCommandoFuelScrapOrder) {
    OutcomeResult result(OutcomeContext::ShopBuy, "buy");
    result.Add(Type::Scrap, 10);
    result.Add(Type::Officer, 1, "o");
    const OutcomeResult inverted = result.InvertResources();
    EXPECT_EQ(inverted.OutcomeItems(),
              Items({{Type::Scrap, -10}, {Type::Officer, 1, "o"}, {Type::Commando, 0}, {Type::Fuel, 0}}));
    EXPECT_EQ(inverted.Ids, "buy");
    EXPECT_EQ(inverted.OutcomeResultContext(), OutcomeContext::ShopBuy);
    EXPECT_EQ(result.OutcomeItems(), Items({{Type::Scrap, 10}, {Type::Officer, 1, "o"}}));
}

// The scrap of both results stacks to 3 + 2 = 5 in a new list, and the first result still holds 3
// afterwards.
TEST(OutcomeResult, MergingJoinsIdsKeepsTheFirstContextAndMakesANewList) {
    OutcomeResult a(OutcomeContext::FightVictory, "a");
    a.Add(Type::Scrap, 3);
    OutcomeResult bc(OutcomeContext::EventOutcome, "b&c");
    bc.Add(Type::Scrap, 2);
    bc.Add(Type::Squadron, 1, "s");
    const std::vector<OutcomeResult> both = {a, bc};

    const OutcomeResult merged = OutcomeResult::Merge(both);
    EXPECT_EQ(merged.Ids, "a&b&c");
    EXPECT_EQ(merged.OutcomeResultContext(), OutcomeContext::FightVictory);
    EXPECT_EQ(merged.OutcomeItems(), Items({{Type::Scrap, 5}, {Type::Squadron, 1, "s"}}));
    EXPECT_FALSE(merged.SharesItemsWith(a));
    EXPECT_EQ(a.ScrapAmount(), 3);
    // Ids passed explicitly replace the joined ones.
    EXPECT_EQ(OutcomeResult::Merge(both, "x").Ids, "x");

    // With nothing to merge there is no first context to keep, so it is Unknown.
    const OutcomeResult empty = OutcomeResult::Merge(std::span<const OutcomeResult>());
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.OutcomeResultContext(), OutcomeContext::Unknown);

    // Merging a result into itself adds its items once.
    OutcomeResult self(OutcomeContext::EventOutcome, "s");
    self.Add(Type::Officer, 1, "o");
    // Source and target are the same list here, and reading it while appending would never reach
    // an end. An officer is used because it appends: one item must become exactly two.
    self.Merge(self);
    EXPECT_EQ(self.GetItemCount(Type::Officer), 2);
    EXPECT_EQ(self.Ids, "s&s");
}

TEST(OutcomeResult, SavesAndReadsBackItsRecord) {
    OutcomeResult result(OutcomeContext::ExpeditionSuccess, "a&b");
    result.Add(Type::Squadron, 1, "lancer", "1234");
    result.Add(Type::AlertChange, -1);
    const Engine::Json json = Engine::JsonRecord::ToJson(result);
    // The kind is saved as its number, and a squadron's is 7. Renumbering the kinds would change
    // the meaning of saved records.
    EXPECT_EQ(json["outcomeItems"][0]["type"], 7);
    OutcomeResult read;
    std::vector<std::string> errors;
    ASSERT_TRUE(Engine::JsonRecord::FromJson(json, read, &errors)) << ::testing::PrintToString(errors);
    EXPECT_EQ(read.OutcomeResultContext(), OutcomeContext::ExpeditionSuccess);
    EXPECT_EQ(read.Ids, "a&b");
    EXPECT_EQ(read.OutcomeItems(), result.OutcomeItems());
    // The record read back owns its list, so later changes to either result do not reach the
    // other.
    EXPECT_FALSE(read.SharesItemsWith(result));
}

// The sign is read differently by kind. Scrap of 0 already counts as negative, while an alert
// change is good news at 0 and bad at 1. Wrecking and hurting warn, killing is negative, and a
// fight gives no feedback.
TEST(OutcomeItem, FeedbackFollowsTheKindAndTheSignOfTheAmount) {
    struct Case {
        OutcomeItem item;
        OutcomeFeedbackType expected;
    };
    const Case cases[] = {
        {{Type::Fuel, 1}, OutcomeFeedbackType::Positive},
        {{Type::Scrap, 0}, OutcomeFeedbackType::Negative},
        {{Type::HullChange, -1}, OutcomeFeedbackType::Negative},
        {{Type::AlertChange, 1}, OutcomeFeedbackType::Negative},
        {{Type::AlertChange, 0}, OutcomeFeedbackType::Positive},
        {{Type::InhibitedFight, -1}, OutcomeFeedbackType::Positive},
        {{Type::Fight, 1}, OutcomeFeedbackType::None},
        {{Type::WreckSquadron, 1}, OutcomeFeedbackType::Warning},
        {{Type::HurtOfficer, 1}, OutcomeFeedbackType::Warning},
        {{Type::KillOfficer, 1}, OutcomeFeedbackType::Negative},
        {{Type::Upgrade, 1}, OutcomeFeedbackType::Positive},
        {{Type::Quest, 1}, OutcomeFeedbackType::Positive},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.item.GetFeedbackType(), c.expected) << OutcomeItemTypeExtensions::Name(c.item.type);
    }
    LogCapture log;
    // Asking another kind for fight data is reported and gives an empty text instead of throwing.
    log.Expect("Should never call GetFightData for non fight outcome item");
    EXPECT_EQ(OutcomeItem(Type::Scrap, 1).GetFightData(), "");
    EXPECT_EQ(log.asserts.size(), 1u);
}

// Prices each kind from the configuration, the outcome "scrap-m" or the run's upgrade costs.
// Losses come out negative: the officer killed costs the base price of 40, and each squadron
// wrecked costs 10.
TEST(OutcomeItem, ScrapWorthComesFromTheShopTariffs) {
    ConfiguredGame game(
        TestSupport::ConfigurationFromJson(R"({"shopConfiguration": {"officerBasePrice": 40}})"));
    game.Defs().SetDatabase(DatabaseType::Officers,
                            MakeDatabase<Fight::OfficerDatabase>(
                                {MakeDefinition<Fight::OfficerDefinition>("gunner", {"tier=1"})}));
    // A turn is worth the average of "scrap-m": (7 + 8) × 0.5 scrap.
    game.Defs().SetDatabase(
        DatabaseType::Outcomes,
        MakeDatabase<OutcomeDatabase>({TestSupport::MakeOutcome("scrap-m", {{Type::Scrap, 7, 8}})}));
    FakeOutcomeRun run;

    EXPECT_EQ(OutcomeItem(Type::KillOfficer, 1, "gunner").EquivalentScrapValue(), -40);
    // A turn is worth 7.5, rounded to 8 before the amount is applied: 2 × 8 = 16, where 2 × 7.5
    // would be 15.
    EXPECT_EQ(OutcomeItem(Type::AlertChange, 2).EquivalentScrapValue(), -16);
    EXPECT_EQ(OutcomeItem(Type::Fuel, 3).EquivalentScrapValue(), 3 * 17);
    EXPECT_EQ(OutcomeItem(Type::WreckSquadron, 2).EquivalentScrapValue(), -20);
    run.upgradeCosts["Hull"] = 120.7f;
    // The fraction of the upgrade's cost is dropped before multiplying: 2 × 120 = 240, not 241.
    EXPECT_EQ(OutcomeItem(Type::Upgrade, 2, "", "Hull").EquivalentScrapValue(), 240);

    OutcomeResult result(OutcomeContext::EventOutcome);
    result.Add(Type::Fuel, 1);
    result.Add(Type::AlertChange, 1);
    EXPECT_EQ(result.EquivalentScrapValue(), 17 - 8);
    // The alert's -8 is left out here, item by item, rather than the total being cut off at zero.
    EXPECT_EQ(result.PositiveOnlyEquivalentScrapValue(), 17);

    EXPECT_THROW(OutcomeItem(Type::InhibitedFight, 1).EquivalentScrapValue(), std::invalid_argument);
    try {
        OutcomeItemTypeExtensions::EquivalentScrapValue(Type::InhibitedFight, 1);
    } catch (const std::invalid_argument& error) {
        // The whole text is compared, so any change to its wording has to be made here too.
        EXPECT_STREQ(error.what(),
                     "unkown outcom item typeInhibitedFight, impossible to convert to scrap value");
    }
}

// For a squadron tagged as procedural, the item's additional information is the seed of the roll,
// here "42", and the rolled squadron carries it as its generic seed.
TEST(OutcomeItem, AProceduralSquadronIsRolledFromItsSeed) {
    ConfiguredGame game;
    game.Defs().SetDatabase(DatabaseType::Squadrons,
                            MakeDatabase<Fight::SquadronDatabase>({MakeDefinition<Fight::SquadronDefinition>(
                                "wing-template", {"procedural", "tier=1"})}));
    const OutcomeItem item(Type::Squadron, 1, "wing-template", "42");
    const auto* squadron = dynamic_cast<const Fight::SquadronDefinition*>(item.Definition());
    ASSERT_NE(squadron, nullptr);
    EXPECT_EQ(squadron->GenericSeed(), 42);
    // The copy that resolved it caches the roll; another copy rolls its own.
    EXPECT_EQ(item.Definition(), squadron);
    // This item is built from the four fields and not copied, so it has no cached roll and its
    // squadron is a different object.
    EXPECT_NE(OutcomeItem(item.type, item.amount, item.id, item.additionalInformation).Definition(),
              squadron);
}

// For these kinds the additional information is an index into the run's squadrons. The roster
// holds one, so 0 is the only valid index: 1 and -1 are each reported and give null.
TEST(OutcomeItem, RosterIndicesAreBoundsChecked) {
    FakeOutcomeRun run;
    run.squadrons.push_back({MakeDefinition<Fight::SquadronDefinition>("wing"), true});
    LogCapture log;
    log.Expect("Outcome type : HealSquadron - squadron index 1 is outside");
    log.Expect("Outcome type : WreckSquadron - squadron index -1 is outside");
    log.Expect("Outcome type : WreckSquadron - Unable to parse squadron");
    EXPECT_EQ(OutcomeItem(Type::HealSquadron, 1, "wing", "0").Definition()->Id(), "wing");
    EXPECT_EQ(OutcomeItem(Type::HealSquadron, 1, "wing", "1").Definition(), nullptr);
    EXPECT_EQ(OutcomeItem(Type::WreckSquadron, 1, "wing", "-1").Definition(), nullptr);
    // An index that does not parse is reported and read as 0.
    EXPECT_EQ(OutcomeItem(Type::WreckSquadron, 1, "wing", "zero").Definition()->Id(), "wing");
    EXPECT_EQ(log.asserts.size(), 3u);
    // A result of 0 from find means that the report starts with this text, quoting the value that
    // could not be read.
    EXPECT_EQ(
        log.asserts[2].find("Outcome type : WreckSquadron - Unable to parse squadron index from \"zero\""),
        0u);
}

}  // namespace
}  // namespace Velmora::Outcomes
