/*
 * Plays short scripted fights between two battleships and measures what each auxiliary system and
 * mutator changes in them. In the table tests a script returns one number, and the loop runs it in
 * a new fight with the system or mutator and again without, comparing each result with its own
 * expected value. Whatever is under test goes on the battleship before Start, which brings both
 * battleships into the fight; squadrons are added afterwards. Time moves only when Run steps it.
 * The battlefield, the scene and the team relations are global, so each fight is torn down before
 * the next is built.
 */
#include "2_rules/playerstatus/BattleshipTestSupport.h"
#include "support/TestBattleship.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/fight/flow/auxsys/PhalanxRules.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/AuxiliarySystemTypeExtension.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Time.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/ISquadronUnit.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "2_rules/playerstatus/mutators/MutatorChurch.h"
#include "4_game/gamestate/GameState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Velmora::Fight {
namespace {

using PlayerStatus::AuxiliarySystemType;
using PlayerStatus::Team;

// A squadron unit as the hangar repair reads it: 10 life of 30.
class HurtSquadron : public ISquadronUnit {
public:
    float Life() const override { return 10.0f; }
    float LifeMax() const override { return 30.0f; }
    // The unit stands for a docked squadron, so it must not report itself on the battlefield.
    bool IsOnBattlefield() const override { return false; }
    bool HasAbility(HcoAbilityName) const override { return false; }
    void Heal(float) override {}
    bool PreventNextDockLock() const override { return false; }
    void SetPreventNextDockLock(bool) override {}
};

// The shipped content, the real fight side and a 14 x 10 battlefield with two real battleships,
// each on four parts with two hull bars of 30 and one weapon dock. Each case builds a new fight.
class AuxiliarySystemsInFightTest : public PlayerStatus::TestSupport::BattleshipTest {
protected:
    // The base fixture and the side factory come first, because NewFight already builds both
    // battleships. Every test therefore starts with a fight prepared but not running.
    void SetUp() override {
        BattleshipTest::SetUp();
        FightSideFactory::Register();
        log.Allow("Wwise/WwiseEventLinks");
        NewFight();
    }

    void TearDown() override {
        // The fight ends before the global state behind it is reset. Speed, action makers, scene
        // and team relations are static and would otherwise carry over into the next test of the
        // same process.
        EndFight();
        Battlefield::ResetSpeed();
        DeployableOfficer::ResetActionMakers();
        GameState::SetCurrentScene(SceneName::none, false);
        PlayerStatus::TeamExtensions::Reset();
        BattleshipTest::TearDown();
    }

public:
    // The table's scripts drive the fixture.
    void NewFight() {
        // Makes repeated calls possible: the table tests call NewFight for each run, which also
        // discards the fight SetUp had prepared.
        EndFight();
        Battlefield::ResetSpeed();
        // Restarts the counter so that a fight doesn't depend on how many objects earlier fights
        // created.
        HexCellObject::ResetCounter();
        GameState::SetCurrentScene(SceneName::Fight, false);
        // Only a plain pointer to the global instance is kept, so it has to be fetched again for
        // each new fight.
        battlefield = &Battlefield::CreateInstance();
        grid = &battlefield->SetGrid(14, 10, 0.5f);
        player = AddBattleship(Team::player);
        enemy = AddBattleship(Team::enemy);
    }

    void EndFight() {
        // The instance may already be gone, since a fight that is won clears itself during Run.
        // Where it still exists, it is cleared before the battleships are released.
        if (Battlefield::Instance() != nullptr) Battlefield::Clear();
        player.reset();
        enemy.reset();
        battlefield = nullptr;
    }

    std::shared_ptr<BattleshipStateForFight> AddBattleship(Team _team) {
        Velmora::TestSupport::TestBattleship ship;
        // Leaves room for several systems at once; one test below puts three on the same
        // battleship.
        ship.maxAuxiliarySystemCount = 4;
        ship.roomsMaxHeat.reset();
        return ship.Build(_team, battlefield, definitions);
    }

    // Both battleships join the fight (their systems with them) and the fight runs.
    void Start() {
        // Both sides are initialised before the state turns to InProgress, so no step of the
        // running fight sees a battleship without its systems and mutator.
        player->InitForFight();
        enemy->InitForFight();
        Battlefield::ChangeState(Battlefield::FightState::InProgress);
        Battlefield::SetNormalSpeed();
        // Weapons put in their docks before the opening finish deploying.
        const auto deploying = [this] {
            for (const auto* side : {player.get(), enemy.get()}) {
                for (const auto& dock : side->BattleshipState().WeaponDocks()) {
                    // An empty dock doesn't hold the start up; only a dock that has a weapon still
                    // on its way counts.
                    if (dock->CurrentDeployable() != nullptr && dock->GetState() != DockState::deployed)
                        return true;
                }
            }
            return false;
        };
        // At most 100 steps of 0.1 s, so a weapon that never arrives can't hang the test. With no
        // weapon in the docks no step runs at all, and the fight is still at time zero when Start
        // returns.
        for (int i = 0; i < 100 && deploying(); ++i) Run(0.1f);
    }

