/*
 * Fires shots and weapons on small grids and checks what they strike, how chains and blasts
 * spread, and how spent shots are used again. A test places targets, fires from a cell, advances
 * time and then reads lives, impact counts and removal flags. Time reaches the objects in the
 * ground's `stepped` list, so a shot created outside it has to be added there or updated by hand.
 * Spent shots wait in a store shared by the whole program, so the tests that count them empty it
 * first and again at the end.
 */
#include "CombatGround.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSpawned.h"
#include "2_rules/fight/model/IFleetMember.h"
#include "2_rules/fight/model/PositionVector.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using TestSupport::CombatGround;
using TestSupport::MakeTarget;
using Type = Tools::AttributeModifierType;

// The shape has one item at (0, 0), so the direct strike covers the struck cell alone. Fields not
// set here keep their defaults, and tests change them on the returned copy.
ProjectileData OneCellShot(float _damages, float _speed) {
    ProjectileData data;
    data.damages = _damages;
    data.speed = _speed;
    data.gabarit = HexGabarit(std::vector<HexGabaritItem>{HexGabaritItem(0, 0)});
    return data;
}

// Every shot made here leaves from cell (0, 0). With a weapon, its listeners are told about the
// shot, so a counter subscribed beforehand includes it. The returned pointer lets a test read the
// shot after the flight.
std::shared_ptr<Projectile> Fire(CombatGround& _ground, const std::shared_ptr<IWithPosition>& _target,
                                 const ProjectileData& _data,
                                 const std::shared_ptr<Weapon>& _weapon = nullptr) {
    auto shot =
        std::make_shared<Projectile>(_ground.Cell(0, 0).shared_from_this(), _target, _data, 1.0f, _weapon);
    if (_weapon) _weapon->NotifyProjectileCreation(shot);
    _ground.stepped.push_back(shot);
    return shot;
}

TEST(Projectiles, AChainSpreadsAlongPropagatingUnitsAtMostTenStepsAndNeverTwiceOnACell) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(16, 3);
    std::vector<std::shared_ptr<HexCellObject>> line;
    for (int x = 0; x < 16; ++x) line.push_back(ground.Place(MakeTarget(Team::enemy, 100.0f), x, 1));
    WeaponData data;
    data.fireBySeconds = 1.0f;
    data.projectileData = OneCellShot(5.0f, 1000.0f);
    data.projectileData.propagationType = ProjectilePropagationType::HcoChain;
    auto weapon = std::make_shared<Weapon>(data, nullptr);
    int created = 0;
    // Passes the links to the ground, so that they are stepped and can create further links in
    // turn. The count includes the first shot, which Fire announces.
    auto count =
        weapon->OnProjectileCreated.Subscribe([&](Weapon&, const std::shared_ptr<Projectile>& _shot) {
            ++created;
            ground.stepped.push_back(_shot);
        });
    Fire(ground, ground.Cell(0, 1).shared_from_this(), data.projectileData, weapon);
    ground.Step(60.0f, 0.1f);
    // The first strike and ten generations of links; every unit hit once.
    for (int x = 0; x < 16; ++x) {
        SCOPED_TRACE(x);
        // Unit 0 takes the first strike and units 1 to 10 one link each, 100 - 5 = 95. Units 11 to
        // 15 lie beyond the tenth link and keep 100. A second hit on a cell would show as 90.
        EXPECT_FLOAT_EQ(line[static_cast<std::size_t>(x)]->Life(), x <= 10 ? 95.0f : 100.0f);
    }
    EXPECT_EQ(created, 1 + 10);
}

