/*
 * Runs abilities that charge up or strike on movement, on a small ground whose timers and blows
 * come from the settings below. Each test places units, steps the ground to just before or just
 * past a delay, and reads the result from life, position or the ability's timer. The expected
 * figures therefore depend on both the settings and the sum of the steps, and changing either
 * means working them out again.
 */
#include "AbilityGround.h"

#include "2_rules/fight/model/HcoAbilityBombardier.h"
#include "2_rules/fight/model/HcoAbilityBull.h"
#include "2_rules/fight/model/HcoAbilityList.h"
#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using TestSupport::AbilityGround;
using TestSupport::AbilityId;

// Battleship parts start at 1000 life, so a ram leaves 1000 - 40 = 960 and a bomb 1000 - 25 = 975.
// A full bull blow takes a squadron from 100 to 90.
constexpr const char* SETTINGS = R"({"ramDelay": 2, "ramDamagePerMark": [40], "bombardierTimerDuration": 3,
    "bombardierDamagePerMark": [25], "squadronAbilityMagoDelay": 2, "bullAccelerationDistance": 2,
    "bullInitSpeedFactor": 1, "bullMaxSpeedFactor": 2, "fighterBullDamages": [10]})";

TEST(HcoAbilityCharge, ARamAnchorsBesideTheEnemyBattleshipThenDiesForItsBlowWithoutAWreck) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(8, 8, SETTINGS);
    auto part = ground.Part(Team::enemy, 4, 3);
    auto ram = ground.Squadron(Team::player, 3, 3, {AbilityId(HcoAbilityName::Ram)});
    ground.Step(1.0f);
    EXPECT_TRUE(ram->IsUnmovable());
    EXPECT_FALSE(ram->HasAbilityToMove());
    // Protection is added halfway through the charge, so it is in force when the blow falls.
    part->AddInvincibility(&ground, -1.0f);
    // 1.0 + 1.1 = 2.1 s passes the ram delay of 2 s.
    ground.Step(1.1f);
    EXPECT_FLOAT_EQ(part->Life(), 960.0f);  // no checks: even a protected part takes it
    EXPECT_LE(ram->Life(), 0.0f);
    EXPECT_TRUE(ram->preventNextWreck);
    EXPECT_TRUE(ram->preventNextDockLock);
}

TEST(HcoAbilityCharge, ARamWhosePartIsGoneIsReleasedAndChargesAgainFromZero) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(8, 8, SETTINGS);
    auto part = ground.Part(Team::enemy, 4, 3);
    auto ram = ground.Squadron(Team::player, 3, 3, {AbilityId(HcoAbilityName::Ram)});
    HcoAbility* ability = ram->Abilities().GetAbility(HcoAbilityName::Ram);
    ground.Step(0.5f);
    part->SetMainCell(nullptr);
    // 0.5 + 1.2 = 1.7 s stays under the 2 s delay, so the ram can't have struck before it is
    // released.
    ground.Step(1.2f);  // the grid still finds a unit that left for the buffer time
    EXPECT_FLOAT_EQ(ability->Timer(), 0.0f);
    EXPECT_FALSE(ram->IsUnmovable());
    EXPECT_TRUE(ram->HasAbilityToMove());
    auto second = ground.Part(Team::enemy, 3, 4);
    // Half the delay after the new part arrives the ram must still live; any large remainder of
    // the first charge would have set it off here. The blow falls at 2.1 s.
    ground.Step(1.0f);
    EXPECT_GT(ram->Life(), 0.0f);
    ground.Step(1.1f);
    EXPECT_LE(ram->Life(), 0.0f);
    EXPECT_FLOAT_EQ(second->Life(), 960.0f);
}

TEST(HcoAbilityCharge, ARamBesideTheEnemyBattleshipDoesNotCapture) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(8, 8, SETTINGS);
    auto ram = ground.Squadron(Team::player, 3, 3, {AbilityId(HcoAbilityName::Ram)});
    // Checked before the part exists, so that the refusal afterwards can only come from its
    // presence.
    EXPECT_TRUE(HcoAbstractBattlefieldCapturable::HcoCanCapture(*ram));
    ground.Part(Team::enemy, 4, 3);
    EXPECT_FALSE(HcoAbstractBattlefieldCapturable::HcoCanCapture(*ram));
}

