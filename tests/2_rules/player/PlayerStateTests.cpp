/*
 * Exercises PlayerState within a configured run: start values, clamped resources, payments, forced
 * sun refuels, dialog speakers, affordability, fuel warnings and sector resets. The configuration
 * text goes to the base fixture before the player member is built, so the player starts from its
 * values. The fixture then links run, player and a fake battleship, and records resource changes
 * in one shared event list. Tests drive the player directly and read back its events, the outcomes
 * and panels the run collected, or the captured log.
 */
#include "2_rules/player/PlayerState.h"

#include "2_rules/playerstatus/PlayerRunTestSupport.h"

#include "2_rules/playerstatus/FightDescriptor.h"

#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

namespace Velmora::PlayerStatus {
namespace {

using Expedition::OfficerSkill;
using Outcomes::OutcomeContext;
using Outcomes::OutcomeItemType;
using ::testing::ElementsAre;
using Velmora::TestSupport::LogCapture;

// Start values and refuel tuning as the content could set them; the pity bounds stay at their
// defaults (allowance 2 at level 0, average distance between -4 and 5).
constexpr std::string_view configuration = R"({"fuelStart": 7, "commandosStart": 4})";

class PlayerStateTest : public TestSupport::PlayerRunTest {
protected:
    // The run needs this player's address because outcomes applied through the run must reach it;
    // TryPayScrap and TriggerWaitForFuel change the stock only by that route.
    PlayerStateTest() : PlayerRunTest(configuration) {
        run.player = &player;
        player.SetPlayerBattleship(battleship);
        subscriptions.push_back(player.OnFuelChanged.Subscribe([this](int _delta, int _total) {
            events.push_back({"fuel", _delta, _total});
        }));
        subscriptions.push_back(player.OnScrapChanged.Subscribe([this](int _delta, int _total) {
            events.push_back({"scrap", _delta, _total});
        }));
        subscriptions.push_back(player.OnCommandosChanged.Subscribe([this](int _delta, int _total) {
            events.push_back({"commandos", _delta, _total});
        }));
    }

    struct Change {
        std::string resource;
        int delta;
        int total;
        bool operator==(const Change&) const = default;
    };

    // _skills is pasted in as JSON text, so it must be a complete array such as [0, 2]. A function
    // that returns a value cannot use ASSERT_TRUE, so the guard below keeps a failed parse from
    // being dereferenced.
    std::shared_ptr<Fight::OfficerDefinition> Officer(std::string _id, std::string _skills) {
        auto definition = std::make_shared<Fight::OfficerDefinition>();
        const auto json = Engine::ParseJson(
            R"({"id": ")" + _id + R"(", "tags": [], "job": 0, "skills": )" + _skills + R"(, "lifeMax": 10})",
            "inline");
        EXPECT_TRUE(json.has_value());
        if (json) Engine::JsonRecord::FromJson(*json, *definition, nullptr);
        return definition;
    }