    void Run(float _seconds, float _step = 0.1f) {
        // The added half rounds to the nearest whole step: 1.5 s at 0.1 s gives 15 frames even if
        // the float division lands just under 15.
        const int frames = static_cast<int>(_seconds / _step + 0.5f);
        // The instance is checked before every frame because a fight can end and clear itself in
        // the middle of a run, after which the battlefield pointer must not be used.
        for (int i = 0; i < frames && Battlefield::Instance() != nullptr; ++i) {
            Engine::Time::BeginFrame(_step, _step);
            // The delta is read back from the engine clock, so the battlefield and both
            // battleships advance by the same amount, the battlefield first.
            const float delta = Engine::Time::DeltaTime();
            battlefield->Update(delta);
            player->BattleshipState().Update(delta);
            enemy->BattleshipState().Update(delta);
        }
    }

    // Adds the weapon to the side's state, takes it from the back of the list and sends it to the
    // first weapon dock. Since the dock is fixed, a side can have one armed weapon per fight. Call
    // it before Start, which then waits until the weapon is deployed.
    std::shared_ptr<DeployableWeapon> Armed(BattleshipStateForFight& _side, std::string_view _id) {
        _side.BattleshipState().AddBattleshipWeaponState(_id, -1);
        auto weapon =
            std::dynamic_pointer_cast<DeployableWeapon>(_side.BattleshipState().DeployableWeapons()->back());
        std::dynamic_pointer_cast<Dock>(_side.BattleshipState().WeaponDocks()[0])
            ->StartDeploying(weapon, true, true);
        return weapon;
    }

    // Waits for the weapon to be ready, fires one shot at the cell and lets it land.
    void FireAt(DeployableWeapon& _weapon, HexCell& _cell) {
        // The charge is filled at once instead of being played out, which keeps the fight's clock
        // almost still before the shot.
        if (!_weapon.IsReadyToFire()) _weapon.GetWeapon().InstantCharge(1.0f);
        Run(0.1f);
        // A failed assertion leaves only this helper; the calling script carries on and returns
        // its number as usual.
        ASSERT_TRUE(_weapon.IsReadyToFire());
        _weapon.StartFiringAt(_cell);
        _weapon.GetWeapon().FireProjectile();
        // Fifteen steps for the projectile to travel. Effects that a script reads after FireAt
        // must therefore last until the end of this time.
        Run(1.5f);
    }

    std::shared_ptr<HcoSquadron> Squadron(Team _team, Coords _cell, std::string_view _id = "fighter-mk1") {
        // The shared pointer is built on an empty owner, so it points to the shipped definition
        // without owning it: destroying the squadron never deletes the definition, which has to
        // outlive it.
        auto squadron = HcoSquadronFactory::CreateFromDefinition(
            _team, *grid->GetCellAt(_cell),
            std::shared_ptr<const SquadronDefinition>(std::shared_ptr<const void>(), ShippedSquadron(_id)),
            {}, false, -1.0f);
        EXPECT_NE(squadron, nullptr);
        return squadron;
    }

    static const AuxiliarySystemConfiguration& Tuning() {
        return GameConfig::Configuration()->AuxiliarySystemsConfig();
    }
    static PlayerStatus::BattleshipLife& Life(BattleshipStateForFight& _side) {
        return *_side.BattleshipState().BattleshipLife();
    }
    // Null when the player carries no system of this type, as in the runs without it, so callers
    // must check. The pointer doesn't own the system.
    PlayerStatus::AuxiliarySystem* Carried(AuxiliarySystemType _type) const {
        return player->BattleshipState().AuxiliarySystems().GetFirstOfType(_type).get();
    }

