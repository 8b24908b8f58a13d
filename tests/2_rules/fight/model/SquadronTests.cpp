#include "CombatGround.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"

#include "1_foundation/engine/Time.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using TestSupport::CombatGround;
using TestSupport::SquadronFromJson;

// A fighter squadron: one 5-damage shot a second (each period ends on a frame, so shots drift by
// up to a frame each) at its melee neighbour, with the given life and
// shield charges (one charge back 2.5 s after the last landed hit, then one more every 2.5 s).
std::shared_ptr<const SquadronDefinition> Fighter(const std::string& _id, float _life, int _shield) {
    return SquadronFromJson(R"({"id": ")" + _id + R"(", "life": )" + std::to_string(_life) +
                            R"(, "speed": 1.6, "type": 2,
        "shield": {"maxValue": )" +
                            std::to_string(_shield) + R"(, "recoverDelay": 2.5, "recoverAmount": 1},
        "skirmishWeapon": {"projectileCount": 1, "fireBySeconds": 1.0, "aimingDuration": 0,
            "projectileData": {"damages": 5, "speed": 40, "gabarit": [{"x": 0, "y": 0}]}, "range": 0}})");
}

// What happened to a squadron, by fight time.
struct Record {
    std::vector<double> shieldLost;
    std::vector<std::pair<double, float>> damageTaken;
    std::vector<std::pair<double, float>> shieldChanged;
};

void Watch(HcoSquadron& _unit, Record& _record, std::vector<Engine::Subscription>& _subscriptions) {
    _subscriptions.push_back(_unit.OnShieldLost.Subscribe(
        [&_record](HexCellObject&) { _record.shieldLost.push_back(Engine::Time::TimeSinceStart()); }));
    _subscriptions.push_back(
        _unit.OnDamageTaken.Subscribe([&_record](HexCellObject&, float _amount, const IDamageSource*) {
            _record.damageTaken.emplace_back(Engine::Time::TimeSinceStart(), _amount);
        }));
    _subscriptions.push_back(_unit.OnShieldChanged.Subscribe([&_record](HexCellObject& _u) {
        _record.shieldChanged.emplace_back(Engine::Time::TimeSinceStart(), _u.CurrentShield());
    }));
}

