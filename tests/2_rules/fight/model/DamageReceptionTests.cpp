/*
 * Checks how a HexCellObject receives damage: the order in which a hit is revealed, refused,
 * absorbed and scaled, who takes it, how often one source may hit, and what a death does to the
 * cells around. Each test puts units on a CombatGround and hits them directly, without stepping
 * the fight. The ground's public fields act as switches for the battleship's answers and as
 * records of the texts shown and the damage passed on. Where time matters, the test advances
 * Engine::Time itself.
 */
#include "CombatGround.h"

#include "2_rules/fight/model/DamageSource.h"
#include "2_rules/fight/model/HcoAsteroidField.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/IFleetMember.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"

#include "1_foundation/tools/i18n.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using TestSupport::CombatGround;
using TestSupport::MakeTarget;
using Type = Tools::AttributeModifierType;

// A battleship of a side as its weapons see it.
class FakeBattleship : public IFleetMember {
public:
    // Weapon receives a plain pointer to this object, so it has to outlive the weapon and its
    // shots.
    explicit FakeBattleship(Team _team) : team(_team) {}
    FleetMemberType FleetType() const override { return FleetMemberType::Battleship; }
    Team FleetTeam() const override { return team; }
    std::string FleetDebugName() const override { return "battleship"; }
    Team team;
};

// The state expected after a case. damageTaken counts the OnDamageTaken events and is not an
// amount, so a hit of 0 that lands gives 1.
struct Hit {
    float life;
    float shield;
    int damageTaken;
};

