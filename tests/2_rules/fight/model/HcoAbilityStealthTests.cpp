/*
 * Checks how stealth starts and ends and the stun bursts tied to it and to teleporting. Units hide
 * either by waiting out the ability's delay or by a direct call, which stands for another cause of
 * hiding. Revealing a unit with the burst ability, or teleporting one that has its counterpart,
 * stuns the enemies close by. The tests compare cases that differ in one condition, such as the
 * side, the distance or whether the move was ordered.
 */
#include "AbilityGround.h"

#include "2_rules/fight/model/HcoAbilityList.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using TestSupport::AbilityGround;
using TestSupport::AbilityId;
using TestSupport::MakeTarget;

// The two stealth delays differ, which lets one test run both abilities and tell their timing
// apart.
constexpr const char* STEALTH_SETTINGS =
    R"({"squadronAbilityStealthDelay": 2, "squadronAbilitySuperStealthDelay": 1,
    "stealthSneakDamage": 5, "stealthEmpDuration": 3, "teleportEmpDuration": 3})";

TEST(HcoAbilityStealth, AStillUnhurtUnitHidesAfterItsDelayAndDamageEndsIt) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(6, 6, STEALTH_SETTINGS);
    struct Case {
        HcoAbilityName name;
        float hiddenAfter;
    };
    for (const Case c : {Case{HcoAbilityName::Stealth, 2.0f}, Case{HcoAbilityName::SuperStealth, 1.0f}}) {
        // The remainder keeps the column between 1 and 4, inside the grid of 6.
        auto unit = ground.Squadron(Team::player, 1 + AbilityId(c.name) % 4, 1, {AbilityId(c.name)});
        HcoAbility* stealth = unit->Abilities().GetAbility(c.name);
        EXPECT_FLOAT_EQ(unit->SneakDamage(), 5.0f);  // kept whether hidden or not
        // Looks 0.1 before the delay and then 0.1 after it, which pins the moment of hiding
        // between the two.
        ground.Step(c.hiddenAfter - 0.1f);
        EXPECT_TRUE(unit->IsVisible());
        ground.Step(0.2f);
        EXPECT_FALSE(unit->IsVisible());
        EXPECT_TRUE(stealth->IsStateActive());
        unit->OnDamageTaken.Raise(*unit, 0.0f, nullptr);  // a report of nothing changes nothing
        EXPECT_TRUE(stealth->IsStateActive());
        // Raises the report by hand, without taking any life. An amount above zero is what ends
        // the stealth and sends the timer back to 0.
        unit->OnDamageTaken.Raise(*unit, 3.0f, nullptr);
        EXPECT_FALSE(stealth->IsActive());
        EXPECT_TRUE(unit->IsVisible());
        EXPECT_FLOAT_EQ(stealth->Timer(), 0.0f);
    }
}

TEST(HcoAbilityStealth, TheStatusFollowsHidingAndRevealingByOtherMeans) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(6, 6, STEALTH_SETTINGS);
    auto unit = ground.Squadron(Team::player, 2, 2, {AbilityId(HcoAbilityName::Stealth)});
    HcoAbility* stealth = unit->Abilities().GetAbility(HcoAbilityName::Stealth);
    ground.Step(0.5f);
    // Only 0.5 of the 2 seconds have passed. One frame later the ability has taken over the hidden
    // state and its timer reads full, as if it had hidden the unit itself.
    unit->SetNotVisible(HcoAttributeModifierName::Stealth, &ground);  // an asteroid field, say
    ground.Step(1.0f / 60.0f);
    EXPECT_TRUE(stealth->IsStateActive());
    EXPECT_FLOAT_EQ(stealth->Timer(), 2.0f);
    unit->TrySetVisible(false);
    ground.Step(1.0f / 60.0f);
    EXPECT_FALSE(stealth->IsActive());
    // The frame that notices the reveal may already count towards the next delay, so the timer is
    // compared with a small bound and not with 0.
    EXPECT_LT(stealth->Timer(), 0.1f);
}

TEST(HcoAbilityStealth, AnEmpStunsEachEnemyOnAndAroundTheCellOnceAndNobodyElse) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(7, 7, STEALTH_SETTINGS);
    auto owner = ground.Squadron(Team::player, 3, 3, {AbilityId(HcoAbilityName::StealthEmp)});
    auto onCell = ground.Place(MakeTarget(Team::enemy, 10.0f), 3, 3);
    auto beside = ground.Place(MakeTarget(Team::enemy, 10.0f), 4, 3);
    // Stepped along with the ground so that its stun runs down, which the second burst below
    // relies on.
    ground.stepped.push_back(beside);
    auto twoAway = ground.Place(MakeTarget(Team::enemy, 10.0f), 5, 3);
    auto ally = ground.Place(MakeTarget(Team::player, 10.0f), 2, 3);
    auto neutral = ground.Place(MakeTarget(Team::none, 10.0f), 3, 2);
    // Hiding and then revealing sets off the burst, with no need to wait for a delay.
    owner->SetNotVisible(HcoAttributeModifierName::Stealth, &ground);
    owner->TrySetVisible(false);
    EXPECT_TRUE(onCell->IsDeactivated());
    EXPECT_TRUE(beside->IsDeactivated());
    EXPECT_FLOAT_EQ(beside->GetStunDuration(), 3.0f);
    EXPECT_FALSE(twoAway->IsDeactivated());
    EXPECT_FALSE(ally->IsDeactivated());
    EXPECT_FALSE(neutral->IsDeactivated());
    EXPECT_FALSE(owner->IsDeactivated());
    EXPECT_EQ(ground.Count("effect-emp-1"), 1);
    // A second burst from the same ability leaves the stun as it is.
    ground.Step(1.0f);
    // After one second the stun has gone from 3 to about 2. A renewed stun would read 3 again.
    owner->SetNotVisible(HcoAttributeModifierName::Stealth, &ground);
    owner->TrySetVisible(false);
    EXPECT_NEAR(beside->GetStunDuration(), 2.0f, 0.05f);
}

TEST(HcoAbilityStealth, NoEmpWhileLeavingTheFightOrAfterAJumpNobodyOrdered) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(7, 7, STEALTH_SETTINGS);
    auto leaving = ground.Squadron(Team::player, 1, 1, {AbilityId(HcoAbilityName::StealthEmp)});
    auto first = ground.Place(MakeTarget(Team::enemy, 10.0f), 2, 1);
    leaving->SetNotVisible(HcoAttributeModifierName::Stealth, &ground);
    // The state must change before the reveal, since it is read at that moment; otherwise this is
    // the same sequence that bursts in the test above.
    leaving->ChangeState(HcoState::beingRemoved);
    leaving->TrySetVisible(false);
    EXPECT_FALSE(first->IsDeactivated());

    auto jumper = ground.Squadron(Team::player, 4, 4, {AbilityId(HcoAbilityName::TeleportEmp)});
    auto second = ground.Place(MakeTarget(Team::enemy, 10.0f), 5, 5);
    // The flag of MoveTo tells an ordered move (true) from one nobody asked for. The target stands
    // next to both landing cells, so the flag is what separates the two jumps.
    jumper->MoveTo(&ground.Cell(4, 5), false);
    jumper->TeleportTo(ground.Cell(4, 5), true);
    EXPECT_FALSE(second->IsDeactivated());
    jumper->MoveTo(&ground.Cell(5, 4), true);
    jumper->TeleportTo(ground.Cell(5, 4), true);
    EXPECT_TRUE(second->IsDeactivated());
}

}  // namespace
}  // namespace Velmora::Fight
