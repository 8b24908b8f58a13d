#include "8_program/app/FightSceneFixture.h"

#include "2_rules/fight/model/Projectile.h"

namespace Velmora::App::Testing {
namespace {

// The player's battleship weapons are drawn in the top view beside the battlefield, on the HUD's
// screen-space canvas: a shot leaves from the turret's place on the fight's plane and reaches the
// enemy's battleship, whose hull it damages (a shot that started at the turret's screen
// coordinates took tens of seconds to arrive).
TEST_F(FightSceneViewsTest, AMissileFromTheTopViewsTurretReachesTheEnemysBattleshipAndDamagesIt) {
    ASSERT_NE(EnterFight(), nullptr);
    Fight::Battlefield& battlefield = *Fight::Battlefield::Instance();
    PlayerStatus::BattleshipState& ours = battlefield.PlayerBattleship()->BattleshipState();
    const auto dock = std::dynamic_pointer_cast<Fight::Dock>(ours.WeaponDocks()[0]);
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(dock->Candidates(), nullptr);
    std::shared_ptr<Fight::DeployableWeapon> missile;
    for (const auto& candidate : *dock->Candidates()) {
        auto weapon = std::dynamic_pointer_cast<Fight::DeployableWeapon>(candidate);
        if (weapon != nullptr && weapon->GetWeapon().Data().isAbleToPierceArmour) missile = weapon;
    }
    ASSERT_NE(missile, nullptr) << "the starting hangar holds a weapon that pierces armour";
    ASSERT_TRUE(Fight::HudOrders::DeployOnDock(dock, missile));
    Fight::Battlefield::SetNormalSpeed();
    for (int i = 0; i < 600 && dock->State() != Fight::DockState::deployed; ++i) StepFrames(1);
    for (int i = 0; i < 600 && !missile->GetWeapon().IsReadyToFire(); ++i) StepFrames(1);
    ASSERT_TRUE(missile->GetWeapon().IsReadyToFire());

    std::shared_ptr<Fight::Projectile> shot;
    Engine::Subscription fired = missile->GetWeapon().OnProjectileCreated.Subscribe(
        [&shot](Fight::Weapon&, const std::shared_ptr<Fight::Projectile>& _shot) {
            if (shot == nullptr) shot = _shot;
        });
    auto* theirs = dynamic_cast<Fight::BattleshipStateForFight*>(battlefield.EnemyBattleship().get());
    ASSERT_NE(theirs, nullptr);
    const float lifeBefore = theirs->GetTotalLife();
    Fight::HexCell& target = *theirs->BattleshipParts().front()->MainCell();
    missile->StartFiringAt(target);
    for (int i = 0; i < 120 && shot == nullptr; ++i) StepFrames(1);
    ASSERT_NE(shot, nullptr);
    const Engine::Vector3 from = shot->Position();
    EXPECT_LT((from - target.Position()).Magnitude(), 30.0f) << "the shot leaves from beside the battlefield";
    for (int i = 0; i < 600 && !shot->ShouldBeRemoved(); ++i) StepFrames(1);
    EXPECT_TRUE(shot->ShouldBeRemoved()) << "the shot arrives within seconds";
    EXPECT_LT(theirs->GetTotalLife(), lifeBefore) << "the missile damages the enemy's hull";
}

}  // namespace
}  // namespace Velmora::App::Testing
