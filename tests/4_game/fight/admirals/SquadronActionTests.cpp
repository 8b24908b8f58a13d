/*
 * Tests how the enemy's squadron actions propose, filter, rank and pick moves. Each test places
 * units on the grid, wraps an action in a one-behaviour admiral through Copy, and calls the action
 * directly instead of letting the admiral think. ComputeSquadronsActionsFromContext or
 * ComputeApplicability fills the list that SquadronActions returns, so one of them has to run
 * before that list is read. Time passes only where a test moves the clock or updates a unit, which
 * lets the cases sit exactly on either side of a time limit.
 */
#include "4_game/fight/admirals/AdmiralsTestSupport.h"

#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/admirals/ai/actions/AbstractSquadronAction.h"
#include "4_game/fight/admirals/ai/actions/SquadronAttackBattleshipCombatAction.h"
#include "4_game/fight/admirals/ai/actions/SquadronAttackSquadronCombatAction.h"
#include "4_game/fight/admirals/ai/actions/SquadronSmartRanged.h"
#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"

#include "1_foundation/definitions/SquadronTypeExtensions.h"
#include "2_rules/playerstatus/WeaponAttributes.h"

#include <gtest/gtest.h>

#include <set>

namespace Velmora::Fight::AI::TestSupport {
namespace {

using Actions::AbstractSquadronAction;
using Actions::SquadronAction;
using Actions::SquadronActionSettings;

// Proposes, for each candidate, one destination per listed distance along its row.
class RowProposals : public Actions::CombatActionAsset<RowProposals, AbstractSquadronAction> {
public:
    RowProposals(SquadronActionSettings _settings, std::vector<int> _distances)
        : CombatActionAsset(Actions::CombatActionSettings{}, _settings), distances(std::move(_distances)) {}
    std::string_view ClassName() const override { return "RowProposals"; }
    Actions::AICombatActionType ActionType() const override {
        return Actions::AICombatActionType::SquadronMove;
    }
    void AddSquadronActionsFromSquadron(const std::shared_ptr<HcoSquadron>& _squadron,
                                        std::vector<SquadronAction>& _out) override {
        HexCell* from = _squadron->MainCell();
        for (const int distance : distances) {
            // Destinations lie towards smaller x: from (15,6) a distance of 3 gives (12,6). The
            // distances a test lists must therefore fit between the squadron and the edge of the
            // grid.
            HexCell* cell = from->Grid()->GetCellAt(from->X() - distance, from->Y());
            // The proposals of a squadron have no target and differ only in cell and distance, so
            // a test can recognise each one by its distance.
            _out.push_back(SquadronAction{_squadron, nullptr, cell, 0, {}, distance});
        }
    }
    std::vector<int> distances;
};

class SquadronActionTest : public AdmiralsTest {
protected:
    void SetUp() override {
        AdmiralsTest::SetUp();
        AddConfig("ai-test", 1.0f, 0.0f, 1.0f);
    }
    // Starts an admiral whose only behaviour holds the given action and returns the action found
    // in that admiral, not the asset passed in. A must be the asset's real type, since the cast is
    // unchecked. Both fleets are refreshed here, so units are added before the call.
    template <class A>
    A& Copy(std::shared_ptr<const Actions::AbstractCombatAction> _asset) {
        Situations::AICombatBehaviour::Settings settings;
        settings.name = "squadrons";
        AIController& admiral = StartAdmiral("ai-test", {Behaviour(settings, {std::move(_asset)})});
        admiral.GetFleet().UpdateFleet(true);
        admiral.GetOppositeFleet().UpdateFleet(false);
        return static_cast<A&>(*admiral.CombatSituations().front()->Actions().front());
    }
    // Player squadrons count once seen for more than three seconds.
    std::shared_ptr<HcoSquadron> AddSeen(Coords _cell, std::string_view _id) {
        auto unit = AddUnit(Team::player, _cell, _id);
        unit->Update(3.5f);
        return unit;
    }
};

TEST_F(SquadronActionTest, TheFuzzyPickNeverTakesTheLastOfAShortList) {
    AddUnit(Team::enemy, {15, 6});
    struct Case {
        int proposals;
        int fuzziness;
        int reachable;
    };
    // The expected count is the smaller of the fuzziness and the proposals less one, but at least
    // 1: 3 proposals with fuzziness 4 give 2, 10 with 4 give 4, and a single proposal can still be
    // picked.
    for (const Case& test : {Case{3, 4, 2}, Case{10, 4, 4}, Case{5, 1, 1}, Case{1, 4, 1}}) {
        SCOPED_TRACE(test.proposals * 10 + test.fuzziness);
        std::vector<int> distances;
        for (int i = 1; i <= test.proposals; ++i) distances.push_back(i);
        SquadronActionSettings settings;
        settings.choiceFuzziness = test.fuzziness;
        auto& action = Copy<RowProposals>(std::make_shared<RowProposals>(settings, distances));
        action.ComputeSquadronsActionsFromContext(enemy.get(), false);
        std::set<int> picked;
        // Many draws are made so that each reachable proposal turns up at least once.
        for (int i = 0; i < 200; ++i) picked.insert(action.PickSquadronAction()->distance);
        EXPECT_EQ(static_cast<int>(picked.size()), test.reachable);
        // Distances count up from 1, so a set of that size with that largest value can only be 1
        // up to the reachable count: the picks come from the front of the list.
        EXPECT_EQ(*picked.rbegin(), test.reachable);
    }
}

TEST_F(SquadronActionTest, TheDistanceLimitHoldsUntilThePlayerHasBeenQuietLongEnough) {
    AddUnit(Team::enemy, {15, 6});
    SquadronActionSettings settings;
    // The limit is exclusive: of the distances 4 and 5 only 4 remains.
    settings.maxPathLength = 5;
    settings.delayNoSqAttackToAbandonDefTactics = 20.0f;
    auto& action = Copy<RowProposals>(std::make_shared<RowProposals>(settings, std::vector<int>{4, 5}));
    action.ComputeSquadronsActionsFromContext(enemy.get(), false);
    ASSERT_EQ(action.SquadronActions().size(), 1u);
    EXPECT_EQ(action.SquadronActions().front().distance, 4);
    // 20.5 s without a player squadron attack exceeds the 20 s delay, so the same call now keeps
    // both distances.
    Engine::Time::BeginFrame(20.5f, 20.5f);
    action.ComputeSquadronsActionsFromContext(enemy.get(), false);
    EXPECT_EQ(action.SquadronActions().size(), 2u) << "abandoned defensive tactics lift the limit";
}

TEST_F(SquadronActionTest, AnOwnSquadronThatIsNotFreeIsNoCandidateAndAnAppliedMoveIsOrdered) {
    auto squadron = AddUnit(Team::enemy, {15, 6});
    auto& action =
        Copy<RowProposals>(std::make_shared<RowProposals>(SquadronActionSettings{}, std::vector<int>{3}));
    ASSERT_EQ(action.ComputeApplicability(squadron.get()), ApplicabilityResult::Applicable);
    // The move of 3 from (15,6) must end at (12,6), and the path it leaves on the squadron is what
    // makes the next applicability check refuse it.
    ASSERT_TRUE(action.Apply(squadron.get()));
    ASSERT_TRUE(squadron->HasAPathToFollow());
    EXPECT_EQ(squadron->DestinationCell(), grid->GetCellAt(12, 6));
    EXPECT_EQ(action.ComputeApplicability(squadron.get()), ApplicabilityResult::NoSuitableSquadron)
        << "a moving squadron does not think again";
}

TEST_F(SquadronActionTest, MeleeAttackersRankTargetsByTheOddsOfTheirKinds) {
    AddUnit(Team::enemy, {12, 5}, "fighter-mk1");
    auto cruiser = AddSeen({6, 5}, "cruiser-mk1");
    auto frigate = AddSeen({6, 8}, "frigate-mk1");
    auto drone = AddSeen({6, 2}, "drone-mk1");
    auto& action = Copy<Actions::SquadronAttackSquadronCombatAction>(
        std::make_shared<Actions::SquadronAttackSquadronCombatAction>());
    // This call also builds the proposals read below, one for each player squadron.
    ASSERT_EQ(action.ComputeApplicability(enemy.get()), ApplicabilityResult::Applicable);
    const auto& proposals = action.SquadronActions();
    ASSERT_EQ(proposals.size(), 3u);
    for (std::size_t i = 0; i < proposals.size(); ++i) {
        EXPECT_EQ(proposals[i].oddsAgainst,
                  SquadronTypeExtensions::OddsAgainst(SquadronType::fighter,
                                                      proposals[i].target->GetSquadronType()));
        // The destination is a cell beside the target, not the target's own cell.
        EXPECT_EQ(HexGrid::Distance(proposals[i].targetCell, proposals[i].target->MainCell()), 1);
        if (i > 0) {
            // Best odds come first; equal odds may stand in either order.
            EXPECT_LE(proposals[i].oddsAgainst, proposals[i - 1].oddsAgainst);
        }
    }
}

TEST_F(SquadronActionTest,
       BattleshipAttacksWaitForTimeBeforeThePlayersFirstSquadronUnlessDefenceIsAbandoned) {
    AddUnit(Team::enemy, {12, 5}, "fighter-mk1");
    SquadronActionSettings settings;
    settings.delayNoSqAttackToAbandonDefTactics = 30.0f;
    auto& action = Copy<Actions::SquadronAttackBattleshipCombatAction>(
        std::make_shared<Actions::SquadronAttackBattleshipCombatAction>(
            Actions::CombatActionSettings{}, settings, Actions::BattleshipAttackSettings{0, 10.0f}));
    struct Case {
        float timeBeforeSquadron;
        float clock;
        ApplicabilityResult expected;
    };
    // The time bound is inclusive: 9.9 is refused and 10.0 accepted. The last case has no time to
    // spare but passes the 30 s delay, which lifts the wait. It must stay last, because the clock
    // it advances is not set back.
    for (const Case& test : {Case{0.0f, 0.0f, ApplicabilityResult::NoSuitableTarget},
                             Case{9.9f, 0.0f, ApplicabilityResult::NoSuitableTarget},
                             Case{10.0f, 0.0f, ApplicabilityResult::Applicable},
                             Case{0.0f, 31.0f, ApplicabilityResult::Applicable}}) {
        SCOPED_TRACE(test.timeBeforeSquadron + test.clock);
        player->timeBeforeSquadron = test.timeBeforeSquadron;
        if (test.clock > 0.0f) Engine::Time::BeginFrame(test.clock, test.clock);
        EXPECT_EQ(action.ComputeApplicability(enemy.get()), test.expected);
    }
    ASSERT_FALSE(action.SquadronActions().empty());
    // The proposals left by the last case send the squadron to a cell next to the battleship part.
    EXPECT_EQ(
        HexGrid::Distance(action.SquadronActions().front().targetCell, player->parts.front()->MainCell()), 1);
}

TEST_F(SquadronActionTest, ARangedSquadronWaitsOnlyForAPreyStoppingNextToItWithinReach) {
    auto hunter = AddUnit(Team::enemy, {10, 5}, "cruiser-mk1");
    ASSERT_TRUE(hunter->HasRangedWeapon());
    auto prey = AddSeen({7, 5}, "fighter-mk1");
    struct Case {
        int range;
        Coords preyDestination;
        bool waits;
    };
    // The hunter stands at (10,5). A prey stopping at (9,5) is next to it and is awaited with
    // range 2 but not with range 1. One stopping at (8,5) stays two cells away and is not awaited,
    // even with range 3.
    for (const Case& test : {Case{1, {9, 5}, false}, Case{2, {9, 5}, true}, Case{3, {8, 5}, false}}) {
        SCOPED_TRACE(test.range * 100 + test.preyDestination.x);
        hunter->RangedWeapon()->SetRange(test.range);
        prey->SetDestinations({grid->GetCellAt(8, 5), grid->GetCellAt(test.preyDestination)}, false);
        auto& action = Copy<Actions::SquadronSmartRanged>(std::make_shared<Actions::SquadronSmartRanged>());
        action.ComputeSquadronsActionsFromContext(enemy.get(), false);
        ASSERT_EQ(action.SquadronActions().size(), test.waits ? 1u : 0u);
        // A refused case has no proposal, so the checks on the first one below must not run.
        if (!test.waits) continue;
        EXPECT_EQ(action.SquadronActions().front().targetCell, hunter->MainCell())
            << "the hunter holds its cell";
        EXPECT_TRUE(action.SquadronActions().front().endActionCheckCb);
        EXPECT_FALSE(action.InterceptionEnded(*hunter)) << "the prey still comes";
        // The shortened path ends two cells from the hunter, so there is nothing left to wait for.
        prey->SetDestinations({grid->GetCellAt(8, 5)}, false);
        EXPECT_TRUE(action.InterceptionEnded(*hunter)) << "the prey stops short";
    }
}

}  // namespace
}  // namespace Velmora::Fight::AI::TestSupport