// A case prepares a player unit with 20 life, hits it, and compares life, shield, events and
// texts. Most cases combine two stages, so that the result tells which of them acts first.
TEST(DamageReception, AHitGoesThroughRevealRefusalShieldArmourImmunityAndTakenFactorInOrder) {
    Velmora::TestSupport::LogCapture log;
    const int marker = 0;
    struct Case {
        const char* name;
        std::function<void(CombatGround&, HexCellObject&)> setup;
        std::function<void(CombatGround&, HexCellObject&)> hit;
        Hit expected;
        std::vector<std::string> texts;
    };
    // The two sources share their identity and differ only in the flag; armour turns away the hit
    // whose flag is false.
    const DamageSource plain(&marker, true);
    const DamageSource blunt(&marker, false);
    const Case cases[] = {
        {"a hidden invincible unit is revealed although the hit is refused",
         [&](CombatGround&, HexCellObject& _u) {
             _u.SetNotVisible(HcoAttributeModifierName::Stealth, &marker);
             _u.AddInvincibility(&marker, 5.0f);
         },
         [&](CombatGround&, HexCellObject& _u) {
             _u.TryReceiveDirectDamages(10.0f, &plain);
             // Checked inside the hit because the expected values have no field for visibility.
             EXPECT_TRUE(_u.IsVisible());
         },
         {20.0f, 0.0f, 0},
         {}},
        {"a shield charge absorbs the whole hit",
         [](CombatGround&, HexCellObject& _u) { _u.SetMaxShield(1.0f), _u.SetCurrentShield(1.0f); },
         [&](CombatGround&, HexCellObject& _u) { EXPECT_FALSE(_u.TryReceiveDirectDamages(10.0f, &plain)); },
         {20.0f, 0.0f, 0},
         {"velx.fight.feedback.absobed"}},
        {"an armoured unit without shield shrugs a blunt hit off silently",
         [](CombatGround&, HexCellObject& _u) { _u.isArmoured = true; },
         [&](CombatGround&, HexCellObject& _u) { _u.TryReceiveDirectDamages(10.0f, &blunt); },
         {20.0f, 0.0f, 0},
         {}},
        {"an armoured unit under a blunt hit still loses a shield charge",
         [](CombatGround&, HexCellObject& _u) {
             // The shield is asked before the armour. It loses one charge per hit whatever the
             // amount, so a hit of 10 takes it from 2 to 1.
             _u.isArmoured = true;
             _u.SetMaxShield(2.0f), _u.SetCurrentShield(2.0f);
         },
         [&](CombatGround&, HexCellObject& _u) { _u.TryReceiveDirectDamages(10.0f, &blunt); },
         {20.0f, 1.0f, 0},
         {"velx.fight.feedback.absobed"}},
        {"an invincible armoured unit shows the resistance of a refused blunt hit",
         [&](CombatGround&, HexCellObject& _u) {
             _u.isArmoured = true;
             _u.AddInvincibility(&marker, 5.0f);
         },
         [&](CombatGround&, HexCellObject& _u) { _u.TryReceiveDirectDamages(10.0f, &blunt); },
         {20.0f, 0.0f, 0},
         {"velx.fight.feedback.resist"}},
        {"a zero hit that neither blasts shields nor heats is refused",
         [](CombatGround&, HexCellObject& _u) { _u.SetMaxShield(1.0f), _u.SetCurrentShield(1.0f); },
         [&](CombatGround&, HexCellObject& _u) { _u.TryReceiveDirectDamages(0.0f, &plain); },
         {20.0f, 1.0f, 0},
         {}},
        {"a zero hit from a unit blasts a shield charge",
         [](CombatGround&, HexCellObject& _u) { _u.SetMaxShield(1.0f), _u.SetCurrentShield(1.0f); },
         [&](CombatGround&, HexCellObject& _u) {
             // Here a unit is itself the damage source. That makes the zero hit count, where the
             // plain source of the case before was refused.
             const auto other = MakeTarget(Team::enemy, 5.0f);
             _u.TryReceiveDirectDamages(0.0f, other.get());
         },
         {20.0f, 0.0f, 0},
         {"velx.fight.feedback.absobed"}},
        {"a zero hit from a unit without shields lands and is reported with 0",
         [](CombatGround&, HexCellObject&) {},
         [&](CombatGround&, HexCellObject& _u) {
             // With no shield to absorb it, the hit lands and changes no life, but listeners are
             // still told, hence the expected count of 1.
             const auto other = MakeTarget(Team::enemy, 5.0f);
             EXPECT_TRUE(_u.TryReceiveDirectDamages(0.0f, other.get()));
         },
         {20.0f, 0.0f, 1},
         {}},
        {"the battleship's share is taken before the taken factor",
         [&](CombatGround& _g, HexCellObject& _u) {
             // The battleship gets 10 * 0.2 = 2, worked out from the full hit; after the taken
             // factor it would be 1.2. The unit loses 10 * 0.6 = 6 and ends at 14, so the share is
             // not deducted from its own damage.
             _g.battleships = {Team::player};
             _u.AddModifier("Test", &marker, HcoAttribute::DamageToBattleshipRatio, Type::Add, 0.2f);
             _u.AddModifier("Test", &marker, HcoAttribute::DamageTakenFactor, Type::Multiply, 0.6f);
         },
         [&](CombatGround& _g, HexCellObject& _u) {
             _u.TryReceiveDirectDamages(10.0f, &plain);
             EXPECT_FLOAT_EQ(_g.battleshipDamage, 2.0f);
         },
         {14.0f, 0.0f, 1},
         {}},
        {"a unit whose battleship has the own-weapon mutator loses no life to that battleship's shots",
         [](CombatGround& _g, HexCellObject& _u) {
             // The mutator counts only together with the battleship entry, as
             // BattleshipHasAuxiliarySystem requires both.
             _g.battleships = {Team::player};
             _g.systems = {PlayerStatus::AuxiliarySystemType::MutatorHousekb};
             _u.SetMaxShield(1.0f), _u.SetCurrentShield(1.0f);
         },
         [&](CombatGround& _g, HexCellObject& _u) {
             FakeBattleship own(Team::player);
             WeaponData data;
             data.fireBySeconds = 1.0f;
             data.projectileData.damages = 10.0f;
             auto weapon = std::make_shared<Weapon>(data, &own);
             // Builds a separate projectile for each hit. One source that hits twice with no real
             // time in between is refused as a repeat, so a reused shot could hide what the
             // mutator does.
             auto shot = [&] {
                 return std::make_shared<Projectile>(_g.Cell(0, 0).shared_from_this(), _u.shared_from_this(),
                                                     data.projectileData, 1.0f, weapon);
             };
             _u.TryReceiveDirectDamages(10.0f, shot().get());  // pops the shield
             _u.TryReceiveDirectDamages(10.0f, shot().get());  // takes nothing
         },
         {20.0f, 0.0f, 0},
         {"velx.fight.feedback.absobed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new ground for each case also resets the clock and drops the switches that the
        // previous setup turned on.
        CombatGround ground(6, 6);
        auto unit = ground.Place(MakeTarget(Team::player, 20.0f), 2, 2);
        c.setup(ground, *unit);
        int taken = 0;
        auto subscription =
            unit->OnDamageTaken.Subscribe([&](HexCellObject&, float, const IDamageSource*) { ++taken; });
        // Texts shown during the setup are dropped, so the comparison covers the hit alone.
        ground.texts.clear();
        c.hit(ground, *unit);
        EXPECT_FLOAT_EQ(unit->Life(), c.expected.life);
        EXPECT_FLOAT_EQ(unit->CurrentShield(), c.expected.shield);
        EXPECT_EQ(taken, c.expected.damageTaken);
        std::vector<std::string> shown;
        // The ground records the translated texts, so the expected keys are translated too. The
        // lists must match in full and in order, and an empty one asserts that the hit was silent.
        for (const std::string& key : c.texts) shown.push_back(Tools::Internationalization::i18n::t(key));
        EXPECT_EQ(ground.texts, shown);
    }
}

TEST(DamageReception, AHitAimedAtAUnitOnAnAsteroidFieldGoesToTheField) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(6, 6);
    auto field = ground.Place(std::make_shared<HcoAsteroidField>(), 2, 2);
    auto unit = ground.Place(MakeTarget(Team::player, 20.0f), 2, 2);
    const int marker = 0;
    const DamageSource source(&marker);
    // TryReceiveDamages returns the object that took the hit. It may pass the hit on to the field
    // in the same cell, whereas the other tests call TryReceiveDirectDamages to reach the unit
    // itself. The field's 26 comes from a starting life of 30 less 4.
    EXPECT_EQ(unit->TryReceiveDamages(4.0f, &source).get(), field.get());
    EXPECT_FLOAT_EQ(unit->Life(), 20.0f);
    EXPECT_FLOAT_EQ(field->Life(), 26.0f);
    EXPECT_EQ(field->TryReceiveDamages(4.0f, nullptr).get(), field.get());  // an absorber takes its own hits
}

TEST(DamageReception, OneSourceHitsOnceInTheRealTimeWindowWhateverTheGameSpeed) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(6, 6);
    auto unit = ground.Place(MakeTarget(Team::player, 100.0f), 2, 2);
    const int marker = 0;
    // Two values around one object are one source.
    const DamageSource first(&marker);
    const DamageSource second(&marker);
    EXPECT_TRUE(unit->TryReceiveDirectDamages(1.0f, &first));
    EXPECT_FALSE(unit->TryReceiveDirectDamages(1.0f, &second));
    // Fast forward: 0.1 s of real time is 0.3 s of game time; the window is real time.
    Engine::Time::BeginFrame(0.1f * 3.0f, 0.1);
    // Game time stands at 0.3 s here and still does at the accepted hit below, where real time has
    // gone from 0.1 to 0.3 s. Only real time can explain the different answers.
    EXPECT_FALSE(unit->TryReceiveDirectDamages(1.0f, &first));
    Engine::Time::BeginFrame(0.0f, 0.2);  // paused, real time goes on
    EXPECT_TRUE(unit->TryReceiveDirectDamages(1.0f, &first));
    // Four hits were tried and two landed: 100 - 2 = 98.
    EXPECT_FLOAT_EQ(unit->Life(), 98.0f);
}

