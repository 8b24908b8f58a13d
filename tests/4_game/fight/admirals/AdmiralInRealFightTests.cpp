/*
 * Checks that Fleet, the admiral's picture of one side, works on the battleships of a full fight
 * and not just on the fakes used by the other tests. One test builds both battleships, starts the
 * fight and reads them back through the fleet interfaces: identity, parts, critical effects and
 * squadron timing.
 */
#include "4_game/fight/admirals/RealFightTestSupport.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/admirals/ai/Fleet.h"
#include "4_game/fight/flow/CriticalEffect.h"
#include "4_game/fight/flow/IFleetBattleship.h"

#include "1_foundation/definitions/SquadronDefinition.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::AI::TestSupport {
namespace {

using PlayerStatus::BattleshipRoom;
using PlayerStatus::Team;

TEST_F(RealFightTest, TheAdmiralSeesBothBattleshipsOfTheFightThroughTheirParts) {
    const auto player = AddBattleship(Team::player, 60.0f);
    const auto enemy = AddBattleship(Team::enemy, 60.0f);
    StartFight();
    Fleet mine(Team::enemy, true);
    Fleet theirs(Team::player, false);
    // Fatal, because everything below goes through this pointer. The cast makes both sides the
    // same interface pointer, so the test compares objects.
    ASSERT_EQ(mine.Battleship(), static_cast<IFleetBattleship*>(enemy.get()));
    ASSERT_EQ(theirs.Battleship(), static_cast<IFleetBattleship*>(player.get()));
    EXPECT_EQ(mine.BattleshipMember(), static_cast<IFleetMember*>(enemy.get()));
    ASSERT_EQ(mine.Battleship()->BattleshipParts().size(), 4u);
    // The first part marks the deploy cell, a rule the fake battleship follows too.
    EXPECT_EQ(mine.Battleship()->BattleshipParts().front()->MainCell(), enemy->DeployCell());

    // The critical effects read in the order they were applied, each with its room.
    EXPECT_FALSE(mine.Battleship()->HasAnyCriticalEffect());
    enemy->AddCriticalEffect(BattleshipRoom::Weapons, CriticalEffectType::fire);
    enemy->AddCriticalEffect(BattleshipRoom::Hull, CriticalEffectType::fire);
    std::vector<BattleshipRoom> rooms;
    mine.Battleship()->CriticalEffectRooms(rooms);
    EXPECT_EQ(rooms, (std::vector<BattleshipRoom>{BattleshipRoom::Weapons, BattleshipRoom::Hull}));
    // No effect type is given, so the room alone decides: Hull burns, Squadrons does not.
    EXPECT_TRUE(mine.Battleship()->HasAnyCriticalEffect(std::nullopt, BattleshipRoom::Hull));
    EXPECT_FALSE(mine.Battleship()->HasAnyCriticalEffect(std::nullopt, BattleshipRoom::Squadrons));

    // While a player squadron is out the player's side has no wait before its first squadron.
    auto unit = std::make_shared<HcoSquadron>(
        "fighter-mk1", Team::player,
        std::shared_ptr<const SquadronDefinition>(std::shared_ptr<void>(), ShippedSquadron("fighter-mk1")),
        false, -1.0f);
    // The unit gets its cell before the battlefield hears of it, as in AdmiralsTest::AddUnit.
    unit->SetPosition(*grid->GetCellAt(8, 6));
    battlefield->HcoCreated(unit);
    EXPECT_EQ(theirs.Battleship()->TimeBeforeSquadronOnBattlefield(), 0.0f);
}

}  // namespace
}  // namespace Velmora::Fight::AI::TestSupport
