/*
 * Checks what a single grid cell knows about the units in it: who occupies it, whether there is
 * room, whom it blocks, which side it belongs to, how risky it is and who takes damage aimed at
 * it. Fake units expose their team, visibility, speed and abilities as plain settings, and record
 * the hits and cells they receive. Most checks need just the grid, but damage also needs a
 * FakeBattlefield built on that grid, and the time buffer for departed units follows the global
 * engine clock.
 */
#include "2_rules/fight/model/HexCell.h"

#include "FakeUnit.h"

#include "1_foundation/engine/Time.h"
#include "2_rules/playerstatus/ProxyITeamed.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using Testing::FakeBattlefield;
using Testing::FakeDamageSource;
using Testing::FakeUnit;

std::shared_ptr<FakeUnit> Unit(Team _team) {
    return std::make_shared<FakeUnit>(_team);
}

class HexCellTest : public ::testing::Test {
protected:
    // The clock is global state, so it is reset on both sides of a test to keep one test's frames
    // from leaking into the next.
    void SetUp() override { Engine::Time::Reset(); }
    void TearDown() override { Engine::Time::Reset(); }

    HexGrid grid{14, 10, 1.0f};
    // Declared after the grid because members are initialised in that order and this reference
    // points into it. Cell (4, 4) lies inside the 14 by 10 grid, so the lookup is not null.
    HexCell& cell = *grid.GetCellAt(4, 4);
};

TEST_F(HexCellTest, OccupantsComeAndGoWithTheirEventsAndTheirCellLists) {
    int added = 0;
    int removed = 0;
    int teamChanges = 0;
    const Engine::Subscription a =
        cell.OnHcoAdded.Subscribe([&](HexCell&, const HexCell::Occupant&) { ++added; });
    const Engine::Subscription r =
        cell.OnHcoRemoved.Subscribe([&](HexCell&, const HexCell::Occupant&) { ++removed; });
    const Engine::Subscription t =
        cell.OnHcoTeamChanged.Subscribe([&](const HexCell::Occupant&) { ++teamChanges; });
    const auto first = Unit(Team::enemy);
    const auto second = Unit(Team::enemy);

    // Of four calls two count: the repeated unit and the null pointer are ignored and raise no
    // event. The flag on the last call puts that unit at the front of the list, ahead of the one
    // added earlier.
    cell.AddOccupant(first).AddOccupant(first).AddOccupant(nullptr).AddOccupant(second, true);
    EXPECT_EQ(added, 2);
    ASSERT_EQ(cell.Occupants().size(), 2u);
    EXPECT_EQ(cell.Occupants()[0], second);
    EXPECT_EQ(first->occupiedCells, std::vector<HexCell*>{&cell});

    first->ChangeTeam(Team::player);
    EXPECT_EQ(teamChanges, 1);

    // The second removal finds nothing and must stay silent, so the counter ends at 1.
    cell.RemoveOccupant(first).RemoveOccupant(first);
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(first->occupiedCells.empty());
    // Leaving the cell has to end its interest in the unit's team, otherwise this change would be
    // counted as a second one.
    first->ChangeTeam(Team::enemy);  // no longer relayed
    EXPECT_EQ(teamChanges, 1);
    EXPECT_TRUE(cell.HasOccupant(second.get()));
    EXPECT_FALSE(cell.HasOccupant(first.get()));
}