TEST(DamageReception, DeathDamageFallsOnceOnTheNeighboursAndHalvedWithEvenRoundingOnBattleshipParts) {
    Velmora::TestSupport::LogCapture log;
    // Half of 5 is 2.5 and becomes 2, half of 7 is 3.5 and becomes 4: a tie goes to the even
    // number. Rounding ties up would give 3 for the first, and cutting off would give 3 for the
    // second, so both pairs are needed.
    for (const auto& [base, onPart] : {std::pair{5.0f, 2.0f}, std::pair{7.0f, 4.0f}}) {
        CombatGround ground(6, 6);
        auto dying = ground.Place(MakeTarget(Team::enemy, 10.0f), 2, 2);
        const int marker = 0;
        dying->AddModifier("Test", &marker, HcoAttribute::DamageOnDeath, Type::Add, base);
        auto neighbour = ground.Place(MakeTarget(Team::player, 20.0f), 3, 2);
        auto part = ground.Place(
            std::make_shared<HcoBattleshipPart>(Team::player, PlayerStatus::BattleshipRoom::Hull), 1, 2);
        part->SetLifeMax(50.0f);
        part->SetLife(50.0f);
        // Stands outside the adjacent cells, to show that the blast goes no further than the
        // neighbours.
        auto far = ground.Place(MakeTarget(Team::player, 20.0f), 5, 5);
        dying->TryReceiveDirectDamages(10.0f, nullptr);  // exactly to 0
        dying->TryReceiveDirectDamages(10.0f, nullptr);  // already dead: no second blast
        // One blast of 5 leaves 15 and one of 7 leaves 13. A second blast from the repeated hit
        // would leave 10 or 6.
        EXPECT_FLOAT_EQ(neighbour->Life(), 20.0f - base);
        EXPECT_FLOAT_EQ(part->Life(), 50.0f - onPart);
        EXPECT_FLOAT_EQ(far->Life(), 20.0f);
    }
}

}  // namespace
}  // namespace Velmora::Fight