    Velmora::TestSupport::LogCapture log;
    Battlefield* battlefield = nullptr;
    HexGrid* grid = nullptr;
    std::shared_ptr<BattleshipStateForFight> player;
    std::shared_ptr<BattleshipStateForFight> enemy;
    // Passed to Build for each battleship and not emptied between the fights of one test.
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
};

// Two adjacent cells in the middle of the field, and the one beyond.
constexpr Coords kHere{6, 5};
constexpr Coords kNext{7, 5};

// Each kind in the player's battleship, against the same scripted fight without it: what the
// script reads must be the kind's effect.
TEST_F(AuxiliarySystemsInFightTest, EachKindChangesAScriptedFightAsItShould) {
    using Fixture = AuxiliarySystemsInFightTest;
    // Scripts take the fixture as a parameter, so the same script can run in any fight. They
    // answer with a single float; a yes or no becomes 1 or 0.
    struct Case {
        AuxiliarySystemType type;
        std::function<float(Fixture&)> script;
        float with;
        float without;
    };
    // Expected values are computed from the loaded configuration where an effect is tunable, so a
    // change of tuning moves both sides of the comparison.
    const AuxiliarySystemConfiguration& tuning = Tuning();
    const float repairTime = GameConfig::Configuration()->FightConfiguration().DockedSquadronRepairTime();
    const Case cases[] = {
        // Neutral units are no enemies of the carrier's side for the fight.
        {AuxiliarySystemType::PirateTransponder,
         [](Fixture& _t) {
             _t.Start();
             return PlayerStatus::TeamExtensions::IsEnemyOf(Team::player, Team::all) ? 1.0f : 0.0f;
         },
         0.0f, 1.0f},
        // An enemy missile (the armour-piercing kind) strikes the current hull bar for 10.
        {AuxiliarySystemType::BattleshipWeaponImmunity,
         [](Fixture& _t) {
             const auto missile = _t.Armed(*_t.enemy, "missile-mk1");
             _t.Start();
             const float before = Life(*_t.player).GetTotalHullLife();
             // The projectile is made by hand and handed straight to the damage call, so nothing
             // has to fly or hit. It is there to tell the hull that the damage comes from a
             // battleship weapon.
             const auto shot =
                 std::make_shared<Projectile>(_t.enemy->BattleshipParts()[0], _t.player->BattleshipParts()[0],
                                              missile->GetWeapon().Data(), 1.0f, missile->WeaponHandle());
             _t.player->HullBattleshipPart()->TryReceiveDirectDamages(10.0f, shot.get());
             return before - Life(*_t.player).GetTotalHullLife();
         },
         10.0f * tuning.WeaponImmunityDamageFactor(), 10.0f},
        {AuxiliarySystemType::QuarksCoolingSystem,
         [](Fixture& _t) {
             const auto laser = _t.Armed(*_t.player, "laser-mk1");
             _t.Start();
             return laser->GetWeapon().ReloadSpeedFactor();
         },
         tuning.QuarksCoolingSystemReloadSpeedFactor(), 1.0f},
        // A docked squadron at 10 of 30 life, healed for one second.
        {AuxiliarySystemType::RepairDrones,
         [](Fixture& _t) {
             _t.Start();
             // The heal is a share of the maximum life, not of the missing 20: over one second it
             // is 30 / repairTime. The system shortens the time, so its factor stands in the
             // divisor. With a time of 60 and a factor of 0.5, the heal would go from 0.5 to 1.
             return _t.player->BattleshipState().GetSquadronDockHealAmount(HurtSquadron(), 1.0f);
         },
         30.0f / (repairTime * tuning.RepairSquadronTimeFactor()), 30.0f / repairTime},
        {AuxiliarySystemType::ScrapperDeployer,
         [](Fixture& _t) {
             _t.Start();
             // Packs two factors into one number, the lock time in tens and the wreck life in
             // units. Without the system both are 1, which gives 1 * 10 + 1 = 11.
             return _t.player->BattleshipState().DockLockTimeFactor() * 10.0f +
                    _t.player->BattleshipState().WreckedLifeFactor();
         },
         tuning.ScrapperDeployerLockTimeFactor() * 10.0f + tuning.ScrapperDeployerWreckLifeFactor(), 11.0f},
        // The weapon in the first dock is loaded from the opening.
        {AuxiliarySystemType::PreIgniter,
         [](Fixture& _t) {
             const auto laser = _t.Armed(*_t.player, "laser-mk1");
             _t.Start();
             // Start returns once the weapon is deployed, before an ordinary charge is complete,
             // so a loaded weapon here can only come from the system.
             return laser->IsReadyToFire() ? 1.0f : 0.0f;
         },
         1.0f, 0.0f},
        // A squadron at a quarter of its life heading home.
        {AuxiliarySystemType::QuickUndeployer,
         [](Fixture& _t) {
             _t.Start();
             const auto squadron = _t.Squadron(Team::player, kHere);
             squadron->SetLife(squadron->LifeMax() * 0.25f);
             // The route ends on the player's deploy cell, which is what makes this a way home.
             squadron->SetDestinations({_t.grid->GetCellAt(kNext), _t.player->DeployCell()}, true);
             // Without the modifier the script answers 0 and not the plain speed ratio of 1, so
             // the run without the system expects 0.
             return squadron->HasModifiersFrom("AuxSysQuickUndeploy")
                        ? squadron->Speed() / squadron->BaseSpeed()
                        : 0.0f;
         },
         tuning.QuickUndeploySpeedFactor(), 0.0f},
        // A player squadron dies next to an enemy one.
        {AuxiliarySystemType::Boomer,
         [](Fixture& _t) {
             _t.Start();
             const auto mine = _t.Squadron(Team::player, kHere);
             const auto theirs = _t.Squadron(Team::enemy, kNext);
             const float before = theirs->Life();
             // Far more damage than the squadron has life, so it dies at once. The attacker is the
             // enemy hull; the neighbour's loss can only come from the death.
             mine->TryReceiveDirectDamages(1000.0f, _t.enemy->HullBattleshipPart());
             return before - theirs->Life();
         },
         tuning.FarewellGiftDamage(), 0.0f},
        // The hull takes 10 while the deployed weapon is still cooling down after a shot.
        {AuxiliarySystemType::CineticCharger,
         [](Fixture& _t) {
             const auto laser = _t.Armed(*_t.player, "laser-mk1");
             _t.Start();
             // The shot puts the laser into its reload, without which there would be no remaining
             // time to shorten.
             _t.FireAt(*laser, *_t.enemy->HullBattleshipPart()->MainCell());
             Weapon& weapon = laser->GetWeapon();
             const float before = weapon.TimeLeft();
             _t.player->HullBattleshipPart()->ForceReceiveDamages(10.0f, nullptr);
             // No time is played between the two readings, so the difference is due to the damage
             // alone. Dividing by the full duration turns seconds into the fraction of a load that
             // the setting is expressed in.
             return (before - weapon.TimeLeft()) / weapon.FullReadynessDuration();
         },
         10.0f * tuning.CineticChargerPercentLoadPerDamage(), 0.0f},
        // A perfect victory is counted.
        {AuxiliarySystemType::TacticalLogs,
         [](Fixture& _t) {
             _t.Start();
             PlayerStatus::AuxiliarySystem* logs = _t.Carried(AuxiliarySystemType::TacticalLogs);
             _t.battlefield->ObtainFakeVictory();
             // The run without the system has no counter to read and reports 0.
             return logs == nullptr ? 0.0f : static_cast<float>(logs->ParamInt1());
         },
         1.0f, 0.0f},
        // A critical effect on the enemy battleship speeds the player's abilities up.
        {AuxiliarySystemType::Opportunist,
         [](Fixture& _t) {
             _t.Start();
             const auto squadron = _t.Squadron(Team::player, kHere);
             _t.enemy->AddCriticalEffect(PlayerStatus::BattleshipRoom::Hull, CriticalEffectType::damages);
             return squadron->AbilitySpeedFactor();
         },
         tuning.OpportunistAbilitySpeedFactor(), 1.0f},
        {AuxiliarySystemType::AsteroidFieldMapper,
         [](Fixture& _t) {
             _t.Start();
             const auto squadron = _t.Squadron(Team::player, kHere);
             // Both halves of the effect must hold for a 1: no slowdown in asteroids, and the
             // ability to hide in them.
             return squadron->IgnoreAsteroidSlowdown() &&
                            squadron->AttributeSet().GetBoolValue(HcoAttribute::CanStealthInAsteroid)
                        ? 1.0f
                        : 0.0f;
         },
         1.0f, 0.0f},
        // A player laser hits an enemy squadron.
        {AuxiliarySystemType::PoisonedWeapons,
         [](Fixture& _t) {
             const auto laser = _t.Armed(*_t.player, "laser-mk1");
             _t.Start();
             const auto target = _t.Squadron(Team::enemy, kHere);
             _t.FireAt(*laser, *target->MainCell());
             return target->HasModifiersFrom(HexCellObject::ATTRIBUTE_NAME_POISON_KEY) ? 1.0f : 0.0f;
         },
         1.0f, 0.0f},
        // A player squadron's shield drops, then it takes a hit of 5.
        {AuxiliarySystemType::InvincibilityOnShieldDown,
         [](Fixture& _t) {
             _t.Start();
             const auto squadron = _t.Squadron(Team::player, kHere);
             squadron->SetMaxShield(1.0f);
             squadron->SetCurrentShield(1.0f);
             // The shield is dropped before the hit, so without the system the whole 5 reaches the
             // squadron's life.
             squadron->PopShield();
             const float before = squadron->Life();
             squadron->TryReceiveDirectDamages(5.0f, _t.enemy->HullBattleshipPart());
             return before - squadron->Life();
         },
         0.0f, 5.0f},
        // A player squadron's shield drops next to an enemy squadron.
        {AuxiliarySystemType::DamagesOnShieldDown,
         [](Fixture& _t) {
             _t.Start();
             const auto squadron = _t.Squadron(Team::player, kHere);
             const auto theirs = _t.Squadron(Team::enemy, kNext);
             squadron->SetMaxShield(1.0f);
             squadron->SetCurrentShield(1.0f);
             // Read before the shield drops, because the damage is dealt during PopShield itself
             // with no step played.
             const float before = theirs->Life();
             squadron->PopShield();
             return before - theirs->Life();
         },
         tuning.DamagesOnShieldDown(), 0.0f},
        // A player squadron takes a hit of 10: life lost plus ten times the hull's share.
        {AuxiliarySystemType::BattleshipDamagesBlanket,
         [](Fixture& _t) {
             _t.Start();
             const auto squadron = _t.Squadron(Team::player, kHere);
             const float life = squadron->Life();
             const float hull = Life(*_t.player).GetTotalHullLife();
             squadron->ForceReceiveDamages(10.0f);
             // Two effects share one number. With a damage factor f and a hull ratio r, the
             // squadron loses 10 * f and the hull 10 * r, which is weighted by ten to 100 * r. For
             // f = 0.8 and r = 0.1 that would be 8 + 10 = 18. Without the system only the
             // squadron's 10 remain.
             return (life - squadron->Life()) + 10.0f * (hull - Life(*_t.player).GetTotalHullLife());
         },
         10.0f * tuning.BattleshipDamagesBlanketDamagesTakenFactor() +
             100.0f * tuning.BattleshipDamagesBlanketBattleshipDamagesRatio(),
         10.0f},
        {AuxiliarySystemType::IgnoreFleeSlowDown,
         [](Fixture& _t) {
             _t.Start();
             return _t.Squadron(Team::player, kHere)->IgnoreFleeSlowDown() ? 1.0f : 0.0f;
         },
         1.0f, 0.0f},
        // A mine layer (no damage) drops a mine next to a player drone whose ability is charging; the
        // seconds it gained over a drone far from the mine.
        {AuxiliarySystemType::AdvanceHcoAbility,
         [](Fixture& _t) {
             const auto layer = _t.Armed(*_t.player, "mine-layer-mk2");
             _t.Start();
             const auto near = _t.Squadron(Team::player, kHere, "drone-mk3");
             const auto far = _t.Squadron(Team::player, {1, 1}, "drone-mk3");
             _t.FireAt(*layer, *_t.grid->GetCellAt(kNext));
             // Both drones have the same definition and live through the same steps, so their
             // ordinary charging cancels out and only the gain from the mine is left.
             return near->Abilities().TimedAbility()->Timer() - far->Abilities().TimedAbility()->Timer();
         },
         tuning.ZavozadCooldownAdvanceInSeconds(), 0.0f},
    };
    for (const Case& test : cases) {
        // The run without the system proves that the script measures the system's effect and not
        // something the fight does anyway.
        for (const bool carried : {true, false}) {
            SCOPED_TRACE(std::string(PlayerStatus::AuxiliarySystemTypeExtension::Name(test.type)) +
                         (carried ? " carried" : " not carried"));
            NewFight();
            if (carried) {
                // Added before the script calls Start, so that the system enters the fight with
                // its battleship. A refused system ends the whole test here rather than failing
                // later as a wrong number.
                ASSERT_NE(player->BattleshipState().AddAuxiliarySystem(test.type), nullptr);
            }
            EXPECT_NEAR(test.script(*this), carried ? test.with : test.without, 1e-3f);
        }
    }
}

// A unit of the player's side whose shield drops strikes the enemies up to the radius once, then
// stays immune to the effect for the cooldown; its allies are never struck.
TEST_F(AuxiliarySystemsInFightTest, ShieldDownDamageStrikesEnemiesInTheRadiusAndSparesAllies) {
    const auto system =
        player->BattleshipState().AddAuxiliarySystem(AuxiliarySystemType::DamagesOnShieldDown);
    Start();
    // The cells in the table below are laid out for a radius of 2. Should the setting change, the
    // test stops here instead of reporting wrong losses.
    ASSERT_EQ(Tuning().DamagesOnShieldDownRadius(), 2);
    const float damage = Tuning().DamagesOnShieldDown();
    const auto unit = Squadron(Team::player, kHere);
    struct Case {
        std::shared_ptr<HcoSquadron> target;
        float lost;
    };
    const Case cases[] = {
        {Squadron(Team::enemy, {7, 5}), damage},  // next to it
        {Squadron(Team::enemy, {8, 5}), damage},  // two cells away
        {Squadron(Team::enemy, {9, 5}), 0.0f},    // beyond the radius
        {Squadron(Team::player, {5, 5}), 0.0f},   // allies next to it
        {Squadron(Team::player, {6, 4}), 0.0f},
    };
    // Lives are read once all units stand on the field and before the shield drops, in the order
    // of the cases, so the index links the two lists.
    std::vector<float> before;
    for (const Case& test : cases) before.push_back(test.target->Life());
    unit->SetMaxShield(2.0f);
    unit->SetCurrentShield(2.0f);
    unit->PopShield();
    unit->PopShield();  // within the cooldown: nothing more
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].target->ToString());
        EXPECT_FLOAT_EQ(before[i] - cases[i].target->Life(), cases[i].lost);
    }
    // The mark is looked up with the system as its source, which shows that the unit's immunity
    // belongs to this very system.
    EXPECT_TRUE(unit->HasModifiersFrom("AuxSysShieldDownDamageImmunity", system.get()));
    // Two steps more than the cooldown, so that rounding of the step times can't leave the mark in
    // place.
    Run(Tuning().DamageOnShieldDownCooldown() + 0.2f);
    EXPECT_FALSE(unit->HasModifiersFrom("AuxSysShieldDownDamageImmunity")) << "the unit may strike again";
}

