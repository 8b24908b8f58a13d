/*
 * Exercises single combat actions of the enemy admiral (wall, dodge, corner retreat, fixed path,
 * area fire and backup) on small hand-placed fights, checking their verdicts, proposed cells and
 * the paths squadrons end up with. Tests obtain the action under test through `Copy`, which starts
 * an admiral owning just that action, then query it directly instead of letting the admiral
 * choose. Order matters: `ComputeApplicability` can leave behind a result that `Apply` relies on,
 * so several tests call `Apply` without it, or too late after it, to check the refusal. Units or
 * engagements added after `Copy` are followed by `Refresh` where the action has to take them into
 * account.
 */
#include "4_game/fight/admirals/AdmiralsTestSupport.h"

#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/admirals/ai/actions/SendBackupCombatAction.h"
#include "4_game/fight/admirals/ai/actions/SetDefenseWallCombatAction.h"
#include "4_game/fight/admirals/ai/actions/SquadronMoveAlongStaticPathCombatAction.h"
#include "4_game/fight/admirals/ai/actions/SquadronMoveToAvoidBattleshipProjectile.h"
#include "4_game/fight/admirals/ai/actions/SquadronMoveToCorner.h"
#include "4_game/fight/admirals/ai/actions/WeaponFireAtSquadronCombatAction.h"
#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"

