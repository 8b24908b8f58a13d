/*
 * Tests how AIController reaches a decision and when it does so. A decision takes the occurring
 * situation with the highest priority, draws one of its applicable reactions, applies it, logs it
 * and raises OnActionTaken. Scripted reactions stand at the end of that path and count how often
 * they are applied. Where the number of random draws matters, a copy of the battlefield's AI
 * randomizer replays the expected draws and must end up level with the original.
 */
#include "4_game/fight/admirals/AdmiralsTestSupport.h"

#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::AI::TestSupport {
namespace {

using Situations::AICombatBehaviour;
using Situations::CombatSituationType;

// A behaviour for the admiral's own battleship that always holds, with the given weights.
AICombatBehaviour::Settings OwnBattleship(std::string _name, float _offensive = 0.0f) {
    AICombatBehaviour::Settings settings;
    settings.name = std::move(_name);
    settings.situationType = CombatSituationType::any;
    settings.appliesToSelfObjects = true;
    settings.fleetMemberType = FleetMemberType::Battleship;
    settings.offensiveAIWeight = _offensive;
    return settings;
}

// A limit of 0 means no limit: the first test applies such reactions dozens of times.
Actions::CombatActionSettings Weighted(float _offensive, int _maxExecutions = 0) {
    Actions::CombatActionSettings settings;
    settings.offensiveAIWeight = _offensive;
    settings.maxExecutionCount = _maxExecutions;
    return settings;
}

class AIControllerTest : public AdmiralsTest {
protected:
    void SetUp() override {
        AdmiralsTest::SetUp();
        // One decision per second, with an aggressive character and no caution, so in these tests
        // the offensive weight alone sets a priority.
        AddConfig("ai-test", 1.0f, 0.0f, 1.0f);
    }
    void SetIntervalFactor(float _factor) {
        std::string json = DifficultyJson();
        // Inserts the field right after the opening brace, so the text has to start with one and
        // hold at least one more field after it.
        json.insert(1, R"("aiIntervalAdjustedFactor": )" + std::to_string(_factor) + ", ");
        difficulty = Velmora::TestSupport::DefinitionFromJson<DifficultyConfiguration>(json);
        // The run is given only the address, so the new definition has to stay alive in the
        // fixture's `difficulty`. Call this before StartAdmiral, as the tests expect the interval
        // to carry the factor from the start.
        run.difficulty = difficulty.get();
    }
    // Whether the admiral's randomizer is where the reference is, after the reference made its draws.
    bool SameDraws(Tools::SeededRandomizer& _reference) {
        // Comparing draws a value itself, so call it once the reference has replayed its draws.
        // One draw too many or too few on either side shifts the sequence and the values differ.
        return _reference.Value() == battlefield->RandomizerForAi().Value();
    }
};

TEST_F(AIControllerTest, PicksUniformlyAmongApplicableReactionsWhatEverTheirPriority) {
    auto high = std::make_shared<Script>();
    auto low = std::make_shared<Script>();
    auto refused = std::make_shared<Script>();
    // The refused reaction has by far the highest weight, 50, so it would come first if it were
    // not filtered out before the pick.
    refused->verdict = ApplicabilityResult::ConditionNotMet;
    AIController& admiral =
        StartAdmiral("ai-test", {Behaviour(OwnBattleship("always"),
                                           {Scripted(low, Weighted(1.0f)), Scripted(refused, Weighted(50.0f)),
                                            Scripted(high, Weighted(9.0f))})});
    // Copied after the admiral has started and before its first decision, so both generators begin
    // at the same point.
    Tools::SeededRandomizer reference = battlefield->RandomizerForAi();
    int expectedHigh = 0;
    for (int i = 0; i < 60; ++i) {
        // One situation, one member: no tie draw; the pick is the n-th applicable, highest first.
        if (reference.Range(1, 3) == 1) ++expectedHigh;
        admiral.ChooseActionAndAct();
    }
    // The upper bound of Range is exclusive: with two applicable reactions Range(1, 3) gives 1 or
    // 2. 1 is the reaction of weight 9 although it was listed last, and 2 is the one of weight 1.
    EXPECT_EQ(high->applied, expectedHigh);
    EXPECT_EQ(low->applied, 60 - expectedHigh);
    EXPECT_EQ(refused->applied, 0);
    EXPECT_GT(high->applied, 15) << "the priority orders, it does not weight";
    EXPECT_GT(low->applied, 15);
    EXPECT_TRUE(SameDraws(reference));
}

TEST_F(AIControllerTest, TiedSituationsCostOneDrawAndUntiedOnesNone) {
    struct Case {
        float secondWeight;
        bool tie;
    };
    for (const Case& test : {Case{2.0f, true}, Case{2.0f + 1e-7f, true}, Case{2.5f, false}}) {
        SCOPED_TRACE(test.secondWeight);
        auto first = std::make_shared<Script>();
        auto second = std::make_shared<Script>();
        AIController& admiral = StartAdmiral(
            "ai-test", {Behaviour(OwnBattleship("first", 2.0f), {Scripted(first)}),
                        Behaviour(OwnBattleship("second", test.secondWeight), {Scripted(second)})});
        // Taken anew for each case, because the battlefield's generator moves on from case to case
        // while the admiral is replaced.
        Tools::SeededRandomizer reference = battlefield->RandomizerForAi();
        admiral.ChooseActionAndAct();
        // The tie is settled first, as index 0 or 1 among the two situations, and only then is the
        // reaction drawn. Swapping the two calls would break the replay.
        if (test.tie) reference.Range(0, 2);
        // A single applicable reaction still costs a draw, even though Range(1, 2) can only give
        // 1.
        reference.Range(1, 2);
        EXPECT_TRUE(SameDraws(reference));
        EXPECT_EQ(first->applied + second->applied, 1);
        if (!test.tie) {
            EXPECT_EQ(second->applied, 1) << "the higher priority wins without a draw";
        }
    }
}

TEST_F(AIControllerTest, TheReactionDrawIsMadeEvenWhenNothingApplies) {
    auto refused = std::make_shared<Script>();
    AIController& admiral =
        StartAdmiral("ai-test", {Behaviour(OwnBattleship("always"), {Scripted(refused)})});
    refused->verdict = ApplicabilityResult::NoSuitableTarget;
    // The result is built by hand as occurring, so that the choice of a reaction is reached
    // although the only reaction refuses. A situation found by the controller itself would not
    // occur once its reactions no longer apply.
    Situations::CombatSituationResult result(*admiral.CombatSituations().front(), enemy.get(),
                                             Situations::OccurrenceResult::IsOccurring);
    Tools::SeededRandomizer reference = battlefield->RandomizerForAi();
    Actions::AbstractCombatAction* action = admiral.ComputeBestPossibleAction(&result);
    // With nothing to choose from, the answer is an action that does nothing and not a null
    // pointer.
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->ActionType(), Actions::AICombatActionType::NoCombatAction);
    // The same Range(1, n + 1) as in the other tests, here with n = 0.
    reference.Range(1, 1);
    EXPECT_TRUE(SameDraws(reference));
}