TEST_F(HexCellTest, RoomIsTakenByVisibleOthersAndSettledAlliesOnly) {
    const auto ally = Unit(Team::player);
    const auto mover = Unit(Team::player);
    mover->followingPath = true;
    const auto stealthed = Unit(Team::enemy);
    stealthed->visible = false;

    cell.AddOccupant(mover).AddOccupant(stealthed);
    EXPECT_TRUE(cell.HasSpaceFor(ally.get()));     // an ally on its way and a hidden enemy leave room
    EXPECT_FALSE(cell.IsBlockingFor(ally.get()));  // and a hidden enemy does not block
    EXPECT_FALSE(cell.HasSpace());                 // without an asking unit the mover counts as a stranger

    const auto settled = Unit(Team::player);
    // An ally that is not following a path takes the room, for a newcomer and for the moving unit
    // already in the cell alike.
    cell.AddOccupant(settled);
    EXPECT_FALSE(cell.HasSpaceFor(ally.get()));
    EXPECT_FALSE(cell.HasSpaceFor(mover.get()));
    // The unit itself holding the room still has room.
    HexCell& own = *grid.GetCellAt(1, 1);
    // The same unit now sits in two cells, which lets its own presence be tested apart from the
    // crowded first cell.
    own.AddOccupant(settled);
    EXPECT_TRUE(own.HasSpaceFor(settled.get()));
}

TEST_F(HexCellTest, BlockingByOccupantSideKindAndRam) {
    const auto part = Unit(Team::player);
    part->kind = HexCellObjectKind::BattleshipPart;
    part->baseSpeed = 0.0f;
    const auto allyOnPart = Unit(Team::player);
    const auto undeploying = Unit(Team::player);
    undeploying->undeploying = true;
    cell.AddOccupant(part);
    // A battleship part blocks even its own side. The exceptions are a unit that is undeploying
    // and the part itself.
    EXPECT_TRUE(cell.IsBlockingFor(allyOnPart.get()));
    EXPECT_FALSE(cell.IsBlockingFor(undeploying.get()));
    EXPECT_FALSE(cell.IsBlockingFor(part.get()));  // never blocked by itself
    // Asking by team has no particular unit to exempt, so the part blocks both sides.
    EXPECT_TRUE(cell.IsBlockingFor(Team::player));
    EXPECT_TRUE(cell.IsBlockingFor(Team::enemy));
    EXPECT_TRUE(cell.IsBlocking());

    // One obstacle per row. A rammer gets through a mobile enemy and through both asteroid kinds
    // despite their zero speed, so immobility alone does not stop it; an immobile squadron does. A
    // plain unit is blocked in every row.
    struct Case {
        const char* what;
        HexCellObjectKind kind;
        float baseSpeed;
        bool blocksRammer;
    };
    for (const Case& c : {Case{"mobile enemy", HexCellObjectKind::Squadron, 1.0f, false},
                          Case{"big asteroid", HexCellObjectKind::AsteroidBig, 0.0f, false},
                          Case{"asteroid field", HexCellObjectKind::AsteroidField, 0.0f, false},
                          Case{"immobile turret", HexCellObjectKind::Squadron, 0.0f, true}}) {
        HexCell& other = *grid.GetCellAt(8, 2);
        const auto obstacle = Unit(Team::enemy);
        obstacle->kind = c.kind;
        obstacle->baseSpeed = c.baseSpeed;
        other.AddOccupant(obstacle);
        const auto rammer = Unit(Team::player);
        rammer->abilities.insert(HcoAbilityName::Ram);
        const auto plain = Unit(Team::player);
        EXPECT_EQ(other.IsBlockingFor(rammer.get()), c.blocksRammer) << c.what;
        EXPECT_TRUE(other.IsBlockingFor(plain.get())) << c.what;
        // Unlike the ram rule, this query follows base speed alone: the three obstacles with speed
        // 0 count as immobile, the mobile enemy does not.
        EXPECT_EQ(other.IsImmobileBlockingFor(plain.get()), c.baseSpeed == 0.0f) << c.what;
        // The next row reuses the same cell, so the obstacle must go or it would influence the
        // following results.
        other.RemoveOccupant(obstacle);
    }
}