// Squadrons of the phalanx standing still side by side split a squadron shot's damage evenly, none
// of the sharers going below 1 life; a hit the unit could not have shared keeps its whole damage.
TEST_F(AuxiliarySystemsInFightTest, TortoiseFormationsSplitSquadronHits) {
    // The two sharer lists run in parallel by index, and shares is the number of notifications
    // expected, one for each unit that took a part.
    struct Case {
        std::string name;
        float hitLife;
        std::vector<float> sharerLives;
        float damage;
        float hitLifeAfter;
        std::vector<float> sharerLivesAfter;
        int shares;
    };
    // First row: 10 over two units is 5 each, so both end at 15. Second row: an even third of 10
    // would be 3.33, but the unit with 3 life can give only 2 before reaching 1; the other 8 are
    // split into 4 and 4, leaving 16 and 16. Third row: half of 20 is more than the 4 life of the
    // unit hit, so nothing is shared and it ends at 4 - 20 = -16.
    const Case cases[] = {
        {"a pair at 20 hit for 10", 20.0f, {20.0f}, 10.0f, 15.0f, {15.0f}, 1},
        {"a sharer capped at 1 life", 20.0f, {3.0f, 20.0f}, 10.0f, 16.0f, {1.0f, 16.0f}, 2},
        {"more than the hit unit could share", 4.0f, {20.0f}, 20.0f, -16.0f, {20.0f}, 0},
    };
    // The neighbours on either side of kHere. There are two of them, so a case can have at most
    // two sharers.
    const Coords sharerCells[] = {kNext, {5, 5}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        NewFight();
        player->BattleshipState().SetMutator("MutatorPhalanx", 0);
        Start();
        const auto hit = Squadron(Team::player, kHere);
        std::vector<std::shared_ptr<HcoSquadron>> sharers;
        for (std::size_t i = 0; i < test.sharerLives.size(); ++i)
            sharers.push_back(Squadron(Team::player, sharerCells[i]));
        // Placed far from the formation, so it stands next to none of its members.
        const auto shooter = Squadron(Team::enemy, {12, 8});
        // The same maximum for every unit, so the lives in the table don't depend on the shipped
        // definition.
        hit->SetLifeMax(20.0f);
        hit->SetLife(test.hitLife);
        for (std::size_t i = 0; i < sharers.size(); ++i) {
            sharers[i]->SetLifeMax(20.0f);
            sharers[i]->SetLife(test.sharerLives[i]);
        }
        // The formation is recognised while the fight runs, so one step has to pass before the
        // hit; the assertion on the modifier below confirms that it was.
        Run(0.1f);
        // The rules object exists only while the fight lasts, so it is fetched after Start and
        // again for each case.
        auto* rules = dynamic_cast<PhalanxRules*>(player->BattleshipState().Mutator()->FightRules());
        ASSERT_NE(rules, nullptr);
        ASSERT_TRUE(PhalanxRules::HasTortoiseModifier(*hit, player->BattleshipState().Mutator().get()));
        int shares = 0;
        auto subscription =
            rules->OnDamageShared.Subscribe([&](HexCellObject&, HexCellObject&, float) { ++shares; });
        Weapon& weapon = *shooter->SkirmishWeapon();
        // Carrying the data and handle of a squadron's own weapon is what makes this a squadron
        // shot. The last part of the test uses a battleship weapon instead.
        const auto shot =
            std::make_shared<Projectile>(shooter, hit, weapon.Data(), 1.0f, weapon.weak_from_this());
        hit->ForceReceiveDamages(test.damage, shot.get());
        EXPECT_NEAR(hit->Life(), test.hitLifeAfter, 1e-4f);
        for (std::size_t i = 0; i < sharers.size(); ++i)
            EXPECT_NEAR(sharers[i]->Life(), test.sharerLivesAfter[i], 1e-4f);
        EXPECT_EQ(shares, test.shares);
    }
    // A battleship weapon's shot is never shared.
    NewFight();
    player->BattleshipState().SetMutator("MutatorPhalanx", 0);
    const auto missile = Armed(*enemy, "missile-mk1");
    Start();
    const auto hit = Squadron(Team::player, kHere);
    const auto sharer = Squadron(Team::player, kNext);
    Run(0.1f);
    const float life = sharer->Life();
    const auto shot = std::make_shared<Projectile>(
        enemy->BattleshipParts()[0], hit, missile->GetWeapon().Data(), 1.0f, missile->WeaponHandle());
    hit->ForceReceiveDamages(6.0f, shot.get());
    // The pair stands as in the first case, where the neighbour took half of the damage; here its
    // life must not move at all.
    EXPECT_FLOAT_EQ(sharer->Life(), life);
}

