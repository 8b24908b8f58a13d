#include "CombatGround.h"

#include "fight/model/HcoSquadron.h"
#include "fight/model/HcoSquadronFactory.h"

#include "engine/Time.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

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
        "shield": {"maxValue": )" + std::to_string(_shield) + R"(, "recoverDelay": 2.5, "recoverAmount": 1},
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
    _subscriptions.push_back(_unit.OnDamageTaken.Subscribe([&_record](HexCellObject&, float _amount, const IDamageSource*) {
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
    auto veteran = HcoSquadronFactory::CreateFromDefinition(Team::enemy, ground.Cell(2, 2), Fighter("veteran", 30, 2));
    auto rookie = HcoSquadronFactory::CreateFromDefinition(Team::player, ground.Cell(3, 2), Fighter("rookie", 20, 0));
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
        if (amount == 4.0f) ++blasts;
        else EXPECT_FLOAT_EQ(amount, 5.0f) << time;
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

}  // namespace
}  // namespace Velmora::Fight