namespace Velmora::Fight::AI::TestSupport {
namespace {

TEST_F(SquadronActionTest, ARangedOnlySquadronLeavesAMeleeOnlyAfterMoreThanEightSeconds) {
    auto hunter = AddUnit(Team::enemy, {10, 5}, "cruiser-mk1");
    ASSERT_TRUE(hunter->HasRangedWeapon());
    // A reload factor of 0 leaves the cruiser without a usable skirmish weapon, as the assertion
    // below confirms, making it a ranged-only squadron.
    if (Weapon* melee = hunter->SkirmishWeapon())
        melee->AttributeSet().SetBaseValue(WeaponAttributes::ReloadSpeedFactor, 0.0f);
    ASSERT_FALSE(hunter->HasSkirmishWeapon());
    auto attacker = AddSeen({9, 5}, "fighter-mk1");
    auto helper = AddUnit(Team::enemy, {8, 5}, "fighter-mk1");
    auto& action = Copy<Actions::SquadronAttackSquadronCombatAction>(
        std::make_shared<Actions::SquadronAttackSquadronCombatAction>());
    struct Case {
        float engagedFor;
        bool attackerTiedUp;
        bool mayLeave;
    };
    // Exactly 8.0 s is not enough, 8.1 s is. In the last case 0.5 s suffices, because the helper
    // has engaged the attacker.
    for (const Case& test : {Case{7.9f, false, false}, Case{8.0f, false, false}, Case{8.1f, false, true},
                             Case{0.5f, true, true}}) {
        SCOPED_TRACE(test.engagedFor);
        // Both engagements are cleared first so that each case starts a new one; the clock itself
        // runs on from case to case.
        attacker->SetEngagedTargetHco(nullptr);
        helper->SetEngagedTargetHco(nullptr);
        attacker->SetEngagedTargetHco(hunter.get());
        if (test.attackerTiedUp) helper->SetEngagedTargetHco(attacker.get());
        // The clock moves only after the engagement is set, so this step is exactly how long the
        // hunter has been engaged.
        Engine::Time::BeginFrame(test.engagedFor, test.engagedFor);
        EXPECT_EQ(action.IsRangedFleeConstraintOk(*hunter), test.mayLeave);
    }
}

}  // namespace
}  // namespace Velmora::Fight::AI::TestSupport
