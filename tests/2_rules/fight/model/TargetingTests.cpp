#include "CombatGround.h"

#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using TestSupport::CombatGround;
using TestSupport::MakeTarget;

WeaponData Gun(float _fireBySeconds, float _damages, int _range) {
    WeaponData data;
    data.projectileCount = 1;
    data.fireBySeconds = _fireBySeconds;
    data.range = _range;
    data.projectileData.damages = _damages;
    data.projectileData.speed = 50.0f;
    data.projectileData.gabarit = HexGabarit(std::vector<HexGabaritItem>{HexGabaritItem(0, 0)});
    return data;
}

std::shared_ptr<HexCellObject> TargetingFighter(CombatGround& _ground, Team _team, int _x, int _y) {
    auto unit = _ground.Place(MakeTarget(_team, 50.0f), _x, _y);
    auto melee = std::make_shared<Weapon>(Gun(2.0f, 1.0f, 1), nullptr);
    melee->SetFireWhenPossible(true);
    unit->SetSkirmishWeapon(melee);
    return unit;
}

TEST(Targeting, NeighboursEngageEachOtherOnceAndAllShotsDueInAFrameAreFired) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(6, 6);
    auto a = TargetingFighter(ground, Team::player, 2, 2);
    auto b = TargetingFighter(ground, Team::enemy, 3, 2);
    a->UpdateSkirmishTarget();
    b->UpdateSkirmishTarget();
    EXPECT_EQ(a->EngagedTargetHco(), b.get());
    EXPECT_EQ(b->EngagedTargetHco(), a.get());
    EXPECT_EQ(a->EnemiesTargetingMeFromMelee(), std::vector<HexCellObject*>{b.get()});
    int shots = 0;
    auto counted = a->SkirmishWeapon()->OnProjectileCreated.Subscribe(
        [&](Weapon&, const std::shared_ptr<Projectile>&) { ++shots; });
    a->SkirmishWeapon()->InstantCharge(3.0f);  // two periods banked, then the one that comes due
    a->UpdateFireOnEngagedEnemies(0.0f);
    EXPECT_EQ(shots, 3);
}

// A chase order re-targets the melee at once: the chased neighbour is engaged before the chase
// path is planned, not at the next update.
TEST(Targeting, ChasingANeighbourEngagesItAtOnce) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(6, 6);
    auto a = TargetingFighter(ground, Team::player, 2, 2);
    auto b = TargetingFighter(ground, Team::enemy, 3, 2);
    auto c = TargetingFighter(ground, Team::enemy, 1, 2);
    a->UpdateSkirmishTarget();
    ASSERT_NE(a->EngagedTargetHco(), nullptr);
    const std::shared_ptr<HexCellObject> other = a->EngagedTargetHco() == b.get() ? c : b;
    a->Chase(other);
    EXPECT_TRUE(a->IsChasing());
    EXPECT_EQ(a->EngagedTargetHco(), other.get());
}

// Only what a squadron's construction lets move may move; other units stay where they are put.
TEST(Targeting, APlainUnitCannotMove) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(6, 6);
    auto unit = ground.Place(MakeTarget(Team::player, 10.0f), 2, 2);
    EXPECT_FALSE(unit->CanMove(false));
    EXPECT_FALSE(unit->HasAbilityToMove());
}

// A stun without an end does not deactivate a unit that has nothing to take away (no speed, no
// weapon): only a stun with time left does, and only that one is announced at the next update.
TEST(Targeting, AnUntimedStunAloneDoesNotDeactivate) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(6, 6);
    auto untimed = ground.Place(MakeTarget(Team::player, 10.0f), 2, 2);
    auto timed = ground.Place(MakeTarget(Team::player, 10.0f), 4, 4);
    std::vector<std::string> changes;
    std::vector<Engine::Subscription> listeners;
    for (const auto& unit : {untimed, timed}) {
        listeners.push_back(unit->OnDeactivatedChanged.Subscribe(
            [&changes](HexCellObject& _unit) { changes.push_back(_unit.DebugName()); }));
    }
    untimed->Stun(&ground, -1.0f);
    timed->Stun(&ground, 2.0f);
    EXPECT_FALSE(untimed->IsDeactivated());
    EXPECT_TRUE(timed->IsDeactivated());
    untimed->Update(0.1f);
    timed->Update(0.1f);
    EXPECT_EQ(changes, std::vector<std::string>{timed->DebugName()});
}

// As written, a firing that launches nothing leaves the weapon ready and the melee loop never ends.
TEST(Targeting, AMeleeLoopWhoseFiringLaunchesNothingStops) {
    Velmora::TestSupport::LogCapture log;
    log.Expect("Projectile source should not be null");
    CombatGround ground(6, 6);
    auto a = TargetingFighter(ground, Team::player, 2, 2);
    auto b = TargetingFighter(ground, Team::enemy, 3, 2);
    a->UpdateSkirmishTarget();
    a->SkirmishWeapon()->SetSource({});
    a->SkirmishWeapon()->InstantCharge(1.0f);
    a->UpdateFireOnEngagedEnemies(0.0f);
    EXPECT_TRUE(a->SkirmishWeapon()->IsReadyToFire());
}

// As written, risks are removed from the cells the current range reaches, so a range that shrank
// leaves risks behind on the outer ring.
TEST(Targeting, RisksLeaveEveryCellTheyWerePutOn) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(9, 9);
    auto gunner = ground.Place(MakeTarget(Team::enemy, 50.0f), 4, 4);
    gunner->SetSkirmishWeapon(std::make_shared<Weapon>(Gun(1.0f, 2.0f, 1), nullptr));
    gunner->SetRangedWeapon(std::make_shared<Weapon>(Gun(1.0f, 3.0f, 3), nullptr));
    gunner->RefreshRisks();
    EXPECT_FLOAT_EQ(ground.Cell(4, 1).GetRiskFor(Team::player, CellRiskType::Ranged), 3.0f);
    EXPECT_FLOAT_EQ(ground.Cell(5, 4).GetRiskFor(Team::player, CellRiskType::Skirmish), 2.0f);
    gunner->RangedWeapon()->SetRange(2);
    gunner->UnregisterRangedRisks();
    gunner->UnregisterSkirmishRisks();
    for (const auto& cell : ground.grid.Cells()) {
        if (cell) {
            EXPECT_FLOAT_EQ(cell->GetRiskFor(Team::player), 0.0f) << cell->ToString();
        }
    }
}

}  // namespace
}  // namespace Velmora::Fight