TEST(Projectiles, ATargetDriftingAThirdCellDropsTheShotWithoutImpact) {
    Velmora::TestSupport::LogCapture log;
    for (const auto& [drift, hit] : {std::pair{2, true}, std::pair{3, false}}) {
        CombatGround ground(8, 3);
        auto target = ground.Place(MakeTarget(Team::enemy, 10.0f), 2, 1);
        ProjectileData data = OneCellShot(4.0f, 0.5f);
        data.damageUnitOnly = true;
        auto shot = Fire(ground, target, data);
        int impacts = 0;
        auto counted = shot->OnImpact.Subscribe([&](Projectile&, Engine::Vector3) { ++impacts; });
        // The move happens after firing and before the first step, so the shot has to cope with a
        // target that is no longer where it was aimed.
        target->SetPosition(ground.Cell(2 + drift, 1));
        ground.Step(20.0f, 0.1f);
        // A dropped shot raises no impact event, so anything waiting for OnImpact hears nothing;
        // the life stays at 10 instead of 10 - 4 = 6.
        EXPECT_EQ(impacts, hit ? 1 : 0) << drift;
        EXPECT_FLOAT_EQ(target->Life(), hit ? 6.0f : 10.0f) << drift;
    }
}

// As written, a shot with no flight speed never arrives, a shot made without a weapon puts every
// timed modifier on for 0 s, and an effect factor turns an untimed modifier or hazard into a timed
// one; each row fails on that behaviour.
TEST(Projectiles, ShotsWithoutSpeedOrWeaponAndUntimedEffectsBehaveSoundly) {
    Velmora::TestSupport::LogCapture log;
    {
        SCOPED_TRACE("a shot with speed 0 lands on its first step");
        CombatGround ground(4, 4);
        auto target = ground.Place(MakeTarget(Team::enemy, 10.0f), 2, 2);
        auto shot = Fire(ground, target, OneCellShot(3.0f, 0.0f));
        ground.Step(1.0f / 60.0f);
        EXPECT_TRUE(shot->ShouldBeRemoved());
        EXPECT_FLOAT_EQ(target->Life(), 7.0f);
    }
    {
        SCOPED_TRACE("a shot made without a weapon keeps its modifiers' durations");
        CombatGround ground(4, 4);
        auto target = ground.Place(MakeTarget(Team::enemy, 10.0f), 2, 2);
        ProjectileData data = OneCellShot(0.0f, 100.0f);
        data.projectileModifiers.emplace_back(HcoAttributeModifierName::OfficerBoostSpeed,
                                              HcoAttribute::Speed, Type::Multiply, 2.0f, 3.0f);
        ground.stepped.push_back(target);
        Fire(ground, target, data);
        ground.Step(0.5f);
        EXPECT_TRUE(target->HasModifiersFrom("OfficerBoostSpeed"));
        ground.Step(3.0f);
        EXPECT_FALSE(target->HasModifiersFrom("OfficerBoostSpeed"));
    }
    {
        SCOPED_TRACE("an untimed modifier and an untimed hazard stay untimed under an effect factor");
        CombatGround ground(4, 4);
        auto target = ground.Place(MakeTarget(Team::enemy, 10.0f), 2, 2);
        WeaponData data;
        data.fireBySeconds = 1.0f;
        data.projectileData = OneCellShot(0.0f, 100.0f);
        data.projectileData.projectileModifiers.emplace_back(
            HcoAttributeModifierName::OfficerBoostSpeed, HcoAttribute::Speed, Type::Multiply, 2.0f, -1.0f);
        data.projectileData.weaponHcoData.enabled = true;
        data.projectileData.weaponHcoData.spawnedHcoKey = "wreckage";
        data.projectileData.weaponHcoData.hcoLifeSpan = HcoSpawned::INFINITE_LIFE_SPAN;
        auto weapon = std::make_shared<Weapon>(data, nullptr);
        weapon->AttributeSet().SetBaseValue(WeaponAttributes::EffectLastingFactor, 2.0f);
        auto shot = std::make_shared<Projectile>(ground.Cell(0, 0).shared_from_this(), target,
                                                 data.projectileData, 1.0f, weapon);
        shot->SetEffectDurationFactor(weapon->EffectLastingFactor());
        ground.stepped.push_back(shot);
        ground.Step(30.0f, 0.5f);
        EXPECT_TRUE(target->HasModifiersFrom("OfficerBoostSpeed"));
        const bool hazardStays = std::any_of(
            ground.stepped.begin(), ground.stepped.end(),
            [](const auto& _item) { return dynamic_cast<const HcoSpawned*>(_item.get()) != nullptr; });
        EXPECT_TRUE(hazardStays);
    }
}