#include "1_foundation/definitions/AuxiliarySystemType.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmora::Fight::AI::TestSupport {
namespace {

using Actions::AbstractCombatAction;

// Shared fixture for the action tests. The cells used in the tests are chosen for their distances
// and neighbours, so moving a unit can change which rule a test exercises.
class MovementActionTest : public AdmiralsTest {
protected:
    void SetUp() override {
        AdmiralsTest::SetUp();
        AddConfig("ai-test", 1.0f, 0.0f, 1.0f);
    }
    // The admiral's copy of the asset, bound to a situation, with both fleets seen.
    template <class A>
    A& Copy(std::shared_ptr<const AbstractCombatAction> _asset) {
        // One behaviour holding one action, so the two `front()` calls below can reach nothing but
        // the copy of the asset handed in.
        Situations::AICombatBehaviour::Settings settings;
        settings.name = "moves";
        AIController& admiral = StartAdmiral("ai-test", {Behaviour(settings, {std::move(_asset)})});
        // Covers units placed before `Copy`; a test that adds some afterwards calls `Refresh`
        // again.
        Refresh();
        // The cast is unchecked: `A` must be the concrete type of the asset passed in, or using
        // the returned reference is undefined behaviour.
        return static_cast<A&>(*admiral.CombatSituations().front()->Actions().front());
    }
    void Refresh() {
        controller->GetFleet().UpdateFleet(true);
        controller->GetOppositeFleet().UpdateFleet(false);
    }
    std::shared_ptr<HcoSquadron> AddSeen(Coords _cell, std::string_view _id = "fighter-mk1") {
        auto unit = AddUnit(Team::player, _cell, _id);
        // Ages the unit enough for the admiral to notice it. The fire test gives another unit only
        // 2.0 and expects it to be ignored, so do not lower this value towards that.
        unit->Update(3.5f);
        return unit;
    }
    std::vector<Coords> Destinations(const Actions::AbstractSquadronAction& _action) const {
        std::vector<Coords> cells;
        for (const auto& proposal : _action.SquadronActions()) cells.push_back(proposal.targetCell->Coords());
        return cells;
    }
};

TEST_F(MovementActionTest, TheWallWidensWithFreeMeleeSquadronsAndSkipsCellsTheGridLacks) {
    const auto first = AddUnit(Team::enemy, {14, 5}, "fighter-mk1");
    AddUnit(Team::enemy, {14, 6}, "fighter-mk1");
    AddUnit(Team::enemy, {14, 7}, "fighter-mk1");
    const auto ranged = AddUnit(Team::enemy, {15, 8}, "cruiser-mk1");
    // These two assertions guard the premise of the test: the wall treats ranged and melee
    // squadrons differently, so a change in the unit data should stop here and not in the cell
    // checks below.
    ASSERT_TRUE(ranged->HasRangedWeapon());
    ASSERT_FALSE(first->HasRangedWeapon());
    auto& wall =
        Copy<Actions::SetDefenseWallCombatAction>(std::make_shared<Actions::SetDefenseWallCombatAction>());
    // Four squadrons are on the enemy side, but the cruiser is ranged and does not widen the wall,
    // which leaves 3.
    EXPECT_EQ(wall.WallIndex(), 3);

    std::vector<Actions::SquadronAction> proposals;
    wall.AddSquadronActionsFromSquadron(first, proposals);
    std::vector<Coords> cells;
    for (const auto& proposal : proposals) cells.push_back(proposal.targetCell->Coords());
    // Vector comparison also fixes the order of the proposals, not just the set of cells.
    EXPECT_EQ(cells, (std::vector<Coords>{{8, 1}, {9, 2}, {10, 2}}));
    proposals.clear();
    wall.AddSquadronActionsFromSquadron(ranged, proposals);
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_EQ(proposals.front().targetCell->Coords(), Coords(9, 1)) << "the first free hiding spot";

    // A battlefield without some of the fixed cells: they are skipped, never dereferenced.
    grid->RemoveCellAt(Coords(9, 2));
    // One cell is taken from each list: (9, 2) belonged to the wall and (9, 1) was the hiding spot
    // given to the cruiser.
    grid->RemoveCellAt(Coords(9, 1));
    proposals.clear();
    wall.AddSquadronActionsFromSquadron(first, proposals);
    cells.clear();
    for (const auto& proposal : proposals) cells.push_back(proposal.targetCell->Coords());
    // The lost wall cell is dropped without a substitute, so three proposals become two.
    EXPECT_EQ(cells, (std::vector<Coords>{{8, 1}, {10, 2}}));
    proposals.clear();
    wall.AddSquadronActionsFromSquadron(ranged, proposals);
    ASSERT_EQ(proposals.size(), 1u);
    // Ranged squadrons still get one spot: with (9, 1) gone, the choice moves on to (10, 1).
    EXPECT_EQ(proposals.front().targetCell->Coords(), Coords(10, 1));
}

// A parasite that took over a unit rides in it, off the grid: the admiral gives it no squadron
// order (there is no cell to leave from) and goes on ordering the others.
TEST_F(MovementActionTest, AParasiteRidingItsHostTakesNoSquadronOrder) {
    const auto parasite = AddUnit(Team::enemy, {14, 5}, "fighter-mk1");
    const auto free = AddUnit(Team::enemy, {14, 7}, "fighter-mk1");
    const auto host = AddSeen({13, 5});
    // Leaves the parasite in the fleet but without a cell, the state in which reading its position
    // would have nothing to read.
    parasite->SetMainCell(nullptr);
    parasite->SetParasitedHco(host.get());
    auto& wall =
        Copy<Actions::SetDefenseWallCombatAction>(std::make_shared<Actions::SetDefenseWallCombatAction>());
    EXPECT_EQ(wall.ComputeApplicability(parasite.get()), ApplicabilityResult::NoSuitableSquadron);
    // Asked for the battleship, the action looks for squadrons to order across the fleet, so the
    // free fighter is enough to make it applicable although the parasite is refused.
    ASSERT_EQ(wall.ComputeApplicability(controller->GetFleet().BattleshipMember()),
              ApplicabilityResult::Applicable);
    for (const auto& proposal : wall.SquadronActions()) EXPECT_EQ(proposal.squadron, free);
    // Undoes the link to the host before the units are torn down.
    parasite->SetParasitedHco(nullptr);
}

TEST_F(MovementActionTest, AvoidanceAppliesOnlyToTheSquadronItFoundASafePathForInThisStep) {
    const auto squadron = AddUnit(Team::enemy, {12, 5});
    const auto other = AddUnit(Team::enemy, {12, 8});
    auto& dodge = Copy<Actions::SquadronMoveToAvoidBattleshipProjectile>(
        std::make_shared<Actions::SquadronMoveToAvoidBattleshipProjectile>());
    EXPECT_EQ(dodge.ComputeApplicability(squadron.get()), ApplicabilityResult::ConditionNotMet)
        << "no shot, no threat";
    EXPECT_FALSE(dodge.Apply(squadron.get())) << "nothing found is no success";

    // A shot of the player's battleship at the squadron's cell, and one aimed off the grid.
    WeaponData data;
    data.projectileData.damages = 10.0f;
    data.projectileData.speed = 1.0f;
    // A single-cell area, so the shot threatens the cell it is aimed at and not its neighbours.
    data.projectileData.gabarit = HexGabarit(std::vector<HexGabaritItem>{HexGabaritItem(0, 0)});
    auto weapon = std::make_shared<Weapon>(data, player.get());
    // Fires from the player's first battleship part and registers the shot with the battlefield;
    // the verdicts below change only through shots added this way.
    const auto shoot = [&](std::shared_ptr<IWithPosition> _target) {
        auto shot = std::make_shared<Projectile>(player->parts.front(), std::move(_target),
                                                 data.projectileData, 1.0f, weapon);
        battlefield->AddUpdatable(shot);
        return shot;
    };
    struct Far : IWithPosition {
        Engine::Vector3 Position() const override { return Engine::Vector3(-50.0f, -50.0f, 0.0f); }
    };
    const auto offGrid = shoot(std::make_shared<Far>());
    EXPECT_EQ(dodge.ComputeApplicability(squadron.get()), ApplicabilityResult::ConditionNotMet)
        << "a shot aimed off the grid threatens nobody";
    // The off-grid shot is still registered, so the change of verdict comes from this second shot
    // alone.
    const auto atSquadron = shoot(squadron->MainCell()->shared_from_this());
    ASSERT_EQ(dodge.ComputeApplicability(squadron.get()), ApplicabilityResult::Applicable);
    ASSERT_FALSE(dodge.PathToSafeCell().empty());
    EXPECT_NE(dodge.PathToSafeCell().back(), squadron->MainCell());
    EXPECT_FALSE(dodge.Apply(other.get())) << "another squadron never follows this one's path";
    // Another decision moves the admiral on to a later step, which invalidates the stored path
    // even for the squadron it was found for. The applicability test has to run again before
    // `Apply` can succeed.
    controller->ChooseActionAndAct();  // a later step
    EXPECT_FALSE(dodge.Apply(squadron.get())) << "a path found in an earlier step is stale";
    ASSERT_EQ(dodge.ComputeApplicability(squadron.get()), ApplicabilityResult::Applicable);
    EXPECT_TRUE(dodge.Apply(squadron.get()));
    EXPECT_EQ(squadron->DestinationCell(), dodge.PathToSafeCell().back());
}

TEST_F(MovementActionTest, ACornerRetreatWithoutAFreeZoneOrdersNothing) {
    const auto squadron = AddUnit(Team::enemy, {15, 4});
    auto& corner = Copy<Actions::SquadronMoveToCorner>(std::make_shared<Actions::SquadronMoveToCorner>());
    // The retreat applies only from the squadron's home area, so (15, 4) must lie in it; (4, 8) at
    // the end of the test does not.
    ASSERT_TRUE(squadron->MainCell()->IsHomeOf(Team::enemy));
    ASSERT_EQ(corner.ComputeApplicability(squadron.get()), ApplicabilityResult::Applicable);
    EXPECT_EQ(corner.ComputeApplicability(player.get()), ApplicabilityResult::ConditionNotMet)
        << "squadrons only";

    // Both corner zones hold a unit: the retreat draws which corner first, then finds nothing.
    AddUnit(Team::player, grid->TopLeft()->Coords());
    AddUnit(Team::player, grid->BottomRight()->Coords());
    Refresh();
    EXPECT_EQ(corner.ComputeApplicability(squadron.get()), ApplicabilityResult::ConditionNotMet);
    // A copy of the generator, taken after the applicability test so that only the draws of
    // `Apply` are measured. `Apply` uses draw 1, `reference` discards its own draw 1, and both
    // then return draw 2. If the failing retreat drew zero or two times, the sequences would be
    // out of step.
    Tools::SeededRandomizer reference = battlefield->RandomizerForAi();
    EXPECT_FALSE(corner.Apply(squadron.get()));
    reference.Value();
    EXPECT_EQ(reference.Value(), battlefield->RandomizerForAi().Value()) << "one draw for the corner order";
    EXPECT_FALSE(squadron->HasAPathToFollow());

    const auto away = AddUnit(Team::enemy, {4, 8});
    EXPECT_EQ(corner.ComputeApplicability(away.get()), ApplicabilityResult::ConditionNotMet)
        << "outside its home quarter";
}

TEST_F(MovementActionTest, FixedWaypointsOffTheGridAreSkipped) {
    const auto squadron = AddUnit(Team::enemy, {15, 6});
    struct Case {
        std::vector<Coords> waypoints;
        ApplicabilityResult verdict;
        std::optional<Coords> destination;
    };
    // The destination is the last waypoint that exists on the grid, wherever the missing ones
    // stand in the list. In the first case (30, 3) is skipped and (10, 4) is reached; in the
    // second the final (-1, 3) is dropped and the path ends at (12, 6); in the third nothing
    // remains, so there is no order.
    const Case cases[] = {
        {{{12, 6}, {30, 3}, {10, 4}}, ApplicabilityResult::Applicable, Coords(10, 4)},
        {{{12, 6}, {-1, 3}}, ApplicabilityResult::Applicable, Coords(12, 6)},
        {{{25, 6}, {-3, -3}}, ApplicabilityResult::NoSuitableSquadron, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.waypoints.size());
        // The squadron is shared by the cases, so the path of the previous one is cleared first.
        squadron->SetDestinations({}, false);
        auto& path = Copy<Actions::SquadronMoveAlongStaticPathCombatAction>(
            std::make_shared<Actions::SquadronMoveAlongStaticPathCombatAction>(
                Actions::CombatActionSettings{}, test.waypoints));
        EXPECT_EQ(path.ComputeApplicability(enemy.get()), test.verdict);
        EXPECT_EQ(path.Apply(enemy.get()), test.destination.has_value());
        if (test.destination) {
            ASSERT_NE(squadron->DestinationCell(), nullptr);
            EXPECT_EQ(squadron->DestinationCell()->Coords(), *test.destination);
        }
    }
}

TEST_F(MovementActionTest, FireAtSquadronsNeverPlacesItsAreaOverAnAllyAndIgnoresTheUnnoticed) {
    const auto weapon = AddWeapon(*enemy);
    // A two-cell area: placed on a cell, it also covers the cell to its right.
    weapon->GetWeapon().Data().gabarit =
        HexGabarit(std::vector<HexGabaritItem>{HexGabaritItem(0, 0), HexGabaritItem(1, 0)});
    // Two placements of the area cover the target at (5, 5): on (5, 5) it would also hit the ally
    // at (6, 5), while on (4, 5) it covers (4, 5) and (5, 5) only. The latter is the placement the
    // checks below accept.
    const auto target = AddSeen({5, 5});
    const auto ally = AddUnit(Team::enemy, {6, 5});
    ally->Update(3.5f);
    const auto fresh = AddUnit(Team::player, {12, 8});
    // Too young to be noticed, unlike the units updated by 3.5.
    fresh->Update(2.0f);
    auto& fire = Copy<Actions::WeaponFireAtSquadronCombatAction>(
        std::make_shared<Actions::WeaponFireAtSquadronCombatAction>());
    // Repeated so that a choice varying from call to call cannot pass on one lucky answer.
    for (int i = 0; i < 20; ++i) {
        const Actions::WeaponTargetInfo best = fire.BestGabaritPositionForTargetWithoutFriendlyFire(weapon);
        ASSERT_NE(best.target, nullptr);
        std::vector<HexCell*> area;
        grid->FillWithCellsUnderGabarit(weapon->GetWeapon().Gabarit(), best.target->Coords(), area);
        EXPECT_EQ(std::count(area.begin(), area.end(), ally->MainCell()), 0);
        EXPECT_EQ(std::count(area.begin(), area.end(), target->MainCell()), 1)
            << "the unnoticed enemy counts nothing";
        EXPECT_EQ(best.unitsUnderArea, 1);
        EXPECT_FLOAT_EQ(best.totalDamages, weapon->GetWeapon().Data().damages);
    }
    // Asking for the best placement directly, as above, does not store it for `Apply`. The
    // expected log entry must be announced before the call that produces it.
    log.Expect("Best target should have been precomputed in the isApplicable step", 1);
    EXPECT_FALSE(fire.Apply(enemy.get())) << "no placement was computed by an applicability test";
}

}  // namespace
}  // namespace Velmora::Fight::AI::TestSupport

