/*
 * Checks the abilities that hit or take over other units: the long shot, the damage aura, poison
 * and the parasite. Each test sets squadrons, battleship parts or asteroids at chosen distances,
 * steps the ground past the ability's delay and looks at life, targets and modifiers. The parasite
 * tests also read what the ground recorded, such as undocked and replaced units and floating
 * texts. Beside each effect stand units that it must leave alone.
 */
#include "AbilityGround.h"

#include "2_rules/fight/model/HcoAbilityList.h"
#include "2_rules/fight/model/HcoAbilitySuperLongRange.h"
#include "2_rules/fight/model/HcoAsteroidBig.h"
#include "2_rules/fight/model/Projectile.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using TestSupport::AbilityGround;
using TestSupport::AbilityId;
using TestSupport::MakeTarget;

// Delays in seconds: 3 for the long shot, 2 for poison and 1 for the parasite. The aura deals 2
// damage a second within one cell.
constexpr const char* STRIKE_SETTINGS = R"({"superLongRangeDelay": 3, "superLongRangedamagePerTier": [12],
    "superLongRangeProjectileData": {"damages": 0, "speed": 12, "gabarit": [{"x": 0, "y": 0}]},
    "damageAuraDpsByMark": [2], "damageAuraRadius": 1, "poisonDelay": 2, "poisonDuration": 5,
    "parasiteDelaysByMark": [1]})";

// Counts the projectiles the ground is still stepping. The cast picks them out, because the list
// can hold items of other types.
int Projectiles(const AbilityGround& _ground) {
    int count = 0;
    for (const auto& item : _ground.stepped)
        count += dynamic_cast<Projectile*>(item.get()) != nullptr ? 1 : 0;
    return count;
}

// The shot needs 3 seconds, so its target must appear at 2: there is none at 1.9 and there is one
// at 2.1.
TEST(HcoAbilityStrike, TheLongShotAimsASecondAheadKeepsItsAimWhenHitAndChargesOnlyStanding) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(9, 9, STRIKE_SETTINGS);
    auto partA = ground.Part(Team::enemy, 8, 0);
    auto partB = ground.Part(Team::enemy, 8, 1);
    auto gunner = ground.Squadron(Team::player, 1, 7, {AbilityId(HcoAbilityName::SuperLongRange)});
    auto* shot = gunner->Abilities().GetAbility<HcoAbilitySuperLongRange>();
    ground.Step(1.9f);
    EXPECT_EQ(shot->Target(), nullptr);
    ground.Step(0.2f);
    // Kept for the comparison after the hit. Either of the two parts may be chosen, so the test
    // asks that the aim stays the same and not which part it is.
    const auto aimed = shot->Target();
    ASSERT_NE(aimed, nullptr);
    EXPECT_EQ(gunner->LongRangedTarget(), aimed.get());
    // Being hit costs the time gathered so far but not the aim, so another full delay has to pass
    // before the shot.
    gunner->OnDamageTaken.Raise(*gunner, 2.0f, nullptr);
    EXPECT_FLOAT_EQ(shot->Timer(), 0.0f);
    EXPECT_EQ(shot->Target(), aimed);
    // Reads just after the delay: one projectile is out, and firing has cleared the target.
    ground.Step(3.05f);
    EXPECT_EQ(Projectiles(ground), 1);
    EXPECT_EQ(shot->Target(), nullptr);
    // From here the gunner is on its way across the grid, so the timer stays at 0 where standing
    // still would have gathered 2 seconds.
    gunner->MoveTo(&ground.Cell(1, 1), true);
    ground.Step(2.0f);
    EXPECT_FLOAT_EQ(shot->Timer(), 0.0f);
}

TEST(HcoAbilityStrike, WithoutAnOpposingBattleshipOrItsPartsTheLongShotHasNoTarget) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(9, 9, STRIKE_SETTINGS);
    auto gunner = ground.Squadron(Team::player, 1, 7, {AbilityId(HcoAbilityName::SuperLongRange)});
    // Longer than the delay of 3, so the absence of a shot is not for want of time. The same wait
    // is repeated once a battleship exists.
    ground.Step(3.1f);
    EXPECT_EQ(Projectiles(ground), 0);
    ground.battleships = {Team::enemy};  // a battleship without parts on the grid
    ground.Step(3.1f);
    EXPECT_EQ(Projectiles(ground), 0);
}