TEST_F(HexCellTest, HomesOfTheTwoSidesShareTheMiddleColumnAndRow) {
    // Column 7 and row 5 are the middle of the 14 by 10 grid and count for both sides. Cell (8, 6)
    // is one step past the middle in both directions and belongs to neither: its row is too low
    // for the enemy side and its column too far right for the player side.
    EXPECT_TRUE(grid.GetCellAt(7, 5)->IsHomeOf(Team::enemy));
    EXPECT_TRUE(grid.GetCellAt(7, 5)->IsHomeOf(Team::player));
    EXPECT_FALSE(grid.GetCellAt(8, 6)->IsHomeOf(Team::enemy));
    EXPECT_FALSE(grid.GetCellAt(8, 6)->IsHomeOf(Team::player));
    EXPECT_TRUE(grid.GetCellAt(13, 0)->IsHomeOf(Team::enemy));
    EXPECT_TRUE(grid.GetCellAt(0, 9)->IsHomeOf(Team::all));
}

TEST_F(HexCellTest, OccupantQueriesScanInOrder) {
    const auto first = Unit(Team::enemy);
    const auto hidden = Unit(Team::enemy);
    hidden->visible = false;
    const auto last = Unit(Team::enemy);
    const auto ally = Unit(Team::player);
    const auto absent = Unit(Team::enemy);
    // The order matters here, since the queries scan the list from the front: ally, first, hidden,
    // last.
    cell.AddOccupant(ally).AddOccupant(first).AddOccupant(hidden).AddOccupant(last);

    EXPECT_EQ(cell.GetFirstVisibleEnemyOccupants(Team::player), first);
    EXPECT_EQ(cell.GetFirstVisibleEnemyOccupants(Team::player, false, last.get()), last);
    // A preferred unit that is not there gives the final qualifying occupant, not the first.
    EXPECT_EQ(cell.GetFirstVisibleEnemyOccupants(Team::player, false, absent.get()), last);
    // A hidden unit does not qualify even when preferred, so the result is the same as for an
    // absent one.
    EXPECT_EQ(cell.GetFirstVisibleEnemyOccupants(Team::player, false, hidden.get()), last);
    last->attackable = false;
    // With the attackable filter on, the last unit drops out and the first is the one candidate
    // left, so it is also the final one.
    EXPECT_EQ(cell.GetFirstVisibleEnemyOccupants(Team::player, true, absent.get()), first);
    EXPECT_EQ(cell.GetFirstAllyOccupants(Team::player), ally);
    EXPECT_FALSE(cell.IsSafeTargetFor(Team::player));
    // The cell holds visible units of both sides, so it is refused to both, while the empty corner
    // cell is accepted.
    EXPECT_FALSE(cell.IsSafeTargetFor(Team::enemy));
    EXPECT_TRUE(grid.GetCellAt(0, 0)->IsSafeTargetFor(Team::player));
}

TEST_F(HexCellTest, RisksCountOnlyForTheSidesTheyThreaten) {
    const auto enemy = std::make_shared<PlayerStatus::ProxyITeamed>(Team::enemy);
    const auto field = std::make_shared<PlayerStatus::ProxyITeamed>(Team::ensuredEnemyToAll);
    const auto quiet = std::make_shared<PlayerStatus::ProxyITeamed>(Team::player);
    int changes = 0;
    const Engine::Subscription s = cell.OnRiskChanged.Subscribe([&changes](HexCell&) { ++changes; });

    cell.AddRisk(enemy, CellRiskType::Ranged, 2.0f);
    cell.AddRisk(enemy, CellRiskType::Skirmish, 1.0f);
    cell.AddRisk(field, CellRiskType::AsteroidField, 0.5f);
    // Both enemy risks and the asteroid field add up: 2 + 1 + 0.5 = 3.5. The enemy side is not
    // threatened by its own units and sees 0.5.
    EXPECT_FLOAT_EQ(cell.GetRiskFor(Team::player), 3.5f);
    EXPECT_FLOAT_EQ(cell.GetRiskFor(Team::player, CellRiskType::Ranged), 2.0f);
    EXPECT_FLOAT_EQ(cell.GetRiskFor(Team::enemy), 0.5f);  // asteroid fields threaten every side
    EXPECT_FLOAT_EQ(cell.Risks().GetRiskOf(enemy.get()), 3.0f);

    // Drops the 2 of the ranged kind, leaving 1 + 0.5. Going through the risk collection still
    // raises the cell's change event.
    cell.Risks().RemoveAllRisksFrom(enemy.get(), CellRiskType::Ranged);
    EXPECT_FLOAT_EQ(cell.GetRiskFor(Team::player), 1.5f);
    cell.RemoveRisksFrom(quiet.get());  // nothing to remove, still a change
    // Three additions, one removal through the collection and one removal that found nothing make
    // 5.
    EXPECT_EQ(changes, 5);
    cell.RemoveRisksFrom(enemy.get());
    EXPECT_FLOAT_EQ(cell.GetRiskFor(Team::player), 0.5f);
}