namespace Velmora::Fight::AI::TestSupport {
namespace {

TEST_F(MovementActionTest, BackupSendsTheCheapestFreeSquadronAndNeverOneAlreadyInReach) {
    auto& backup = Copy<Actions::SendBackupCombatAction>(std::make_shared<Actions::SendBackupCombatAction>());
    EXPECT_EQ(backup.ComputeApplicability(enemy.get()), ApplicabilityResult::ConditionNotMet)
        << "nobody attacks";
    // A player fighter engages the admiral's battleship part at (16, 1) from (15, 1).
    const auto attacker = AddSeen({15, 1});
    // The engagement is what creates the need for backup: before it, the verdict was that the
    // condition is not met.
    attacker->SetEngagedTargetHco(enemy->parts.front().get());
    const auto near = AddUnit(Team::enemy, {12, 3});
    const auto far = AddUnit(Team::enemy, {6, 6});
    // On the cell beside the attacker at (15, 1), so it would have the shortest way of all; being
    // in reach already rules it out.
    const auto adjacent = AddUnit(Team::enemy, {14, 1});
    Refresh();
    ASSERT_EQ(backup.ComputeApplicability(enemy.get()), ApplicabilityResult::Applicable);
    ASSERT_TRUE(backup.Apply(enemy.get()));
    EXPECT_TRUE(near->HasAPathToFollow()) << "the cheapest path wins";
    EXPECT_FALSE(far->HasAPathToFollow());
    EXPECT_FALSE(adjacent->HasAPathToFollow()) << "already next to the attacker";
    ASSERT_NE(near->DestinationCell(), nullptr);
    // The path stops on a neighbouring cell, since the attacker occupies its own.
    EXPECT_EQ(HexGrid::Distance(near->DestinationCell(), attacker->MainCell()), 1);
}

// Battleground units stand where the ground puts them: a tower or the capturable heal of the
// admiral's side is never sent as backup, which would leave it "moving" for the rest of the fight.
TEST_F(MovementActionTest, BackupNeverSendsAUnitThatCannotMove) {
    auto& backup = Copy<Actions::SendBackupCombatAction>(std::make_shared<Actions::SendBackupCombatAction>());
    const auto attacker = AddSeen({15, 1});
    attacker->SetEngagedTargetHco(enemy->parts.front().get());
    const std::pair<std::string_view, Coords> unmovable[] = {{"battleground-anti-squadron-tower", {6, 6}},
                                                             {"battleground-capturable-heal", {8, 8}}};
    for (const auto& [id, cell] : unmovable) {
        SCOPED_TRACE(id);
        const auto unit = AddUnit(Team::enemy, cell, id);
        // Zero speed is the premise of the case; a unit that could move would be a valid choice
        // for backup.
        ASSERT_EQ(unit->BaseSpeed(), 0.0f);
        Refresh();
        // An attacker is present, so the condition itself holds and the refusal is for want of a
        // squadron, unlike the verdict when nobody attacks. Units stay on the grid between passes,
        // so the second pass checks both together.
        EXPECT_EQ(backup.ComputeApplicability(enemy.get()), ApplicabilityResult::NoSuitableSquadron);
        EXPECT_FALSE(backup.Apply(enemy.get()));
        EXPECT_FALSE(unit->HasAPathToFollow());
    }
    // A squadron that can move is still sent.
    const auto fighter = AddUnit(Team::enemy, {12, 3});
    Refresh();
    ASSERT_EQ(backup.ComputeApplicability(enemy.get()), ApplicabilityResult::Applicable);
    EXPECT_TRUE(backup.Apply(enemy.get()));
    EXPECT_TRUE(fighter->HasAPathToFollow());
}

}  // namespace
}  // namespace Velmora::Fight::AI::TestSupport