TEST(HcoAbilityCharge, ABombardierBombsOncePerArrivalAndAgainOnlyAfterAnImmediateAdvance) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(8, 8, SETTINGS);
    auto part = ground.Part(Team::enemy, 4, 3);
    auto bomber = ground.Squadron(Team::player, 1, 1, {AbilityId(HcoAbilityName::Bombardier)});
    auto* ability = bomber->Abilities().GetAbility<HcoAbilityBombardier>();
    EXPECT_FLOAT_EQ(ability->Timer(), 3.0f);  // armed on arrival
    ground.Step(1.0f);
    EXPECT_FLOAT_EQ(part->Life(), 1000.0f);  // not next to the battleship yet
    ground.playing = false;                  // bombs even while paused
    // Moves the bomber beside the part with its timer already full, so one frame is enough for the
    // bomb.
    bomber->TeleportTo(ground.Cell(3, 3), true);
    ground.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(part->Life(), 975.0f);
    EXPECT_EQ(ability->TargetedBsPart(), part.get());
    EXPECT_EQ(ground.Count("Explosion_plasma_nuke"), 1);
    // Still paused, ten seconds of steps, more than three full timers, bring no second bomb.
    ground.Step(10.0f);
    EXPECT_FLOAT_EQ(part->Life(), 975.0f);
    // Advancing the abilities directly by the full 3 s does arm the bomber again, and the second
    // bomb leaves 975 - 25 = 950.
    bomber->Abilities().Update(3.0f, true);
    EXPECT_FLOAT_EQ(part->Life(), 950.0f);
}

TEST(HcoAbilityCharge, AMagoUnitJumpsAtOnceUnlessAnOrderGaveItsPath) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(8, 8, SETTINGS);
    auto mago = ground.Squadron(Team::player, 1, 1, {AbilityId(HcoAbilityName::Mago)});
    HcoAbility* ability = mago->Abilities().GetAbility(HcoAbilityName::Mago);
    // The flag tells an ordered move (true) from one the unit makes by itself (false). The latter
    // jumps within a frame, with no charge built up.
    mago->MoveTo(&ground.Cell(5, 5), false);
    ground.Step(1.0f / 60.0f);
    EXPECT_EQ(mago->MainCell(), &ground.Cell(5, 5));
    ground.Step(3.0f);  // idle, the charge fills and waits
    // After 3 s the timer reads 2, so it stops at the delay instead of running on. That full
    // charge lets the ordered move below jump at once.
    EXPECT_FLOAT_EQ(ability->Timer(), 2.0f);
    mago->MoveTo(&ground.Cell(2, 6), true);
    ground.Step(1.0f / 60.0f);
    EXPECT_EQ(mago->MainCell(), &ground.Cell(2, 6));
    mago->MoveTo(&ground.Cell(6, 2), true);
    // The previous jump used up the charge, so this order waits: nothing at 1.0 s, a jump by 2.1
    // s.
    ground.Step(1.0f);
    EXPECT_EQ(mago->MainCell(), &ground.Cell(2, 6));  // an ordered jump waits for the charge
    ground.Step(1.1f);
    EXPECT_EQ(mago->MainCell(), &ground.Cell(6, 2));
}

TEST(HcoAbilityCharge, ABullStrikesTheEnemiesAheadWithDamageForTheDistanceCovered) {
    Velmora::TestSupport::LogCapture log;
    struct Case {
        const char* what;
        Team bull;
        int fromX;
        float enemyLifeAfter;
    };
    // From column 1 to 5 the bull covers 4 cells, more than the acceleration distance of 2, and
    // deals all 10. From column 4 it covers a single cell and deals 4, not a plain half.
    const Case cases[] = {
        {"a full run strikes with the full blow", Team::player, 1, 90.0f},
        {"an enemy bull strikes the player", Team::enemy, 1, 90.0f},
        {"a one-cell run strikes with its share of the blow", Team::player, 4, 96.0f},
    };
    for (const Case& c : cases) {
        AbilityGround ground(9, 7, SETTINGS);
        const Team other = c.bull == Team::player ? Team::enemy : Team::player;
        auto bull = ground.Squadron(c.bull, c.fromX, 3, {AbilityId(HcoAbilityName::Bull)});
        auto target = ground.Squadron(other, 6, 3);
        // The ally stands next to the target, to show that the blow spares the bull's own side.
        auto ally = ground.Squadron(c.bull, 6, 2);
        bull->MoveTo(&ground.Cell(5, 3), true);
        ground.Step(8.0f);
        // Eight seconds leave ample time for the run. Arrival is asserted first because the damage
        // figures mean nothing for a bull that stopped short.
        ASSERT_EQ(bull->MainCell(), &ground.Cell(5, 3)) << c.what;
        EXPECT_FLOAT_EQ(target->Life(), c.enemyLifeAfter) << c.what;
        EXPECT_FLOAT_EQ(ally->Life(), 100.0f) << c.what;
        EXPECT_EQ(bull->Abilities().GetAbility<HcoAbilityBull>()->StraightLineCells().size(), 1u) << c.what;
    }
}

}  // namespace
}  // namespace Velmora::Fight