TEST(HcoAbilityStrike, AnAuraTicksItsDamagePerSecondOfAbilityTimeOnEnemiesOnly) {
    Velmora::TestSupport::LogCapture log;
    struct Case {
        float abilitySpeed;
        float lifeAfterOneSecond;
    };
    // Two ticks a second, four at ability speed 2 (each further apart than the damage buffer).
    for (const Case c : {Case{1.0f, 98.0f}, Case{2.0f, 96.0f}}) {
        AbilityGround ground(7, 7, STRIKE_SETTINGS);
        auto aura = ground.Squadron(Team::player, 3, 3, {AbilityId(HcoAbilityName::DamageAura)});
        aura->AddModifier("test", &ground, HcoAttribute::AbilitySpeedFactor,
                          Tools::AttributeModifierType::Multiply, c.abilitySpeed);
        // The enemy, the ally, the part and the asteroid all stand next to the aura, so being
        // spared is never a matter of range.
        auto enemy = ground.Squadron(Team::enemy, 4, 3);
        auto ally = ground.Squadron(Team::player, 2, 3);
        auto part = ground.Part(Team::enemy, 3, 2);
        auto rock = ground.Place(std::make_shared<HcoAsteroidBig>(), 3, 4);
        const float rockLife = rock->Life();
        // 1.05 seconds include the tick due at 1 but not the next one, due at 1.5 or, at double
        // speed, at 1.25. The finer frame of 1/120 keeps the ticks close to their due time.
        ground.Step(1.05f, 1.0f / 120.0f);
        EXPECT_FLOAT_EQ(enemy->Life(), c.lifeAfterOneSecond) << c.abilitySpeed;
        EXPECT_FLOAT_EQ(ally->Life(), 100.0f);
        EXPECT_FLOAT_EQ(part->Life(), 1000.0f);
        EXPECT_FLOAT_EQ(rock->Life(), rockLife);
    }
}

TEST(HcoAbilityStrike, PoisonWaitsFullForAMeleeTargetAndPoisonsTheFirstOneEngaged) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(7, 7, STRIKE_SETTINGS);
    auto poisoner = ground.Squadron(Team::player, 3, 3, {AbilityId(HcoAbilityName::Poison)},
                                    SquadronType::fighter, 1, true);
    HcoAbility* poison = poisoner->Abilities().GetAbility(HcoAbilityName::Poison);
    // One second more than the delay with nobody to fight: the timer stops at 2 and waits there.
    ground.Step(3.0f);
    EXPECT_FLOAT_EQ(poison->Timer(), 2.0f);
    auto target = ground.Squadron(Team::enemy, 4, 3);
    // Two frames are enough to engage the new enemy and poison it, because the timer was already
    // full. It then starts again from near 0.
    ground.Step(2.0f / 60.0f);
    ASSERT_EQ(poisoner->EngagedTargetHco(), target.get());
    // The modifier is looked up by its name and by the ability that gave it, so poison from
    // another source would not pass.
    EXPECT_TRUE(target->HasModifiersFrom("Poison", poison));
    EXPECT_LT(poison->Timer(), 0.1f);
}

// The capture changes the host's side and takes the parasite off the grid, while the two units
// keep a link to each other in both directions.
TEST(HcoAbilityStrike, AParasiteTakesItsMeleeTargetAndDiesWithItsHost) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(7, 7, STRIKE_SETTINGS);
    ground.battleships = {Team::player, Team::enemy};
    auto parasite = ground.Squadron(Team::player, 3, 3, {AbilityId(HcoAbilityName::Parasite)},
                                    SquadronType::drone, 1, true);
    auto host = ground.Squadron(Team::enemy, 4, 3);
    ground.Step(1.2f);
    EXPECT_EQ(host->Team(), Team::player);
    EXPECT_EQ(parasite->MainCell(), nullptr);
    EXPECT_EQ(parasite->ParasitedHco(), host.get());
    EXPECT_EQ(host->ParasitedByHco(), parasite.get());
    // The captured unit is undocked once, with its dock locked.
    ASSERT_EQ(ground.undocked.size(), 1u);
    EXPECT_EQ(ground.undocked[0].unit, host.get());
    EXPECT_TRUE(ground.undocked[0].lockDock);
    EXPECT_EQ(std::count(ground.texts.begin(), ground.texts.end(), "Captured!"), 1);
    // The link works after the capture too: one frame after the host's life is gone, the
    // parasite's is gone as well.
    host->SetLife(0.0f);
    ground.Step(1.0f / 60.0f);
    EXPECT_LE(parasite->Life(), 0.0f);
}