TEST_F(HexCellTest, LeavingEnemiesStayWithinReachForTheBufferTime) {
    FakeBattlefield battlefield(grid, 0.2f);
    const auto enemy = Unit(Team::enemy);
    const auto player = Unit(Team::player);
    cell.AddOccupant(enemy).AddOccupant(player);
    // Both units leave at time 0, which starts the 0.2 second buffer.
    cell.RemoveOccupant(enemy).RemoveOccupant(player);

    // At 0.1 seconds the buffer still holds. The departed enemy can be listed and hit, but the
    // departed player unit is left out of both.
    Engine::Time::BeginFrame(0.1f, 0.1);
    std::vector<HexCell::Occupant> around;
    cell.AddPreviousOccupants(around);
    EXPECT_EQ(around, std::vector<HexCell::Occupant>{enemy});
    const FakeDamageSource shot;
    EXPECT_TRUE(cell.TryReceiveDamage(5.0f, &shot));
    EXPECT_EQ(enemy->hits, std::vector<float>{5.0f});
    EXPECT_TRUE(player->hits.empty());

    // Frame times add up to 0.25 seconds, beyond the 0.2 second buffer, so the shot finds nobody
    // and the buffer is empty.
    Engine::Time::BeginFrame(0.15f, 0.15);
    EXPECT_FALSE(cell.TryReceiveDamage(5.0f, &shot));
    EXPECT_TRUE(cell.GetBufferedOccupants().empty());
}

TEST_F(HexCellTest, ArmourResistsWhatDoesNotPierceIt) {
    const FakeDamageSource plain;
    FakeDamageSource piercing;
    piercing.piercing = true;
    const auto armoured = Unit(Team::enemy);
    armoured->armoured = true;
    cell.AddOccupant(armoured);
    EXPECT_FALSE(cell.TryReceiveDamage(4.0f, &piercing));  // outside a fight nothing happens
    EXPECT_TRUE(armoured->hits.empty());

    // Building the battlefield on the grid is what puts the cell in a fight. Before this line the
    // piercing shot had no effect.
    FakeBattlefield battlefield(grid);
    // Starts at a value that no hit here produces, so an event that never fires would show.
    float dealt = -1.0f;
    const Engine::Subscription s = cell.OnDamageDealt.Subscribe([&dealt](HexCell&, float _d) { dealt = _d; });
    // Armour turns the shot away: the call returns false and a neutral text appears, yet the event
    // still reports the full 4.
    EXPECT_FALSE(cell.TryReceiveDamage(4.0f, &plain));
    EXPECT_EQ(battlefield.texts.size(), 1u);
    EXPECT_EQ(battlefield.colors, std::vector<FeedbackColorType>{FeedbackColorType::Neutral});
    EXPECT_FLOAT_EQ(dealt, 4.0f);
    EXPECT_TRUE(cell.TryReceiveDamage(4.0f, &piercing));
    EXPECT_FALSE(cell.TryReceiveDamage(0.0f, &piercing));  // no damage, no modifiers, no heat: no hit
    EXPECT_EQ(armoured->hits, std::vector<float>{4.0f});
}

}  // namespace
}  // namespace Velmora::Fight