// Two fighter squadrons meet in melee: the shielded one loses its two charges to the first two
// hits, takes life from then on while no charge comes back (hits land faster than the recovery
// delay), and wins; the last hit's source is the dying squadron itself, which strikes its
// neighbours once on death although the survivor (an enemy unit, which the cell it just left still
// lists) is found on two of those cells.
TEST(Squadrons, AScriptedSkirmishOfTwoFighterSquadronsEndsWithOneRemoved) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(8, 6);
    auto veteran =
        HcoSquadronFactory::CreateFromDefinition(Team::enemy, ground.Cell(2, 2), Fighter("veteran", 30, 2));
    auto rookie =
        HcoSquadronFactory::CreateFromDefinition(Team::player, ground.Cell(3, 2), Fighter("rookie", 20, 0));
    ASSERT_TRUE(veteran && rookie);
    EXPECT_EQ(veteran->DebugName(), "veteran_enemy_#" + std::to_string(veteran->Id()));
    ground.ListenToWeapons(*veteran);
    ground.ListenToWeapons(*rookie);
    rookie->AttributeSet().SetBaseValue(HcoAttribute::DamageOnDeath, 4.0f);
    Record veteranRecord;
    Record rookieRecord;
    std::vector<Engine::Subscription> subscriptions;
    Watch(*veteran, veteranRecord, subscriptions);
    Watch(*rookie, rookieRecord, subscriptions);

    // Until the rookie has one hit left.
    for (int frame = 0; frame < 600 && rookie->Life() > 5.0f; ++frame) ground.Step(1.0f / 60.0f);
    ASSERT_FLOAT_EQ(rookie->Life(), 5.0f);
    EXPECT_EQ(veteran->EngagedTargetHco(), rookie.get());
    EXPECT_EQ(rookie->EngagedTargetHco(), veteran.get());
    // Its first two hits on the veteran only took the charges, a second apart; every hit after them
    // took life, and no charge came back in between.
    ASSERT_EQ(veteranRecord.shieldLost.size(), 2u);
    EXPECT_NEAR(veteranRecord.shieldLost[1] - veteranRecord.shieldLost[0], 1.0, 0.03);
    ASSERT_GE(veteranRecord.damageTaken.size(), 1u);
    EXPECT_GT(veteranRecord.damageTaken.front().first, veteranRecord.shieldLost[1]);
    for (const auto& [time, shield] : veteranRecord.shieldChanged) EXPECT_LT(shield, 2.0f) << time;
    EXPECT_FLOAT_EQ(veteran->CurrentShield(), 0.0f);
    // The unshielded rookie lost 5 life a second from the first exchange.
    ASSERT_EQ(rookieRecord.damageTaken.size(), 3u);
    EXPECT_NEAR(rookieRecord.damageTaken[2].first - rookieRecord.damageTaken[0].first, 2.0, 0.05);

    // The veteran side-steps to another neighbour of the rookie while its killing shot flies: for
    // a moment it stands on one cell and is still found on the one it left.
    bool killingShotFired = false;
    subscriptions.push_back(veteran->SkirmishWeapon()->OnProjectileCreated.Subscribe(
        [&](Weapon&, const std::shared_ptr<Projectile>&) { killingShotFired = true; }));
    for (int frame = 0; frame < 120 && !killingShotFired; ++frame) ground.Step(1.0f / 60.0f);
    ASSERT_TRUE(killingShotFired);
    ASSERT_EQ(ground.Cell(2, 1).Distance(&ground.Cell(3, 2)), 1);
    veteran->TeleportTo(ground.Cell(2, 1), false);
    for (int frame = 0; frame < 10 && rookie->Life() > 0.0f; ++frame) ground.Step(1.0f / 60.0f);
    ASSERT_LE(rookie->Life(), 0.0f);
    EXPECT_EQ(std::count(ground.stepped.begin(), ground.stepped.end(), rookie), 0);
    EXPECT_TRUE(ground.Cell(3, 2).Occupants().empty());
    EXPECT_EQ(std::count(ground.stepped.begin(), ground.stepped.end(), veteran), 1);
    // The rookie's death blast of 4 struck the veteran once; every other hit it took was a shot.
    float taken = 0.0f;
    int blasts = 0;
    for (const auto& [time, amount] : veteranRecord.damageTaken) {
        taken += amount;
        if (amount == 4.0f)
            ++blasts;
        else
            EXPECT_FLOAT_EQ(amount, 5.0f) << time;
    }
    EXPECT_EQ(blasts, 1);
    EXPECT_FLOAT_EQ(veteran->Life(), 30.0f - taken);
    EXPECT_GT(veteran->Life(), 0.0f);

    // With no more hits, the charges come back one by one, 2.5 s apart, counted from the last hit.
    const double lastHit = veteranRecord.damageTaken.back().first;
    veteranRecord.shieldChanged.clear();
    ground.Step(6.0f);
    ASSERT_EQ(veteranRecord.shieldChanged.size(), 2u);
    EXPECT_NEAR(veteranRecord.shieldChanged[0].first - lastHit, 2.5, 0.05);
    EXPECT_NEAR(veteranRecord.shieldChanged[1].first - veteranRecord.shieldChanged[0].first, 2.5, 0.05);
    EXPECT_FLOAT_EQ(veteran->CurrentShield(), 2.0f);
}

