/*
 * Puts asteroid fields and a big asteroid on a small combat ground and checks what they do to the
 * units and cells there. Entering or leaving a field changes a unit's speed at once through
 * SetPosition, while a trait gained inside takes effect at the next Step. Hiding is checked after
 * a Step too, as it depends on whether the unit is fighting. Removal is checked through
 * ShouldBeRemoved and CleanUponRemoval, without waiting for the ground to remove anything.
 */
#include "CombatGround.h"

#include "2_rules/fight/model/HcoAsteroidBig.h"
#include "2_rules/fight/model/HcoAsteroidField.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using TestSupport::CombatGround;
using TestSupport::MakeTarget;

// The base speed of 2 makes the slowdown easy to read: 1 inside a field, 2 outside.
std::shared_ptr<HexCellObject> Mover(CombatGround& _ground, Team _team, int _x, int _y) {
    auto unit = _ground.Place(MakeTarget(_team, 30.0f), _x, _y);
    unit->AttributeSet().SetBaseValue(HcoAttribute::Speed, 2.0f);
    _ground.RegisterHco(unit);
    return unit;
}

TEST(Asteroids, AFieldHalvesTheSpeedOfWhatStandsInItUnlessItIgnoresAsteroids) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(6, 4);
    auto field = ground.Place(std::make_shared<HcoAsteroidField>(), 2, 2);
    ground.RegisterHco(field);
    EXPECT_FALSE(field->CanBeAttacked());
    EXPECT_FLOAT_EQ(ground.Cell(2, 2).GetMoveCost(nullptr, 1.0f), 0.25f);
    auto unit = Mover(ground, Team::player, 1, 2);
    unit->SetPosition(ground.Cell(2, 2));
    EXPECT_FLOAT_EQ(unit->Speed(), 1.0f);
    // A further update must not apply the slowdown again, which would bring the speed to 0.5.
    ground.Step(1.0f);
    EXPECT_FLOAT_EQ(unit->Speed(), 1.0f);
    unit->SetPosition(ground.Cell(3, 2));
    EXPECT_FLOAT_EQ(unit->Speed(), 2.0f);
    // A unit that gains the trait inside the field loses the slowdown at the field's next update.
    unit->SetPosition(ground.Cell(2, 2));
    unit->AttributeSet().SetBaseValue(HcoAttribute::IgnoreAsteroidSlowdown, 1.0f);
    // One short frame is enough for the field to notice the trait.
    ground.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(unit->Speed(), 2.0f);
    auto ignoring = Mover(ground, Team::enemy, 2, 1);
    // Set before entering, so the slowdown is never applied and no step is needed.
    ignoring->AttributeSet().SetBaseValue(HcoAttribute::IgnoreAsteroidSlowdown, 1.0f);
    ignoring->SetPosition(ground.Cell(2, 2));
    EXPECT_FLOAT_EQ(ignoring->Speed(), 2.0f);
    // When the field goes, so does its slowdown.
    auto slowed = Mover(ground, Team::enemy, 2, 2);
    EXPECT_FLOAT_EQ(slowed->Speed(), 1.0f);
    // Called directly, so the field itself has to lift its slowdown and put the cell's move cost
    // back from 0.25 to 0.1.
    field->CleanUponRemoval();
    EXPECT_FLOAT_EQ(slowed->Speed(), 2.0f);
    EXPECT_FLOAT_EQ(ground.Cell(2, 2).GetMoveCost(nullptr, 1.0f), 0.1f);
}

TEST(Asteroids, AFieldHidesUnitsThatCanHideThereExceptInMelee) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(6, 4);
    for (const Coords at : {Coords(1, 1), Coords(3, 1)})
        ground.RegisterHco(ground.Place(std::make_shared<HcoAsteroidField>(), at.x, at.y));
    auto lurker = Mover(ground, Team::player, 1, 1);
    auto fighter = Mover(ground, Team::player, 3, 1);
    auto plain = Mover(ground, Team::player, 1, 1);
    auto enemy = Mover(ground, Team::enemy, 4, 1);
    // The plain unit is left out: it shares the lurker's cell but cannot hide, so it stays
    // visible.
    for (const auto& unit : {lurker, fighter, enemy}) {
        unit->canStealth = true;
        unit->AttributeSet().SetBaseValue(HcoAttribute::CanStealthInAsteroid, 1.0f);
        WeaponData melee;
        melee.fireBySeconds = 1.0f;
        // The melee weapon reaches a single cell, so the fighter at (3, 1) meets the enemy at (4,
        // 1) while the lurker at (1, 1) has no one to fight.
        melee.projectileData.gabarit = HexGabarit(std::vector<HexGabaritItem>{HexGabaritItem(0, 0)});
        unit->SetSkirmishWeapon(std::make_shared<Weapon>(melee, nullptr));
    }
    ground.Step(0.5f);
    // Without this the visible fighter would prove nothing, as it could simply have failed to
    // hide.
    ASSERT_EQ(fighter->State(), HcoState::skirmish);
    EXPECT_TRUE(fighter->IsVisible());
    EXPECT_FALSE(lurker->IsVisible());
    EXPECT_TRUE(plain->IsVisible());
}

TEST(Asteroids, OfTwoFieldsOnACellTheFirstListedStaysAndABigAsteroidStaysUntilRemoved) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(4, 4);
    auto first = ground.Place(std::make_shared<HcoAsteroidField>(), 1, 1);
    auto second = ground.Place(std::make_shared<HcoAsteroidField>(), 1, 1);
    // The order of occupants decides which field stays, so it is read here instead of assumed.
    const bool secondListedFirst = ground.Cell(1, 1).Occupants().front() == second;
    // Exactly one of the two must go; if both did, the cell would lose its field.
    EXPECT_NE(first->ShouldBeRemoved(), second->ShouldBeRemoved());
    EXPECT_EQ(second->ShouldBeRemoved(), !secondListedFirst);
    auto rock = ground.Place(std::make_shared<HcoAsteroidBig>(), 2, 2);
    EXPECT_EQ(rock->Team(), Team::none);
    EXPECT_TRUE(rock->IsBlocking());
    EXPECT_FALSE(rock->CanBeAttacked());
    EXPECT_FALSE(rock->ShouldBeRemoved());
    rock->ChangeState(HcoState::beingRemoved);
    EXPECT_TRUE(rock->ShouldBeRemoved());
}

}  // namespace
}  // namespace Velmora::Fight
