/*
 * Checks the abilities that give shield charges or life: the shield generator, the auto shield,
 * regeneration and the heal zone. Each test places squadrons on a small ground, lets fight time
 * pass with Step and reads shields, life and the ability's timer. The steps go slightly past the
 * delays, so that the act has surely happened when the result is read. They also show how the
 * abilities differ when held back: the generator waits with a full timer, while the others stay at
 * or return to 0.
 */
#include "AbilityGround.h"

#include "2_rules/fight/model/HcoAbilityHolder.h"
#include "2_rules/fight/model/HcoAbilityList.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using TestSupport::AbilityGround;
using TestSupport::AbilityId;
using TestSupport::MakeTarget;

// The delays are all 2 seconds. The healing effects last 3, so they are still running when a test
// reads them shortly after the act.
constexpr const char* SHIELD_SETTINGS =
    R"({"shieldGeneratorDelayByMark": [2], "autoShieldTimeBetweenDistribution": 2,
    "regenDelay": 2, "regenDuration": 3, "regenInstantPercent": 0.1, "healZoneDelay": 2, "healZoneDuration": 3,
    "healZoneRadius": 2})";

// One act serves every neighbour that can take a charge, so the four cases share a single ground
// and a single act.
TEST(HcoAbilityShield, TheGeneratorRaisesNeighboursOneChargeAboveTheirMaximumAndNoMore) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(7, 7, SHIELD_SETTINGS);
    auto generator = ground.Squadron(Team::player, 3, 3, {AbilityId(HcoAbilityName::ShieldGenerator)});
    HcoAbility* ability = generator->Abilities().GetAbility(HcoAbilityName::ShieldGenerator);
    struct Case {
        const char* what;
        int x, y;
        Team team;
        float shield;
        float after;
    };
    // Squadrons have no shield of their own here, so their limit is one charge.
    const Case cases[] = {
        {"an ally at its maximum gains one", 4, 3, Team::player, 0.0f, 1.0f},
        {"an ally already one above gains none", 2, 3, Team::player, 1.0f, 1.0f},
        {"an enemy gains none", 3, 2, Team::enemy, 0.0f, 0.0f},
        {"an ally two cells away gains none", 5, 3, Team::player, 0.0f, 0.0f},
    };
    // Kept in the order of the cases, so that an index finds both the unit and its expected
    // shield.
    std::vector<std::shared_ptr<HcoSquadron>> units;
    for (const Case& c : cases) {
        units.push_back(ground.Squadron(c.team, c.x, c.y));
        units.back()->SetCurrentShield(c.shield);
    }
    ground.Step(2.1f);
    for (std::size_t i = 0; i < units.size(); ++i)
        EXPECT_FLOAT_EQ(units[i]->CurrentShield(), cases[i].after) << cases[i].what;
    EXPECT_FLOAT_EQ(generator->CurrentShield(), 0.0f);  // never itself
    // Nobody can take a charge now: the generator waits, full, and acts the moment one can.
    ground.Step(3.0f);
    EXPECT_FLOAT_EQ(ability->Timer(), 2.0f);
    // The ally has room for a charge again, so a single frame is enough for the waiting generator
    // to act. Its timer then restarts near 0, and the extra second of waiting is not carried over.
    units[0]->SetCurrentShield(0.0f);
    ground.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(units[0]->CurrentShield(), 1.0f);
    EXPECT_LT(ability->Timer(), 0.1f);
}

// A holder that cannot be attacked still counts as a neighbour to charge.
TEST(HcoAbilityShield, TheGeneratorAlsoChargesAbilityHolders) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(5, 5, SHIELD_SETTINGS);
    auto generator = ground.Squadron(Team::player, 2, 2, {AbilityId(HcoAbilityName::ShieldGenerator)});
    auto cocoon = ground.Place(std::make_shared<HcoAbilityHolder>(Team::player, "recycling"), 3, 2);
    EXPECT_FALSE(cocoon->CanBeAttacked());
    ground.Step(2.1f);
    EXPECT_FLOAT_EQ(cocoon->CurrentShield(), 1.0f);
}