TEST_F(AIControllerTest, SituationAndActionPrioritiesWeighTheCharacter) {
    AddConfig("ai-mixed", 2.0f, -1.0f, 1.0f);
    AICombatBehaviour::Settings settings = OwnBattleship("weighted");
    settings.offensiveAIWeight = 3.0f;
    settings.defensiveAIWeight = 10.0f;
    settings.cautiousAIWeight = 10.0f;
    settings.recklessAIWeight = 4.0f;
    Actions::CombatActionSettings weights{0, -2.0f, 10.0f, 10.0f, 1.0f};
    AIController& admiral =
        StartAdmiral("ai-mixed", {Behaviour(settings, {Scripted(std::make_shared<Script>(), weights)})});
    const auto& situation = *admiral.CombatSituations().front();
    // Aggressiveness 2 takes the offensive weight and caution -1 the reckless one: 2 x 3 + 1 x 4 =
    // 10, halved to 5. The defensive and cautious weights belong to the opposite signs; their
    // value of 10 would shift the result visibly if they were counted.
    EXPECT_FLOAT_EQ(situation.GetPrority(), 5.0f);
    // The same sum for the action: 2 x -2 + 1 x 1 = -3, halved to -1.5.
    EXPECT_FLOAT_EQ(situation.Actions().front()->GetPriority(), -1.5f)
        << "negative weights give a negative priority";
}