TEST(Squadrons, StartingLifeFollowsTheWreckAndTheBattleshipFactorsRoundedToWholePoints) {
    Velmora::TestSupport::LogCapture log;
    struct Case {
        const char* name;
        bool battlefield;
        bool wrecked;
        float life;
        float expectedLifeMax;
        float expectedLife;
    };
    // Life 33; the battleship gives its squadrons 1.5 times their life and wrecks 0.8 times theirs.
    const Case cases[] = {
        {"full life, scaled and rounded", true, false, -1.0f, 50.0f, 50.0f},
        {"a wreck at its wrecked life, scaled and rounded", true, true, 0.0f, 50.0f, 20.0f},
        {"a given life wins", true, true, 7.0f, 50.0f, 7.0f},
        {"without a battlefield every factor is 1 (16.5 rounds to even)", false, true, -1.0f, 33.0f, 16.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<CombatGround> ground;
        if (c.battlefield) {
            ground.emplace(4, 4);
            ground->squadronMaxLifeFactor = 1.5f;
            ground->wreckedLifeFactor = 0.8f;
        }
        HcoSquadron squadron("", Team::player, SquadronFromJson(R"({"id": "bomber", "life": 33, "type": 1})"),
                             c.wrecked, c.life);
        EXPECT_FLOAT_EQ(squadron.LifeMax(), c.expectedLifeMax);
        EXPECT_FLOAT_EQ(squadron.Life(), c.expectedLife);
        EXPECT_FLOAT_EQ(squadron.RealLifeMax(), c.wrecked ? squadron.WreckedLife() : c.expectedLifeMax);
        EXPECT_EQ(squadron.GetSquadronType(), SquadronType::cruiser);
    }
}

TEST(Squadrons, ASquadronDocksOnlyWhenAPathOrATeleportEndsOnItsDeployCell) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(8, 3);
    ground.playerDeployCell = &ground.Cell(3, 1);
    auto squadron =
        HcoSquadronFactory::CreateFromDefinition(Team::player, ground.Cell(1, 1), Fighter("scout", 20, 0));
    int docked = 0;
    auto counted = squadron->OnDockReached.Subscribe([&] { ++docked; });
    // Across the deploy cell to the cell after it: no dock on the way.
    squadron->MoveTo(&ground.Cell(5, 1), true);
    for (int frame = 0; frame < 1200 && squadron->HasAPathToFollow(); ++frame) ground.Step(1.0f / 60.0f);
    EXPECT_EQ(squadron->MainCell(), &ground.Cell(5, 1));
    EXPECT_EQ(docked, 0);
    // Back onto it: the path ends there.
    squadron->MoveTo(&ground.Cell(3, 1), true);
    for (int frame = 0; frame < 1200 && squadron->HasAPathToFollow(); ++frame) ground.Step(1.0f / 60.0f);
    EXPECT_EQ(docked, 1);
    EXPECT_EQ(squadron->State(), HcoState::beingRemoved);
    // Asking to be removed already, it does not dock again.
    squadron->CheckDockReached();
    squadron->TeleportTo(ground.Cell(3, 1), false);
    EXPECT_EQ(docked, 1);

    auto jumper =
        HcoSquadronFactory::CreateFromDefinition(Team::player, ground.Cell(6, 1), Fighter("scout", 20, 0));
    int jumperDocked = 0;
    auto jumperCounted = jumper->OnDockReached.Subscribe([&] { ++jumperDocked; });
    jumper->TeleportTo(ground.Cell(3, 1), false);
    EXPECT_EQ(jumperDocked, 1);
}

TEST(Squadrons, JammingHalvesSpeedAndTheWeaponsItHasAndUnjammingRestoresExactlyOne) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(4, 4);
    auto meleeOnly =
        HcoSquadronFactory::CreateFromDefinition(Team::enemy, ground.Cell(1, 1), Fighter("scout", 20, 0));
    meleeOnly->SkirmishWeapon()->SetDamageFactor(1.7f);
    const float speed = meleeOnly->Speed();
    int jams = 0;
    int unjams = 0;
    auto jammed = meleeOnly->OnBeingJammed.Subscribe([&] { ++jams; });
    auto unjammed = meleeOnly->OnBeingUnjammed.Subscribe([&] { ++unjams; });
    meleeOnly->Jam();
    EXPECT_TRUE(meleeOnly->IsJammed());
    EXPECT_FLOAT_EQ(meleeOnly->Speed(), speed * HcoSquadron::JAM_SPEED_FACTOR);
    EXPECT_FLOAT_EQ(meleeOnly->SkirmishWeapon()->DamageFactor(), HcoSquadron::JAM_DAMAGE_FACTOR);
    EXPECT_EQ(meleeOnly->RangedWeapon(), nullptr);
    meleeOnly->UnJam();
    EXPECT_FALSE(meleeOnly->IsJammed());
    EXPECT_FLOAT_EQ(meleeOnly->Speed(), speed);
    EXPECT_FLOAT_EQ(meleeOnly->SkirmishWeapon()->DamageFactor(), 1.0f);
    EXPECT_EQ(jams, 1);
    EXPECT_EQ(unjams, 1);
}

TEST(Squadrons, AMissingDefinitionGivesNoSquadron) {
    Velmora::TestSupport::LogCapture log;
    log.Expect("Cannot create a squadron from def ghost, definition do not exists");
    CombatGround ground(3, 3);
    EXPECT_EQ(HcoSquadronFactory::CreateFromDefinition(Team::enemy, ground.Cell(1, 1), "ghost"), nullptr);
    EXPECT_TRUE(ground.Cell(1, 1).Occupants().empty());
    EXPECT_TRUE(ground.stepped.empty());
}

}  // namespace
}  // namespace Velmora::Fight