TEST(HcoAbilityShield, AutoShieldGivesAChargeOnArrivalAndOnlyOutOfMelee) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(6, 6, SHIELD_SETTINGS);
    auto unit = ground.Squadron(Team::player, 2, 2, {AbilityId(HcoAbilityName::AutoShield)});
    EXPECT_FLOAT_EQ(unit->CurrentShield(), 1.0f);  // one more on arrival
    HcoAbility* ability = unit->Abilities().GetAbility(HcoAbilityName::AutoShield);
    ground.Step(1.0f);
    EXPECT_FLOAT_EQ(ability->Timer(), 0.0f);  // at the limit the timer stays at 0
    // With the shield empty, the limit no longer explains a timer at 0; the stun does.
    unit->SetCurrentShield(0.0f);
    unit->Stun(&ground, 1.0f);
    ground.Step(0.5f);
    EXPECT_FLOAT_EQ(ability->Timer(), 0.0f);  // stunned: the timer holds, no reset
    // The stun of 1 second ends within this step, at 0.5 + 0.6 = 1.1. The timer gains about 0.1,
    // and the next 2 seconds take it past the delay.
    ground.Step(0.6f);
    ground.Step(2.0f);
    EXPECT_FLOAT_EQ(unit->CurrentShield(), 1.0f);
    unit->SetCurrentShield(0.0f);
    // The shield is empty and the step of 3 seconds is longer than the delay, so it is the
    // skirmish state that keeps the timer at 0.
    auto enemy = ground.Squadron(Team::enemy, 3, 2, {}, SquadronType::fighter, 1, true);
    unit->SetEngagedTargetHco(enemy.get());
    unit->RefreshState();
    ASSERT_EQ(unit->State(), HcoState::skirmish);
    ground.Step(3.0f);
    EXPECT_FLOAT_EQ(ability->Timer(), 0.0f);
}

TEST(HcoAbilityShield, RegenerationFillsOnlyWhileIdleAndHeals) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(8, 8, SHIELD_SETTINGS);
    auto unit = ground.Squadron(Team::player, 1, 1, {AbilityId(HcoAbilityName::Regen)});
    HcoAbility* ability = unit->Abilities().GetAbility(HcoAbilityName::Regen);
    unit->SetLife(50.0f);
    // Stops short of the delay of 2, leaving a partly filled timer for the move to wipe out. A
    // timer that only paused would still show 1.5.
    ground.Step(1.5f);
    unit->MoveTo(&ground.Cell(6, 6), true);
    ground.Step(0.2f);
    EXPECT_FLOAT_EQ(ability->Timer(), 0.0f);
    unit->StopMovement(true, false, false);
    unit->RefreshState();
    // Just past the delay: the instant share adds 10 to the 50 left, and the slower regeneration
    // has begun.
    ground.Step(2.05f);
    EXPECT_GE(unit->Life(), 60.0f);  // 10 % at once, the regeneration after
    EXPECT_GT(unit->HealthPerSecond(), 0.0f);
}

TEST(HcoAbilityShield, AHealZoneChargesOnlyForASideAndHealsItsAllies) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(8, 8, SHIELD_SETTINGS);
    // The station starts without a side, so 3 seconds pass with no charge at all. Once it joins
    // the player, a full delay is needed before it heals.
    auto station = ground.Squadron(Team::none, 3, 3, {AbilityId(HcoAbilityName::HealZone)});
    // The ally and the enemy both stand two cells away, at the edge of the radius, so the
    // difference between them comes from their side and not from the distance.
    auto near = ground.Squadron(Team::player, 5, 3);
    auto enemy = ground.Squadron(Team::enemy, 3, 5);
    HcoAbility* ability = station->Abilities().GetAbility(HcoAbilityName::HealZone);
    ground.Step(3.0f);
    EXPECT_FLOAT_EQ(ability->Timer(), 0.0f);
    station->ChangeTeam(Team::player);
    ground.Step(2.1f);
    EXPECT_GT(near->HealthPerSecond(), 0.0f);
    EXPECT_FLOAT_EQ(enemy->HealthPerSecond(), 0.0f);
    EXPECT_FLOAT_EQ(station->HealthPerSecond(), 0.0f);
}

}  // namespace
}  // namespace Velmora::Fight