TEST_F(AIControllerTest, DecisionStepsFollowTheFightClockScaledByDifficulty) {
    AddConfig("ai-slow", 1.0f, 0.0f, 2.0f);
    auto script = std::make_shared<Script>();
    struct Case {
        Battlefield::FightSpeedModeType speed;
        float difficultyFactor;
        float seconds;
        float frame;
        int steps;
    };
    // Steps are fight seconds divided by the scaled interval. At normal speed 10 s / 2 s gives 5,
    // and with factor 0.5 the interval is 1 s and gives 10. Fast forward turns 10.2 s into 30.6
    // fight seconds, which is 15 intervals of 2 s with a little to spare. In the last case five
    // frames of 2 s bring 6 fight seconds each, so six steps fall due per frame, 30 in all.
    const Case cases[] = {
        {Battlefield::FightSpeedModeType::Play, 1.0f, 10.0f, 0.1f, 5},
        {Battlefield::FightSpeedModeType::Play, 0.5f, 10.0f, 0.1f, 10},
        {Battlefield::FightSpeedModeType::Pause, 1.0f, 10.0f, 0.1f, 0},
        // Three times as often in real time; a long frame catches up with every step now due.
        {Battlefield::FightSpeedModeType::FastForward, 1.0f, 10.2f, 0.1f, 15},
        {Battlefield::FightSpeedModeType::FastForward, 0.5f, 10.0f, 2.0f, 30},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.speed) * 100 + test.difficultyFactor * 10 + test.frame);
        // Clock and speed are shared by the whole process, so each case starts them afresh before
        // its admiral is set up.
        Engine::Time::Reset();
        Battlefield::ResetSpeed();
        SetIntervalFactor(test.difficultyFactor);
        Battlefield::SetSpeedMode(test.speed);
        AIController& admiral =
            StartAdmiral("ai-slow", {Behaviour(OwnBattleship("always"), {Scripted(script)})});
        EXPECT_FLOAT_EQ(admiral.IntervalBetweenActions(), 2.0f * test.difficultyFactor);
        int steps = 0;
        // Counts decisions through the event and not through the script, because the script is
        // shared by the cases and its count keeps growing.
        const Engine::Subscription counting =
            admiral.OnActionTaken.Subscribe([&steps](AIController&, const auto&, auto&) { ++steps; });
        Run(test.seconds, test.frame);
        EXPECT_EQ(steps, test.steps);
    }
}

TEST_F(AIControllerTest, TheOpeningBurstRunsItsStepsAtOnceAndStopThinkingEndsTheTimer) {
    auto script = std::make_shared<Script>();
    AIController& admiral = StartAdmiral("ai-test", {Behaviour(OwnBattleship("always"), {Scripted(script)})});
    // Seven decisions within one call, with no frame in between, so the timer still has its full
    // first second to go.
    admiral.MakeMultipleActionChoices(7);
    EXPECT_EQ(script->applied, 7);
    EXPECT_FLOAT_EQ(admiral.Timer().TimeUntilNext(), 1.0f) << "the burst does not move the timer";
    admiral.StopThinking();
    // Five more decisions would fall due in this time at one per second, so an unchanged count
    // shows that the timer has really ended.
    Run(5.0f);
    EXPECT_EQ(script->applied, 7);
    EXPECT_FALSE(admiral.Enabled());
}

TEST_F(AIControllerTest, WithoutAConfigurationTheAdmiralStaysPassive) {
    // Once when the fight sets the admiral up, once for the explicit lookup below.
    log.Expect("Passive Ai is only allowed in confined mode.", 2);
    AIController& admiral = StartAdmiral("", {});
    // Run still calls Update on this admiral, so these frames also show that Update copes with
    // having no configuration.
    Run(5.0f);
    EXPECT_FALSE(admiral.Enabled());
    EXPECT_FALSE(admiral.Timer().IsRunning());
    EXPECT_EQ(admiral.AiConfiguration(), nullptr);
}

TEST_F(AIControllerTest, AFailedApplyIsLoggedAndReportedButDoesNotCountTowardsTheLimit) {
    auto script = std::make_shared<Script>();
    script->applyResult = false;
    AIController& admiral = StartAdmiral(
        "ai-test", {Behaviour(OwnBattleship("limited"), {Scripted(script, Weighted(1.0f, 2), "limited")})});
    int taken = 0;
    const Engine::Subscription counting =
        admiral.OnActionTaken.Subscribe([&taken](AIController&, const auto&, auto&) { ++taken; });
    // Three failures raise the event and fill the log three times, but leave the limit of 2
    // untouched.
    for (int i = 0; i < 3; ++i) admiral.ChooseActionAndAct();
    EXPECT_EQ(script->applied, 3);
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(CombatLogger::Entries().size(), 3u);
    // The controller's copy of the action reads the same Script, so the change takes effect in the
    // running admiral.
    script->applyResult = true;
    for (int i = 0; i < 4; ++i) admiral.ChooseActionAndAct();
    EXPECT_EQ(script->applied, 5) << "two successes use up the limit; the situation then no longer occurs";
    // The script would still answer Applicable; the limit is checked before it is asked.
    EXPECT_EQ(admiral.CombatSituations().front()->Actions().front()->ComputeApplicability(enemy.get()),
              ApplicabilityResult::AIMaxExecutionCountReached);
    // A rebuild starts with fresh copies.
    admiral.Rebuild();
    // The execution count belongs to the discarded copy and starts again at zero, while the shared
    // Script goes on counting from 5 to 6.
    admiral.ChooseActionAndAct();
    EXPECT_EQ(script->applied, 6);
}