// The church battleship's weapons deal more to a target that is down and less to any other; the
// squadrons' own shots are left alone.
TEST_F(AuxiliarySystemsInFightTest, ChurchWeaponsPunishTargetsThatAreDown) {
    // The mutator sits on the enemy battleship, so the targets are squadrons of the player.
    enemy->BattleshipState().SetMutator("MutatorChurch", 0);
    const auto missile = Armed(*enemy, "missile-mk1");
    Start();
    const auto shooter = Squadron(Team::enemy, {12, 8});
    struct Case {
        std::string name;
        bool down;
        bool battleshipWeapon;
        float lost;
    };
    // Each hit is worth 5. A down target loses 6, a fifth more; one that is standing loses 4, a
    // fifth less; the squadron's shot keeps its 5. These numbers are fixed here and not read from
    // the configuration, so new tuning values need new rows.
    const Case cases[] = {
        {"a down target", true, true, 6.0f},
        {"a target that is not down", false, true, 4.0f},
        {"a squadron's shot", true, false, 5.0f},
    };
    int row = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // All rows share one fight, so each gets a fresh target on its own cell: columns 2, 4 and
        // 6 of row 5.
        const auto target = Squadron(Team::player, {2 + 2 * row++, 5});
        // Slowing a squadron is enough for it to count as down, as the next assertion verifies for
        // both kinds of target.
        if (test.down) target->SetSlow(this, -1.0f);
        ASSERT_EQ(target->IsDown(), test.down);
        Weapon& weapon = test.battleshipWeapon ? missile->GetWeapon() : *shooter->SkirmishWeapon();
        // The shooter is the same squadron in every row, even for the missile; only the weapon
        // data and handle tell the two kinds of shot apart.
        const auto shot =
            std::make_shared<Projectile>(shooter, target, weapon.Data(), 1.0f, weapon.weak_from_this());
        const float before = target->Life();
        target->ForceReceiveDamages(5.0f, shot.get());
        EXPECT_FLOAT_EQ(before - target->Life(), test.lost);
    }
}