TEST(HcoAbilityStrike, AParasiteThatLeavesTheFightNoLongerRidesInItsHost) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(7, 7, STRIKE_SETTINGS);
    auto parasite = ground.Squadron(Team::player, 3, 3, {AbilityId(HcoAbilityName::Parasite)},
                                    SquadronType::drone, 1, true);
    auto host = ground.Squadron(Team::enemy, 4, 3);
    ground.Step(1.2f);
    ASSERT_EQ(host->ParasitedByHco(), parasite.get());
    // Leaving must clear the host's side of the link; otherwise the host would go on pointing at a
    // unit that has left the fight.
    parasite->CleanUponRemoval();
    EXPECT_EQ(host->ParasitedByHco(), nullptr);
}

TEST(HcoAbilityStrike, AParasiteNeverTakesATurretABattleshipPartOrAnotherParasite) {
    Velmora::TestSupport::LogCapture log;
    struct Case {
        const char* what;
        SquadronType type;
        std::vector<int> abilities;
    };
    // Both cases are squadrons and differ only in type or ability. A battleship part is made in
    // another way and has its own block below.
    const Case cases[] = {
        {"a turret", SquadronType::turret, {}},
        {"a parasite", SquadronType::drone, {AbilityId(HcoAbilityName::Parasite)}},
    };
    for (const Case& c : cases) {
        AbilityGround ground(7, 7, STRIKE_SETTINGS);
        auto parasite = ground.Squadron(Team::player, 3, 3, {AbilityId(HcoAbilityName::Parasite)},
                                        SquadronType::drone, 1, true);
        auto target = ground.Squadron(Team::enemy, 4, 3, c.abilities, c.type);
        // Twice the delay, so a capture would have had time to happen. A parasite that still has a
        // cell has not entered a host.
        ground.Step(2.0f);
        EXPECT_EQ(target->Team(), Team::enemy) << c.what;
        EXPECT_NE(parasite->MainCell(), nullptr) << c.what;
    }
    AbilityGround ground(7, 7, STRIKE_SETTINGS);
    auto parasite = ground.Squadron(Team::player, 3, 3, {AbilityId(HcoAbilityName::Parasite)},
                                    SquadronType::drone, 1, true);
    auto part = ground.Part(Team::enemy, 4, 3);
    // The engagement is set by hand, so the part is refused as a host even when it is already the
    // melee target.
    parasite->SetEngagedTargetHco(part.get());
    ground.Step(2.0f);
    EXPECT_EQ(part->Team(), Team::enemy);
}

// Taking a unit back is not a normal capture: the host returns to its first side without a rider,
// and the player's parasite is replaced by it.
TEST(HcoAbilityStrike, AParasiteTakingBackACapturedUnitRedeploysItFromItsOwnDock) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(7, 7, STRIKE_SETTINGS);
    ground.battleships = {Team::player, Team::enemy};
    auto enemyParasite = ground.Squadron(Team::enemy, 1, 1, {AbilityId(HcoAbilityName::Parasite)},
                                         SquadronType::drone, 1, true);
    auto host = ground.Squadron(Team::player, 2, 1);
    ground.Step(1.2f);
    ASSERT_EQ(host->Team(), Team::enemy);
    // Drops the record of the first capture, so the single entry checked at the end belongs to the
    // second one.
    ground.undocked.clear();
    // Moves the host to a cell beside the place where the player's parasite is about to appear.
    host->TeleportTo(ground.Cell(4, 4), true);
    auto playerParasite = ground.Squadron(Team::player, 3, 4, {AbilityId(HcoAbilityName::Parasite)},
                                          SquadronType::drone, 1, true);
    ground.Step(1.2f);
    EXPECT_EQ(host->Team(), Team::player);
    EXPECT_EQ(host->ParasitedByHco(), nullptr);
    ASSERT_EQ(ground.replaced.size(), 1u);
    // The pair holds the parasite that gives up its place first and the recovered unit second.
    EXPECT_EQ(ground.replaced[0].first, playerParasite.get());
    EXPECT_EQ(ground.replaced[0].second, host.get());
    ASSERT_EQ(ground.undocked.size(), 1u);
    // This time the undocked unit is the enemy parasite that had been riding in the host, not the
    // host itself.
    EXPECT_EQ(ground.undocked[0].unit, enemyParasite.get());
}

}  // namespace
}  // namespace Velmora::Fight