TEST_F(AIControllerTest, TheLogKeepsTheLastTenDecisionsWithTheirTexts) {
    auto script = std::make_shared<Script>();
    AIController& admiral =
        StartAdmiral("ai-test", {Behaviour(OwnBattleship("always"), {Scripted(script, {}, "poke")})});
    EXPECT_FALSE(CombatLogger::GetLogContent().has_value());
    // One decision more than the log holds, so the oldest entry has to make way.
    for (int i = 0; i < 11; ++i) admiral.ChooseActionAndAct();
    Actions::NoCombatAction nothing;
    CombatLogger::LogAction(nothing, enemy.get());
    ASSERT_EQ(CombatLogger::Entries().size(), CombatLogger::MAX_ENTRIES);
    EXPECT_EQ(CombatLogger::Entries().front().text, "always (AICombatBehaviour):poke\n-> Battleship enemy");
    // Set on the controller's own copy, reached through its situations, since the asset passed to
    // StartAdmiral is const.
    admiral.CombatSituations().front()->Actions().front()->SetSaveAPForLater(true);
    admiral.ChooseActionAndAct();
    EXPECT_EQ(script->applied, 11) << "an action saved for later is logged, not applied";
    EXPECT_EQ(CombatLogger::Entries().back().text,
              "Save AP for later for action : any:poke\n-> Battleship enemy");
    // An action can be logged without a member; a fixed text then takes the place of the name.
    CombatLogger::LogAction(*admiral.CombatSituations().front()->Actions().front(), nullptr);
    EXPECT_EQ(CombatLogger::Entries().back().relatedFleetMemberName, "No related fleet member");
}

TEST_F(AIControllerTest, OrdersInProgressEndByTheirCheckTheirUnitOrTheTimeout) {
    auto script = std::make_shared<Script>();
    AIController& admiral = StartAdmiral("ai-test", {Behaviour(OwnBattleship("always"), {Scripted(script)})});
    auto waiting = AddUnit(Team::enemy, {8, 5});
    auto done = AddUnit(Team::enemy, {9, 5});
    auto removed = AddUnit(Team::enemy, {10, 5});
    // Captured by reference below, so flipping it later completes the order of `done`.
    bool doneNow = false;
    admiral.SetActionOnUnit(waiting, [](HcoSquadron&) { return false; });
    admiral.SetActionOnUnit(done, [&doneNow](HcoSquadron&) { return doneNow; });
    // This check never succeeds, so the order can only end through the unit's removal or the
    // timeout.
    admiral.SetActionOnUnit(removed, [](HcoSquadron&) { return false; });
    // Registering an order applies no reaction; it only marks the unit as busy.
    EXPECT_EQ(script->applied, 0);
    // A unit with an order in progress is refused before the script's verdict counts, which keeps
    // the admiral from giving it a second one.
    EXPECT_EQ(admiral.CombatSituations().front()->Actions().front()->ComputeApplicability(waiting.get()),
              ApplicabilityResult::ActionAlreadyInProgress);
    doneNow = true;
    removed->PlanRemoval();
    // Moves the clock directly and not through Run, so the admiral takes no decision and only the
    // orders are examined. By now one order is complete, one unit is leaving and the third order
    // is exactly 15 s old.
    Engine::Time::BeginFrame(15.0f, 15.0f);
    admiral.UpdateUnitActions();
    ASSERT_EQ(admiral.ActionsInProgress().size(), 1u) << "exactly 15 s is not yet a timeout";
    EXPECT_EQ(admiral.ActionsInProgress().front().member, waiting.get());
    // A hundredth of a second beyond the 15 s is enough to drop the last order.
    Engine::Time::BeginFrame(0.01f, 0.01f);
    admiral.UpdateUnitActions();
    EXPECT_TRUE(admiral.ActionsInProgress().empty());

    admiral.SetActionOnUnit(waiting, [](HcoSquadron&) { return false; });
    admiral.Rebuild();
    EXPECT_TRUE(admiral.ActionsInProgress().empty()) << "no order outlives its fight";
}

TEST_F(AIControllerTest, APlayerSquadronCountsOnlyOnceSeenForMoreThanThreeSeconds) {
    StartAdmiral("ai-test", {});
    auto seen = AddUnit(Team::player, {5, 5});
    AddUnit(Team::enemy, {12, 5});
    // Exactly three seconds are not enough; the limit has to be passed.
    seen->Update(3.0f);
    Fleet mine(Team::enemy, true);
    Fleet theirs(Team::player, false);
    // The admiral's own squadron counts at once, although it has never been updated.
    EXPECT_EQ(mine.SquadronsInBattlefield().size(), 1u);
    EXPECT_TRUE(theirs.SquadronsInBattlefield().empty());
    seen->Update(0.01f);
    // The fleet has already collected its squadrons, so it is refreshed before it is asked again.
    theirs.UpdateFleet(false);
    EXPECT_EQ(theirs.SquadronsInBattlefield().size(), 1u);
}

}  // namespace
}  // namespace Velmora::Fight::AI::TestSupport