// Every mark, switch and subscription of the systems and mutators goes with the fight, also those
// of the battleship that was destroyed.
TEST_F(AuxiliarySystemsInFightTest, NothingOfTheSystemsOutlivesTheFight) {
    // These references stay usable after the fight is cleaned, because the fixture keeps both
    // battleships until EndFight.
    PlayerStatus::BattleshipState& mine = player->BattleshipState();
    PlayerStatus::BattleshipState& theirs = enemy->BattleshipState();
    mine.SetMutator("MutatorChurch", 0);
    mine.AddAuxiliarySystem(AuxiliarySystemType::PirateTransponder);
    mine.AddAuxiliarySystem(AuxiliarySystemType::PoisonedWeapons);
    mine.AddAuxiliarySystem(AuxiliarySystemType::BattleshipDamagesBlanket);
    theirs.SetMutator("MutatorHousekb", 0);
    theirs.AddAuxiliarySystem(AuxiliarySystemType::Boomer);
    const auto laser = Armed(*player, "laser-mk1");
    Start();
    const auto ours = Squadron(Team::player, kHere);
    const auto foe = Squadron(Team::enemy, {12, 8});
    // Gives the systems and mutators two steps to mark the squadrons that have just arrived.
    Run(0.2f);
    // Everything that must be gone at the end is first shown to be there; otherwise the checks
    // after the fight would pass without proving anything. Each side's squadron is marked by its
    // own battleship.
    ASSERT_TRUE(ours->HasModifiersFrom("MutatorChurch", mine.Mutator().get()));
    ASSERT_TRUE(ours->HasModifiersFrom("AuxSysBattleshipDamagesBlanket"));
    ASSERT_TRUE(foe->HasModifiersFrom("MutatorHousekb", theirs.Mutator().get()));
    ASSERT_TRUE(foe->HasModifiersFrom("DamageOnDeath"));
    ASSERT_FALSE(laser->GetWeapon().Data().projectileModifiers.empty());

    // The enemy battleship is destroyed: the player wins and the fight is cleaned.
    for (int i = 0; i < 10 && Life(*enemy).IsAlive(); ++i) Life(*enemy).ChangeBy(-1000.0f);
    // One step lets the battlefield notice the destroyed battleship and clear itself. From here on
    // the fixture's battlefield pointer is stale and must not be used.
    Run(0.1f);
    ASSERT_EQ(Battlefield::Instance(), nullptr);
    // The test's own shared pointers keep both squadrons readable although the battlefield is
    // gone.
    for (const HexCellObject* unit :
         {static_cast<HexCellObject*>(ours.get()), static_cast<HexCellObject*>(foe.get())}) {
        SCOPED_TRACE(unit->ToString());
        for (const char* key :
             {"MutatorChurch", "MutatorHousekb", "AuxSysBattleshipDamagesBlanket", "DamageOnDeath"}) {
            // Asked without a source, so a mark left by either battleship would be found.
            EXPECT_FALSE(unit->HasModifiersFrom(key)) << key;
        }
    }
    EXPECT_TRUE(laser->GetWeapon().Data().projectileModifiers.empty());
    // This switch is global and was turned by the transponder, so left on it would affect the next
    // fight too.
    EXPECT_FALSE(PlayerStatus::TeamExtensions::PlayerIsAllyOfNeutral());
    // The mutators stay on their battleships; what ends with the fight is the rules object each of
    // them had for it. The same holds for the systems in the loop below.
    EXPECT_EQ(mine.Mutator()->FightRules(), nullptr);
    EXPECT_EQ(theirs.Mutator()->FightRules(), nullptr);
    for (const auto& entry : mine.AuxiliarySystems()) {
        EXPECT_EQ(PlayerStatus::AuxiliarySystemsList::AsSystem(entry)->FightRules(), nullptr);
    }
}