    std::shared_ptr<TestSupport::FakePlayerBattleship> battleship =
        std::make_shared<TestSupport::FakePlayerBattleship>();
    PlayerState player;
    std::vector<Change> events;
    // Declared last and therefore destroyed first, while the player and the event list used by the
    // handlers still exist.
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(PlayerStateTest, StartsFromTheConfiguredFuelAndCommandosWithoutScrap) {
    EXPECT_EQ(player.Fuel(), 7);
    EXPECT_EQ(player.Commandos(), 4);
    EXPECT_EQ(player.Scrap(), 0);
    EXPECT_TRUE(player.HasFuel());
}

TEST_F(PlayerStateTest, ResourceChangesClampAtZeroAndTallyTheAskedDelta) {
    // RestoreResources raises no event. Fuel 3 - 5 stops at 0 and the event carries the real delta
    // -3, while the lost tally takes the full -5. Scrap is already 0, so the -2 raises no event
    // yet counts as lost; a change of 0 does neither.
    player.RestoreResources(3, 0, 4);
    player.ChangeFuel(-5);
    player.ChangeScrap(-2);
    player.ChangeCommandos(0);
    player.ChangeScrap(12);
    // Setting is booked like a change: 12 to 5 is reported as -7, which brings the lost tally to
    // -2 - 7 = -9.
    player.SetScrap(5);
    EXPECT_THAT(events, ElementsAre(Change{"fuel", -3, 0}, Change{"scrap", 12, 12}, Change{"scrap", -7, 5}));
    EXPECT_EQ(player.Fuel(), 0);
    EXPECT_FALSE(player.HasFuel());
    EXPECT_EQ(player.totalFuelLost, -5);
    EXPECT_EQ(player.totalScrapLost, -9);
    EXPECT_EQ(player.totalScrapWon, 12);
    EXPECT_EQ(player.totalCommandosWon, 0);
    EXPECT_EQ(player.totalCommandosLost, 0);
}

TEST_F(PlayerStateTest, TryPayScrapPaysThroughAnOutcomeOnlyWhenScrapSuffices) {
    player.RestoreResources(7, 30, 4);
    // 31 against 30 in stock is refused before any outcome reaches the run. Paying exactly 30 is
    // allowed and leaves 0.
    EXPECT_FALSE(player.TryPayScrap(31, OutcomeContext::ShopBuy));
    EXPECT_TRUE(run.applied.empty());
    EXPECT_EQ(player.Scrap(), 30);

    EXPECT_TRUE(player.TryPayScrap(30, OutcomeContext::Upgrade));
    ASSERT_EQ(run.applied.size(), 1u);
    EXPECT_EQ(run.applied[0].context, OutcomeContext::Upgrade);
    EXPECT_EQ(run.applied[0].type, OutcomeItemType::Scrap);
    // The price is given as a positive number and becomes a negative amount in the outcome.
    EXPECT_EQ(run.applied[0].amount, -30);
    EXPECT_EQ(player.Scrap(), 0);
    EXPECT_THAT(events, ElementsAre(Change{"scrap", -30, 0}));

    // Without a run nothing can carry the payment: it is refused and reported.
    IPlayerRun::Reset();
    player.RestoreResources(7, 10, 4);
    LogCapture log;
    log.Expect("TryPayScrap needs a run in progress");
    EXPECT_FALSE(player.TryPayScrap(5, OutcomeContext::ShopBuy));
    EXPECT_EQ(player.Scrap(), 10);
    EXPECT_EQ(log.asserts.size(), 1u);
    IPlayerRun::Set(&run);
}

TEST_F(PlayerStateTest, AfterTwoMinimumRefuelsTheNextSunIsForcedOneHigher) {
    // Without this call the allowance would be 0 and the first question would already force a
    // refuel, as ALoadedRunForcesItsFirstSunRefuel shows.
    player.ResetAllowedConsecutiveMinRoll();
    EXPECT_EQ(player.SunRefuelAllowedMinRoll(), 2);
    int base = -1;
    int additional = -1;
    EXPECT_FALSE(player.ShouldForceSunRefuel(base, additional));
    EXPECT_EQ(base + additional, 0);

    player.UpdateFromSunRefuelRolls(0);
    EXPECT_FALSE(player.ShouldForceSunRefuel(base, additional));
    player.UpdateFromSunRefuelRolls(0);
    // Two minimum refuels have taken the allowance from 2 to 0. The forced amount is one above the
    // minimum of 0 and lies in the base part.
    ASSERT_TRUE(player.ShouldForceSunRefuel(base, additional));
    EXPECT_EQ(base, 1);
    EXPECT_EQ(additional, 0);
    // Asking has a side effect: a forced answer restores the allowance, so asking again would not
    // force a second time.
    EXPECT_EQ(player.SunRefuelAllowedMinRoll(), 2);

    // A refuel above the minimum gives the full allowance back.
    player.UpdateFromSunRefuelRolls(0);
    player.UpdateFromSunRefuelRolls(2);
    EXPECT_EQ(player.SunRefuelAllowedMinRoll(), 2);
}

TEST_F(PlayerStateTest, TheAverageDistanceForcesLowOrHighRefuels) {
    struct Case {
        int level, minRefuel, maxBase, maxAdditional;
        std::vector<int> taken;
        bool forced;
        int base, additional;
    };
    // With no refuel weights configured the expected refuel is 0, so each taken amount adds to
    // the distance as it is.
    const std::vector<Case> cases = {
        {0, 0, 3, 0, {3, 3}, true, 0, 0},   // 6 > 5: the minimum
        {0, 0, 3, 0, {3, 2}, false, 0, 0},  // 5 is not above 5
        {1, 1, 3, 2, {3, 3}, true, 1, 0},
        {0, 0, 3, 0, {}, false, 0, 0},
    };
    for (const Case& c : cases) {
        PlayerState fresh;
        auto ship = std::make_shared<TestSupport::FakePlayerBattleship>();
        ship->refuelLevel = c.level;
        ship->minPossibleRefuel = c.minRefuel;
        ship->maxPossibleBaseRefuel = c.maxBase;
        ship->maxPossibleAdditionalRefuel = c.maxAdditional;
        fresh.SetPlayerBattleship(ship);
        // Needed for the case without past refuels: its allowance would still be 0 and would force
        // a refuel by itself.
        fresh.ResetAllowedConsecutiveMinRoll();
        for (int amount : c.taken) fresh.UpdateFromSunRefuelRolls(amount);
        int base = -1;
        int additional = -1;
        EXPECT_EQ(fresh.ShouldForceSunRefuel(base, additional), c.forced) << c.level;
        EXPECT_EQ(base, c.base);
        EXPECT_EQ(additional, c.additional);
    }
}

// Every base refuel gives 3, so 3 is the expected refuel at level 0.
class PlayerStateExpectedRefuelTest : public TestSupport::PlayerRunTest {
protected:
    PlayerStateExpectedRefuelTest()
        : PlayerRunTest(R"({"upgradeConfiguration": {"baseRefuelPercents": {"threeFuelPercent": 1}}})") {}
};

TEST_F(PlayerStateExpectedRefuelTest, BadLuckBelowTheMinimumDistanceForcesTheLargestRefuel) {
    PlayerState player;
    auto battleship = std::make_shared<TestSupport::FakePlayerBattleship>();
    battleship->maxPossibleBaseRefuel = 3;
    player.SetPlayerBattleship(battleship);
    player.ResetAllowedConsecutiveMinRoll();
    int base = -1;
    int additional = -1;
    // Each 1 is 2 short of the expected 3, so the distance goes -2, -4, and then -6 after the
    // third roll. Reaching the bound does not force; going below it does.
    player.UpdateFromSunRefuelRolls(1);
    player.UpdateFromSunRefuelRolls(1);
    EXPECT_FLOAT_EQ(player.SunRefuelAverageDist(), -4.0f);
    EXPECT_FALSE(player.ShouldForceSunRefuel(base, additional));  // -4 is not below -4
    player.UpdateFromSunRefuelRolls(1);
    ASSERT_TRUE(player.ShouldForceSunRefuel(base, additional));
    EXPECT_EQ(base, 3);
    EXPECT_EQ(additional, 0);

    // With an upgrade's additional refuel the forced refuel is the minimum plus the largest extra.
    battleship->minPossibleRefuel = 1;
    battleship->maxPossibleAdditionalRefuel = 2;
    // No roll happened since the last answer, and it still forces: unlike the allowance, the
    // distance is not reset by asking. The changed limits are read from the battleship at the time
    // of the question.
    ASSERT_TRUE(player.ShouldForceSunRefuel(base, additional));
    EXPECT_EQ(base, 1);
    EXPECT_EQ(additional, 2);
}

TEST_F(PlayerStateTest, ALoadedRunForcesItsFirstSunRefuel) {
    // The allowance is not restored by a load: it starts at 0.
    int base = -1;
    int additional = -1;
    battleship->refuelLevel = 1;
    battleship->minPossibleRefuel = 1;
    battleship->maxPossibleAdditionalRefuel = 2;
    // An allowance of 0 forces one above the minimum, 1 + 1 = 2. Since this ship can refuel extra,
    // the step goes into the additional part and the base stays at the minimum.
    ASSERT_TRUE(player.ShouldForceSunRefuel(base, additional));
    EXPECT_EQ(base, 1);
    EXPECT_EQ(additional, 1);
    // The forced answer refills the allowance for the current level: 4 at level 1, against 2 at
    // level 0.
    EXPECT_EQ(player.SunRefuelAllowedMinRoll(), 4);
}

TEST_F(PlayerStateTest, DialogSpeakersAreTakenOnceEachUntilTheDialogEnds) {
    // In the checks below skill 0 answers to Piloting and 3 to Hack, so two of the three officers
    // can pilot.
    auto pilotDefinition = Officer("pilot", "[0, 2]");
    auto hackerDefinition = Officer("hacker", "[3]");
    auto secondPilotDefinition = Officer("pilot-2", "[0]");
    auto pilot = std::make_shared<OfficerState>(*pilotDefinition, battleship->state);
    auto hacker = std::make_shared<OfficerState>(*hackerDefinition, battleship->state);
    auto secondPilot = std::make_shared<OfficerState>(*secondPilotDefinition, battleship->state);
    battleship->officers = {pilot, hacker, secondPilot};

    EXPECT_EQ(player.GetOfficerSkillsCount(OfficerSkill::Piloting), 2);
    EXPECT_EQ(player.SelectedHero(), nullptr);
    EXPECT_EQ(player.GetOfficerWithSkill(OfficerSkill::Piloting), pilot);
    // Selecting makes the officer the current hero and marks them as taken. The search follows the
    // battleship's officer order and skips taken ones, so the next question finds pilot-2, and the
    // one after that nobody.
    player.SelectHeroForDialog(player.GetOfficerWithSkill(OfficerSkill::Piloting));
    EXPECT_EQ(player.GetOfficerWithSkill(OfficerSkill::Piloting), secondPilot);
    player.SelectHeroForDialog(player.GetOfficerWithSkill(OfficerSkill::Piloting));
    EXPECT_EQ(player.SelectedHero(), secondPilot);
    EXPECT_EQ(player.GetOfficerWithSkill(OfficerSkill::Piloting), nullptr);
    EXPECT_FALSE(player.HasOfficerWithSkill(OfficerSkill::Piloting));
    EXPECT_TRUE(player.HasOfficerWithSkill(OfficerSkill::Hack));

    // A lent skill counts too.
    hacker->SetAdditionalSkills(std::vector<OfficerSkill>{OfficerSkill::Piloting});
    EXPECT_EQ(player.GetOfficerWithSkill(OfficerSkill::Piloting), hacker);

    player.ResetOfficerWithSkill();
    EXPECT_EQ(player.SelectedHero(), nullptr);
    // The reset frees everyone, so the first pilot in order is found again, ahead of hacker with
    // the lent skill.
    EXPECT_EQ(player.GetOfficerWithSkill(OfficerSkill::Piloting), pilot);
}

TEST_F(PlayerStateTest, AffordabilityOfADialogChoice) {
    auto result = [](std::vector<std::pair<OutcomeItemType, int>> _items) {
        Outcomes::OutcomeResult outcome(OutcomeContext::EventOutcome, std::nullopt);
        for (auto [type, amount] : _items) outcome.Add(type, amount);
        return outcome;
    };
    player.RestoreResources(5, 10, 2);
    battleship->unbrokenHullParts = 3;
    battleship->unwreckedSquadrons = 1;
    battleship->uninjuredOfficers = 2;
    struct Case {
        Outcomes::OutcomeResult result;
        int wrecked, hurt;
        bool affordable;
        int reports;
    };
    // Fuel and scrap may be spent down to 0, but the hull must keep one unbroken part: of 3,
    // losing 2 passes and losing 3 does not. Squadrons to wreck and officers to hurt may use up
    // all that are left, here 1 and 2.
    const std::vector<Case> cases = {
        {result({{OutcomeItemType::Scrap, -10}, {OutcomeItemType::Fuel, -5}}), 0, 0, true, 0},
        {result({{OutcomeItemType::Scrap, -11}}), 0, 0, false, 0},
        {result({{OutcomeItemType::HullChange, -3}}), 0, 0, false, 0},
        {result({{OutcomeItemType::HullChange, -2}}), 0, 0, true, 0},
        {result({}), 2, 0, false, 0},
        {result({{OutcomeItemType::Fight, 1}, {OutcomeItemType::WreckSquadron, 1}}), 1, 2, true, 0},
        {result({}), 0, 3, false, 0},
        // Unsupported items make it unaffordable, and every one of them is reported.
        {result({{OutcomeItemType::Scrap, -20}, {OutcomeItemType::Officer, 1}, {OutcomeItemType::Quest, 1}}),
         0, 0, false, 2},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // One capture per case, so that only its own messages are counted. The last case gives 2
        // although its scrap is short as well: a failed price does not end the check early.
        LogCapture log;
        EXPECT_EQ(player.CanWillinglyApplyOutcome(cases[i].result, cases[i].wrecked, cases[i].hurt),
                  cases[i].affordable)
            << i;
        EXPECT_EQ(static_cast<int>(log.TakeAsserts().size()), cases[i].reports) << i;
    }
    LogCapture log;
    // The full 3 parts are returned, including the one that affordability holds back.
    EXPECT_EQ(player.GetAmount(OutcomeItemType::HullChange), 3);
    EXPECT_EQ(player.GetAmount(OutcomeItemType::Quest), 0);
    EXPECT_THAT(log.TakeAsserts(), ElementsAre("Unimplemented GetAmount for type Quest"));
}

TEST_F(PlayerStateTest, TheLastFuelAsksForConfirmation) {
    player.RestoreResources(1, 0, 0);
    std::vector<bool> answers;
    // With the last argument false no panel opens, and the callback gets true before the call
    // returns.
    player.CheckFuelBeforeConsumption([&](bool _answer) { answers.push_back(_answer); }, 1, false);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_TRUE(run.panels.empty());

    player.CheckFuelBeforeConsumption([&](bool _answer) { answers.push_back(_answer); }, 1, true);
    ASSERT_THAT(run.panels,
                ElementsAre("velx.ui.warning|velx.exploration.fuel.lastWarning|global.labels.continue|"
                            "global.buttons.cancel.label"));
    // Still one answer: the callback waits for the player's reply and then receives it as given.
    EXPECT_EQ(answers.size(), 1u);
    run.pendingAnswer(false);
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(PlayerStateTest, WaitingForFuelAppliesOneFuelThenTellsListeners) {
    int waits = 0;
    auto subscription = player.OnWaitForFuel.Subscribe([&] {
        ++waits;
        // Checked inside the handler to pin the order: the outcome has already raised the
        // configured 7 to 8 when listeners hear of the wait.
        EXPECT_EQ(player.Fuel(), 8);
    });
    player.TriggerWaitForFuel();
    EXPECT_EQ(waits, 1);
    ASSERT_EQ(run.applied.size(), 1u);
    EXPECT_EQ(run.applied[0].context, OutcomeContext::WaitAndRefuel);
}

TEST_F(PlayerStateTest, TheFightDescriptorIsToldOnlyWhenItChanges) {
    std::vector<FightDescriptor*> told;
    auto subscription =
        player.OnFightChanged.Subscribe([&](FightDescriptor* _descriptor) { told.push_back(_descriptor); });
    Tools::SeededRandomizer randomizer(3);
    LogCapture log;
    // Building the descriptor this way logs this message, so it has to be expected; the test uses
    // the descriptor only for its identity.
    log.Expect("FightDefinition must not be null");
    auto descriptor = std::make_shared<FightDescriptor>(randomizer, "");
    player.SetCurrentFightDescriptor(descriptor);
    player.SetCurrentFightDescriptor(descriptor);
    player.SetCurrentFightDescriptor(nullptr);
    // Three calls give two notices: setting the same descriptor again is silent, while clearing it
    // is passed on as a null pointer.
    EXPECT_THAT(told, ElementsAre(descriptor.get(), nullptr));
}

TEST_F(PlayerStateTest, ANewSectorForgetsTheSectorState) {
    player.dialogBookmark = "bookmark";
    player.returnsFromFight = true;
    player.totalSectorDifferentPoiVisited = 4;
    player.totalRunDifferentPoiVisited = 9;
    // The sector counter returns to 0, while the run-wide counter keeps its 9.
    player.ResetForNewSector();
    EXPECT_FALSE(player.dialogBookmark.has_value());
    EXPECT_FALSE(player.returnsFromFight);
    EXPECT_EQ(player.totalSectorDifferentPoiVisited, 0);
    EXPECT_EQ(player.totalRunDifferentPoiVisited, 9);
}

}  // namespace
}  // namespace Velmora::PlayerStatus