// A shot aimed where no cell is (beside the grid, where the boss's bombardment of the player's hull
// falls, or on an edge cell trimmed away) lands where it was aimed: its impact is announced at
// that point, so what waits for it still happens, and it strikes no cell and reports nothing.
TEST(Projectiles, AShotAimedWhereNoCellIsLandsThereAndStrikesNothing) {
    Velmora::TestSupport::LogCapture log;
    struct Case {
        const char* name;
        Engine::Vector3 aim;
        bool trimmed;
    };
    // Serves to work out positions. It has the same 6 by 4 size as the grids used below, so its
    // points are valid on them.
    CombatGround probe(6, 4);
    const Engine::Vector2 corner = probe.grid.ComputeCellPosAt(0, 3);
    const Engine::Vector2 trimmed = probe.grid.ComputeCellPosAt(5, 3);
    const Case cases[] = {
        {"beside the grid's corner", Engine::Vector3(corner.x - 1.5f, corner.y - 1.0f, 0.0f), false},
        {"on a trimmed edge cell", Engine::Vector3(trimmed.x, trimmed.y, 0.0f), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatGround ground(6, 4);
        // Stands in the corner cell next to the first aim point. Its full life at the end shows
        // that the shot did not settle for the nearest cell; a strike would leave 10 - 6 = 4.
        auto near = ground.Place(MakeTarget(Team::enemy, 10.0f), 0, 3);
        if (c.trimmed) ground.grid.RemoveCellAt(Coords{5, 3});
        // Confirms the premise: if a cell covered the aim point, the rest would test an ordinary
        // strike.
        ASSERT_EQ(ground.grid.GetCellAt(Engine::Vector2(c.aim.x, c.aim.y)), nullptr);
        auto shot = Fire(ground, std::make_shared<PositionVector>(c.aim), OneCellShot(6.0f, 50.0f));
        std::vector<Engine::Vector3> impacts;
        auto landed =
            shot->OnImpact.Subscribe([&](Projectile&, Engine::Vector3 _at) { impacts.push_back(_at); });
        ground.Step(2.0f);
        EXPECT_TRUE(shot->ShouldBeRemoved());
        ASSERT_EQ(impacts.size(), 1u);
        EXPECT_FLOAT_EQ(impacts[0].x, c.aim.x);
        EXPECT_FLOAT_EQ(impacts[0].y, c.aim.y);
        EXPECT_FLOAT_EQ(near->Life(), 10.0f);
    }
}

// Shots made ahead of a fight wait among the spent ones, up to the count asked for, and fly as any
// spent shot does: started anew, their handlers heard, back among the spent when let go.
TEST(Projectiles, PreparedShotsWaitAmongTheSpentOnesAndFlyLikeThem) {
    Velmora::TestSupport::LogCapture log;
    // The store outlives a test, so shots left by an earlier one would spoil the counts.
    Projectile::FreeSpentShots();
    Projectile::PrepareSpentShots(3);
    EXPECT_EQ(Projectile::SpentShotCount(), 3);
    // The number is a level to fill up to, not an amount to add: asking for 2 with 3 waiting
    // changes nothing, and neither does -1.
    Projectile::PrepareSpentShots(2);
    EXPECT_EQ(Projectile::SpentShotCount(), 3) << "never fewer than already wait";
    Projectile::PrepareSpentShots(-1);
    EXPECT_EQ(Projectile::SpentShotCount(), 3);

    CombatGround ground(8, 3);
    int impacts = 0;
    {
        // Create takes a waiting shot when there is one, 3 - 1 = 2. When the last pointer goes at
        // the end of this block, the shot returns and the count is 3 again.
        auto shot =
            Projectile::Create(ground.Cell(0, 0).shared_from_this(), ground.Cell(0, 1).shared_from_this(),
                               OneCellShot(5.0f, 1000.0f), 1.0f, std::weak_ptr<Weapon>());
        EXPECT_EQ(Projectile::SpentShotCount(), 2);
        EXPECT_EQ(shot->Position(), ground.Cell(0, 0).Position());
        EXPECT_EQ(shot.get(), shot->shared_from_this().get());
        const Engine::Subscription listener =
            shot->OnImpact.Subscribe([&](Projectile&, Engine::Vector3) { ++impacts; });
        // One update of 60 s at speed 1000 covers the whole flight. The test does not put the shot
        // in the stepped list, so it is updated by hand.
        shot->Update(60.0f);
        EXPECT_TRUE(shot->ShouldBeRemoved());
    }
    ground.stepped.clear();
    EXPECT_EQ(impacts, 1);
    EXPECT_EQ(Projectile::SpentShotCount(), 3);
    Projectile::FreeSpentShots();
    EXPECT_EQ(Projectile::SpentShotCount(), 0);
}

// A spent shot flies again as a new one: whoever held the old one sees it gone, its old handlers
// hear nothing of the new flight, and the new flight starts from nothing of the old (its weapon,
// its removal, its speed, its kind of strike).
TEST(Projectiles, ASpentShotFliesAgainAsANewOneThatKeepsNothingOfTheOld) {
    Velmora::TestSupport::LogCapture log;
    Projectile::FreeSpentShots();
    CombatGround ground(8, 3);
    WeaponData data;
    data.fireBySeconds = 1.0f;
    data.projectileData = OneCellShot(5.0f, 1000.0f);
    data.projectileData.damageUnitOnly = true;
    auto weapon = std::make_shared<Weapon>(data, nullptr);
    std::weak_ptr<Projectile> oldHandle;
    const Projectile* oldAddress = nullptr;
    std::uint64_t oldSerial = 0;
    int oldImpacts = 0;
    Engine::Subscription oldListener;
    {
        auto shot =
            Projectile::Create(ground.Cell(0, 0).shared_from_this(), ground.Cell(0, 1).shared_from_this(),
                               data.projectileData, 1.0f, weapon);
        weapon->NotifyProjectileCreation(shot);
        oldListener = shot->OnImpact.Subscribe([&](Projectile&, Engine::Vector3) { ++oldImpacts; });
        oldHandle = shot;
        // Kept for comparing addresses and never dereferenced, since the shot it points to comes
        // to its end with this block.
        oldAddress = shot.get();
        oldSerial = shot->Serial();
        shot->SetSpeed(3.0f);
        shot->Update(60.0f);
        ASSERT_TRUE(shot->ShouldBeRemoved());
        EXPECT_EQ(oldImpacts, 1);
    }
    ground.stepped.clear();
    // The weak pointer expires although the storage is kept for reuse, so holders of the old shot
    // cannot reach the new one through it.
    EXPECT_TRUE(oldHandle.expired());
    ASSERT_EQ(Projectile::SpentShotCount(), 1);

    const ProjectileData plain = OneCellShot(2.0f, 0.0f);
    auto again =
        Projectile::Create(ground.Cell(3, 0).shared_from_this(), ground.Cell(3, 1).shared_from_this(), plain,
                           1.0f, std::weak_ptr<Weapon>());
    // The same address proves that the storage was reused. Without this, the checks below could
    // pass on a brand new object.
    EXPECT_EQ(again.get(), oldAddress);
    EXPECT_EQ(Projectile::SpentShotCount(), 0);
    EXPECT_TRUE(oldHandle.expired());
    EXPECT_GT(again->Serial(), oldSerial);
    EXPECT_FALSE(again->ShouldBeRemoved());
    EXPECT_FALSE(again->HasWeaponOrigin());
    EXPECT_TRUE(again->FirstSpreadProjectile().expired());
    EXPECT_EQ(again->SpreadIterationLeft(), Projectile::SPREAD_ITERATION_MAX);
    EXPECT_FLOAT_EQ(again->Data().speed, 0.0f);
    EXPECT_FALSE(again->Data().damageUnitOnly);
    EXPECT_EQ(again->Position(), ground.Cell(3, 0).Position());
    EXPECT_EQ(again->OnImpact.HandlerCount(), 0u);
    EXPECT_EQ(again.get(), again->shared_from_this().get());
    again->Update(0.1f);
    EXPECT_TRUE(again->ShouldBeRemoved());
    EXPECT_EQ(oldImpacts, 1);
    EXPECT_FALSE(oldListener.Active());
    // Letting go comes before emptying the store. In the other order the shot would return to the
    // store at the end of the test and be left there for the next one.
    again.reset();
    Projectile::FreeSpentShots();
    EXPECT_EQ(Projectile::SpentShotCount(), 0);
}

TEST(Weapons, CountdownsRunAtTheReloadFactorAndBankedChargeFiresTwiceOnlyWhenKept) {
    Velmora::TestSupport::LogCapture log;
    WeaponData data;
    data.fireBySeconds = 2.0f;
    data.aimingDuration = 0.2f;
    data.range = 3;
    data.projectileData = OneCellShot(1.0f, 5.0f);
    CombatGround ground(4, 4);
    auto target = ground.Place(MakeTarget(Team::enemy, 10.0f), 2, 2);
    for (const float factor : {1.0f, 2.0f}) {
        Weapon weapon(data, nullptr);
        // Two shots a second means 0.5 s between shots; taking off the 0.2 s of aiming leaves 0.3
        // s of cooling.
        EXPECT_FLOAT_EQ(weapon.BaseTimeLeftBeforeWeaponCooled(), 0.3f);
        weapon.AttributeSet().SetBaseValue(WeaponAttributes::ReloadSpeedFactor, factor);
        weapon.SetTarget(target);
        int frames = 0;
        // The limit of 1000 frames, 10 s, ends the loop if the weapon never becomes ready; the
        // check below then fails.
        while (!weapon.IsReadyToFire() && frames < 1000) {
            weapon.Update(0.01f);
            ++frames;
        }
        // Cooling and aiming together take 0.5 s at factor 1 and 0.25 s at factor 2, so the factor
        // speeds up both. The tolerance is a little over one frame of 0.01 s.
        EXPECT_NEAR(frames * 0.01f, 0.5f / factor, 0.011f) << factor;
    }
    for (const bool keep : {true, false}) {
        auto weapon = std::make_shared<Weapon>(WeaponData{0, 2.0f, 0.0f, OneCellShot(1.0f, 5.0f), 1}, nullptr,
                                               ground.Cell(0, 0).weak_from_this());
        weapon->SetFireWhenPossible(keep);
        weapon->InstantCharge(2.0f);
        int shots = 0;
        auto counted = weapon->OnProjectileCreated.Subscribe(
            [&](Weapon&, const std::shared_ptr<Projectile>&) { ++shots; });
        // No update runs between the two attempts, so a second shot can come only from the banked
        // charge. With the flag off the surplus is not kept and one shot is fired.
        for (int i = 0; i < 2; ++i) {
            if (weapon->IsReadyToFire()) weapon->StartFiring(target, false);
        }
        EXPECT_EQ(shots, keep ? 2 : 1) << keep;
    }
}

// A battleship as the weapons it owns see it.
class Owner : public IFleetMember {
public:
    explicit Owner(Team _team) : team(_team) {}
    FleetMemberType FleetType() const override { return FleetMemberType::Battleship; }
    Team FleetTeam() const override { return team; }
    std::string FleetDebugName() const override { return "owner"; }
    Team team;
};

// An enemy shot that melts one of its own side's units down on the cell it strikes (2, 2); the blast
// (30 + 0.3 x the melted unit's life) hits the units around, the player's battleship mutator
// sparing the melted unit's side.
TEST(Projectiles, AMeltdownBlowsUpOneUnitOfTheShootersSideAndBlastsItsSurroundings) {
    Velmora::TestSupport::LogCapture log;
    struct Case {
        const char* name;
        bool company;  // a player unit shares the struck cell
        bool mutator;  // the player's battleship spares the melted unit's side
        bool ownUnit;  // a unit of the shooter's side stands in the struck cell
        float companion, neighbourPlayer, neighbourEnemy;
    };
    // The melted unit has 40 life, so the blast is 30 + 0.3 * 40 = 42 and a unit caught in it
    // drops from 100 to 58. With nothing to melt there is no blast, and the last row stays at 100.
    const Case cases[] = {
        {"a crowded cell", true, false, true, 58.0f, 58.0f, 58.0f},
        {"alone in its cell, the cell itself takes nothing", false, false, true, 100.0f, 58.0f, 58.0f},
        {"the mutator spares the melted unit's side", true, true, true, 58.0f, 58.0f, 100.0f},
        {"nothing of the shooter's side to melt", true, false, false, 100.0f, 100.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatGround ground(5, 5);
        if (c.mutator) {
            ground.battleships.push_back(Team::player);
            ground.systems.push_back(PlayerStatus::AuxiliarySystemType::MutatorHousekb);
        }
        std::shared_ptr<HexCellObject> melted;
        if (c.ownUnit) melted = ground.Place(MakeTarget(Team::enemy, 40.0f), 2, 2);
        // A battleship part of that side is never melted (and, armoured, shrugs the blast off).
        auto part =
            ground.Place(std::make_shared<HcoBattleshipPart>(Team::enemy, PlayerStatus::BattleshipRoom::Hull),
                         c.company ? 2 : 4, c.company ? 2 : 4);
        part->SetLifeMax(500.0f);
        part->SetLife(500.0f);
        // Without company it waits at (0, 0), three steps from the strike, where the blast does
        // not reach; hence 100 in the second row.
        auto companion = ground.Place(MakeTarget(Team::player, 100.0f), c.company ? 2 : 0, c.company ? 2 : 0);
        auto neighbourPlayer = ground.Place(MakeTarget(Team::player, 100.0f), 3, 2);
        auto neighbourEnemy = ground.Place(MakeTarget(Team::enemy, 100.0f), 3, 2);
        // The weapon gets a plain pointer to the owner, so the owner is declared first and is
        // destroyed after the weapon.
        Owner owner(Team::enemy);
        WeaponData data;
        data.fireBySeconds = 1.0f;
        // No direct damage, so a loss of life can come only from the meltdown.
        data.projectileData = OneCellShot(0.0f, 100.0f);
        data.projectileData.engineMeltdown = true;
        auto weapon = std::make_shared<Weapon>(data, &owner);
        Fire(ground, ground.Cell(2, 2).shared_from_this(), data.projectileData, weapon);
        ground.Step(0.5f);
        if (melted) {
            EXPECT_LE(melted->Life(), 0.0f);
        }
        EXPECT_FLOAT_EQ(part->Life(), 500.0f);
        EXPECT_FLOAT_EQ(companion->Life(), c.companion);
        EXPECT_FLOAT_EQ(neighbourPlayer->Life(), c.neighbourPlayer);
        EXPECT_FLOAT_EQ(neighbourEnemy->Life(), c.neighbourEnemy);
    }
}

}  // namespace
}  // namespace Velmora::Fight
