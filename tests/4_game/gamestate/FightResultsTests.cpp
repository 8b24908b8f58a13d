/*
 * Pins down two calculations on fight outcomes. One raises the scrap of a result with the sector
 * and adds a share of the worth of gained fuel and commandos; the other compares the run state
 * before and after a fight and lists the losses as outcome items. Both give an OutcomeResult whose
 * items are compared as an ordered list, so their sequence is part of what is expected. The
 * adaptation is handed no shop costs and relies on the game configured by its fixture, while the
 * comparison works on two plain state structs.
 */
#include "4_game/gamestate/FightResults.h"

#include "2_rules/events/OutcomeTestSupport.h"

#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/save/SerializableRunState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora {
namespace {

using Outcomes::OutcomeContext;
using Outcomes::OutcomeItem;
using Outcomes::OutcomeResult;
using Type = Outcomes::OutcomeItemType;

std::vector<OutcomeItem> Items(const OutcomeResult& _result) {
    return _result.OutcomeItems();
}

// A shop where one fuel is worth 5 scrap and one commando 7.
class SectorAdaptation : public ::testing::Test {
protected:
    TestSupport::ConfiguredGame game{
        TestSupport::ConfigurationFromJson(R"({"shopConfiguration": {"fuelCost": 5, "commandoCost": 7}})")};
};

TEST_F(SectorAdaptation, ScrapGrowsWithTheSectorAndFuelAndCommandosAddTheirWorth) {
    struct Case {
        const char* name;
        std::vector<OutcomeItem> items;
        int sector;
        float factor;
        std::vector<OutcomeItem> expected;
    };
    // F is factor × (sector − 1): sector 3 at 0.25 gives 0.5, sector 2 at 0.2 gives 0.2. Scrap is
    // multiplied by 1 + F and rounded, then F × amount × cost is added and the sum rounded again.
    // In sector 1 F is 0, so nothing changes even with fuel and commandos present. Their own
    // amounts stay as they were, and a scrap item that has to be added goes last.
    const std::vector<Case> cases = {
        // F = 0.5: round(1.5 × 20) = 30, then round(0.5 × 2 × 5 + 30) = 35.
        {"sector 3", {{Type::Scrap, 20}, {Type::Fuel, 2}}, 3, 0.25f, {{Type::Scrap, 35}, {Type::Fuel, 2}}},
        {"sector 1",
         {{Type::Scrap, 20}, {Type::Fuel, 2}, {Type::Commando, 1}},
         1,
         0.25f,
         {{Type::Scrap, 20}, {Type::Fuel, 2}, {Type::Commando, 1}}},
        // No scrap yet: one is added worth round(0.2 × 3 × 5) = 3.
        {"fuel only", {{Type::Fuel, 3}}, 2, 0.2f, {{Type::Fuel, 3}, {Type::Scrap, 3}}},
        // round(1.5 × 10) = 15, + round(0.5 × 2 × 7) = 22.
        {"commandos",
         {{Type::Scrap, 10}, {Type::Commando, 2}},
         3,
         0.25f,
         {{Type::Scrap, 22}, {Type::Commando, 2}}},
        // Halves go to the even neighbour: 1.25 × 10 = 12.5 gives 12, 1.25 × 14 = 17.5 gives 18.
        {"half down", {{Type::Scrap, 10}}, 2, 0.25f, {{Type::Scrap, 12}}},
        {"half up", {{Type::Scrap, 14}}, 2, 0.25f, {{Type::Scrap, 18}}},
        // A loss of scrap is not raised, and costs in fuel add nothing.
        {"losses", {{Type::Scrap, -10}, {Type::Fuel, -2}}, 3, 0.25f, {{Type::Scrap, -10}, {Type::Fuel, -2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutcomeResult result(OutcomeContext::FightVictory);
        result.Add(c.items);
        const OutcomeResult adapted = FightResults::AdaptOutcomeForSector(result, c.sector, c.factor);
        EXPECT_EQ(Items(adapted), c.expected);
    }
}

TEST_F(SectorAdaptation, ScrapSplitOverTwoItemsStillTotalsTheRaise) {
    OutcomeResult result(OutcomeContext::FightVictory);
    result.Add(Type::Scrap, 10);
    result.Add(Type::Scrap, 10, "", "bonus");  // another information: a second item
    const OutcomeResult adapted = FightResults::AdaptOutcomeForSector(result, 3, 0.25f);
    // F is 0.5, so 20 scrap become 30. The second item keeps its 10, which leaves the whole raise
    // to the first; raising each item by itself would give 15 and 15.
    EXPECT_EQ(adapted.ScrapAmount(), 30);
    EXPECT_EQ(Items(adapted)[1].amount, 10);
}

Serialization::SerializableSquadronState Squadron(const char* _key, int _seed, bool _wrecked) {
    Serialization::SerializableSquadronState squadron;
    squadron.squadronKey = _key;
    squadron.seed = _seed;
    squadron.isWrecked = _wrecked;
    return squadron;
}

Core::SerializableOfficerState Officer(const char* _key, int _seed, bool _injured) {
    Core::SerializableOfficerState officer;
    officer.officerKey = _key;
    officer.seed = _seed;
    officer.isInjured = _injured;
    return officer;
}

TEST(PostFightComparison, ListsWhatTheFightCost) {
    Serialization::SerializableRunState pre;
    pre.squadrons = {Squadron("lancer", 0, false), Squadron("lancer", 0, true), Squadron("raider", 4, false),
                     Squadron("raider", 5, false), Squadron("bomber", 0, false)};
    pre.officers = {Officer("gunner", 0, false), Officer("medic", 3, false), Officer("pilot", 0, true),
                    Officer("gunner", 0, false), Officer("scout", 9, false)};
    pre.hullBarLost = 1;
    pre.inhibitedFightLeft = 1;

    // Starting from a copy means that only the changes made below can produce items.
    Serialization::SerializableRunState post = pre;
    post.squadrons[0].isWrecked = true;                     // wrecked in the fight
    post.squadrons[1].isWrecked = true;                     // already wrecked before
    // The seed differs, 6 against 4, so this wreck is not charged to the raider that stood here
    // before. Squadrons are compared place by place, and key and seed must both agree.
    post.squadrons[2] = Squadron("raider", 6, true);        // another squadron at that place
    post.squadrons.push_back(Squadron("lancer", 0, true));  // gained later: not compared
    // The order is shuffled because officers are matched by who they are, not by place. One
    // remaining gunner may answer for only one of the two identical ones, otherwise no death would
    // show. The pilot was injured beforehand and gives no item.
    post.officers = {Officer("pilot", 0, true), Officer("medic", 3, true), Officer("gunner", 0, false),
                     Officer("scout", 9, false)};  // one of the two gunners is gone
    post.hullBarLost = 3;
    post.inhibitedFightLeft = 3;

    const OutcomeResult cost = FightResults::CompareRunDocuments(pre, post);
    EXPECT_EQ(cost.OutcomeResultContext(), OutcomeContext::Unknown);
    // Squadrons come first, then officers, then the counters. The seed travels as text beside the
    // key. The counters have opposite signs: hull bars lost going from 1 to 3 is a change of 1 − 3
    // = −2, while inhibited fights going from 1 to 3 count as 3 − 1 = 2.
    const std::vector<OutcomeItem> expected = {
        {Type::WreckSquadron, 1, "lancer", "0"},
        {Type::HurtOfficer, 1, "medic", "3"},
        {Type::KillOfficer, 1, "gunner", "0"},
        {Type::HullChange, -2},
        {Type::InhibitedFight, 2},
    };
    EXPECT_EQ(Items(cost), expected);
}

TEST(PostFightComparison, NothingLostAndShorterListsGiveNoItemOrFault) {
    Serialization::SerializableRunState pre;
    pre.squadrons = {Squadron("lancer", 0, false), Squadron("raider", 2, false)};
    pre.officers = {Officer("gunner", 0, true)};
    pre.hullBarLost = 2;
    pre.inhibitedFightLeft = 2;
    Serialization::SerializableRunState post = pre;
    post.hullBarLost = 1;         // repaired in the fight
    post.inhibitedFightLeft = 1;  // one spent
    // Both counters fell from 2 to 1, and a gain is left out instead of being listed with the
    // reverse sign. The gunner was already injured, so that is no new harm.
    EXPECT_TRUE(Items(FightResults::CompareRunDocuments(pre, post)).empty());

    // The list now ends before the raider's place. A squadron without a counterpart is passed
    // over, neither read beyond the end nor reported as lost, so only the lancer's new wreck
    // remains.
    post.squadrons = {Squadron("lancer", 0, true)};
    const OutcomeResult cost = FightResults::CompareRunDocuments(pre, post);
    EXPECT_EQ(Items(cost), (std::vector<OutcomeItem>{{Type::WreckSquadron, 1, "lancer", "0"}}));
}

}  // namespace
}  // namespace Velmora