// Each mutator on the player's battleship, against the same scripted fight with none.
TEST_F(AuxiliarySystemsInFightTest, EachMutatorChangesAScriptedFightAsItShould) {
    using Fixture = AuxiliarySystemsInFightTest;
    struct Case {
        std::string name;
        std::string mutator;
        std::function<float(Fixture&)> script;
        float with;
        float without;
    };
    const AuxiliarySystemConfiguration& tuning = Tuning();
    const auto meleeRate = [](const HcoSquadron& _squadron) {
        // The reload speed of the squadron's own weapon serves as its rate of fire. Three of the
        // cases compare it with a tuning factor.
        return _squadron.SkirmishWeapon()->ReloadSpeedFactor();
    };
    const Case cases[] = {
        {"stealthy squadrons hide from their arrival", "MutatorHouseas",
         [](Fixture& _t) {
             _t.Start();
             const auto ours = _t.Squadron(Team::player, kHere, "fighter-mk3");
             const auto theirs = _t.Squadron(Team::enemy, {10, 5}, "fighter-mk3");
             // The two sides count 1 and 10, so the result tells them apart: 1 means only the
             // player's squadron hides, 10 only the enemy's, and 11 both.
             return (ours->Abilities().IsActive(HcoAbilityName::Stealth) ? 1.0f : 0.0f) +
                    (theirs->Abilities().IsActive(HcoAbilityName::Stealth) ? 10.0f : 0.0f);
         },
         1.0f, 0.0f},
        {"squadrons strike harder from stealth", "MutatorHouseas",
         [](Fixture& _t) {
             _t.Start();
             return _t.Squadron(Team::player, kHere)->AttributeSet().GetValue(HcoAttribute::SneakDamage);
         },
         tuning.MutatorASSneakDamage(), 0.0f},
        {"squadrons are slower", "MutatorHousekb",
         [](Fixture& _t) {
             _t.Start();
             const auto squadron = _t.Squadron(Team::player, kHere);
             // A ratio, so the result doesn't depend on the base speed of the shipped squadron.
             return squadron->Speed() / squadron->BaseSpeed();
         },
         tuning.MutatorHousekbSquadronSpeedFactor(), 1.0f},
        {"the battleship's shot enrages the melee squadron it catches", "MutatorHousekb",
         [meleeRate](Fixture& _t) {
             const auto laser = _t.Armed(*_t.player, "laser-mk1");
             _t.Start();
             const auto squadron = _t.Squadron(Team::player, kHere, "cruiser-mk1");
             // The laser and the squadron are both the player's: the battleship deliberately hits
             // its own unit.
             _t.FireAt(*laser, *squadron->MainCell());
             return meleeRate(*squadron);
         },
         tuning.MutatorHousekbSquadronAttackFactor(), 1.0f},
        {"a squadron without a down target fires slower", "MutatorChurch",
         [meleeRate](Fixture& _t) {
             _t.Start();
             const auto squadron = _t.Squadron(Team::player, kHere);
             // The squadron's surroundings are judged as the fight runs, so one step must pass
             // before the rate is read. No enemy squadron is on the field, so there is no down
             // target.
             _t.Run(0.1f);
             return meleeRate(*squadron);
         },
         tuning.MutatorChurchSquadronDamageFactorMalus(), 1.0f},
        {"a non-damaging weapon starts preloaded", "MutatorChurch",
         [](Fixture& _t) {
             _t.Armed(*_t.player, "mine-layer-mk2");
             _t.Start();
             // Reads the first dock because that is where Armed puts its weapon.
             return _t.player->BattleshipState().WeaponDocks()[0]->DockStartupLoadedPercent();
         },
         PlayerStatus::MutatorChurch::WeaponPreloadPercent(), 0.0f},
        {"a shot that strikes heals the allies around", "MutatorEmpireVidiza",
         [](Fixture& _t) {
             const auto laser = _t.Armed(*_t.player, "laser-mk1");
             _t.Start();
             const auto target = _t.Squadron(Team::enemy, kHere);
             const auto ally = _t.Squadron(Team::player, kNext);
             _t.FireAt(*laser, *target->MainCell());
             // Only the presence of the regeneration is checked, not how much life the ally gets
             // back.
             return ally->HasModifiersFrom(HexCellObject::ATTRIBUTE_NAME_REGEN_KEY) ? 1.0f : 0.0f;
         },
         1.0f, 0.0f},
        {"a lone melee squadron fires faster", "MutatorPhalanx",
         [meleeRate](Fixture& _t) {
             _t.Start();
             const auto squadron = _t.Squadron(Team::player, kHere);
             // As with the formations above, the mutator needs a step to see that the squadron
             // stands alone.
             _t.Run(0.1f);
             return meleeRate(*squadron);
         },
         tuning.MutatorPhalanxSnakeFirerateFactor(), 1.0f},
        {"the last hull bar is a regenerating shield", "MutatorZavozad",
         [](Fixture& _t) {
             _t.Start();
             return Life(*_t.player).HasRegenShield() ? 1.0f : 0.0f;
         },
         1.0f, 0.0f},
    };
    for (const Case& test : cases) {
        for (const bool carried : {true, false}) {
            SCOPED_TRACE(test.mutator + ": " + test.name + (carried ? "" : " (none carried)"));
            NewFight();
            if (carried) {
                player->BattleshipState().SetMutator(test.mutator, 0);
                // Setting a mutator reports nothing by itself, so this catches a name that
                // produced none before the script runs on a plain battleship.
                ASSERT_NE(player->BattleshipState().Mutator(), nullptr);
            }
            EXPECT_NEAR(test.script(*this), carried ? test.with : test.without, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace Velmora::Fight
