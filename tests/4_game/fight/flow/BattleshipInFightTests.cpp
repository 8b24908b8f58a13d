/*
 * Drives real battleships through a fight, step by step, and checks what each rule leaves behind:
 * hull life, room heat, critical effects, officer bonuses, surrender and the way a fight ends. The
 * first fixture builds a battlefield, a grid and two equipped battleships; its helpers seat
 * officers, arm weapons and place squadrons, and Run advances the clock, the battlefield and both
 * battleship states together. The second fixture starts a game run instead, so that its tests can
 * compare the run before and after a fight. Both rely on static state, such as the single
 * battlefield instance, the fight speed and the current scene, which SetUp prepares and TearDown
 * puts back. A test has to place its units, start the fight and only then advance it, and must
 * stop using the battlefield pointer once Battlefield::Instance() is null.
 */
#include "2_rules/playerstatus/BattleshipTestSupport.h"
#include "support/TestBattleship.h"

#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoAbilityHolder.h"
#include "2_rules/fight/model/HcoAbilityList.h"
#include "2_rules/fight/model/HcoAbilityRecycling.h"
#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/BossSuperPower.h"
#include "4_game/fight/flow/CriticalEffect.h"
#include "4_game/fight/flow/CriticalEffectFire.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightBuilder.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/fight/flow/OfficerActionOnSquadronRoom.h"
#include "4_game/fight/flow/OfficerActionOnWeaponRoom.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/BossSuperPowerConfiguration.h"
#include "1_foundation/definitions/BossSuperPowerDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerConfiguration.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/FilesTestSupport.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "3_services/platform/AnalyticsHooks.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

using InfoPanels::OfficerAbilityType;
using PlayerStatus::BattleshipRoom;
using PlayerStatus::Team;

// Stepped by the battlefield: runs its action once, inside the battlefield's pass.
class OneShot : public IRemovableUpdatable {
public:
    explicit OneShot(std::function<void()> _action) : action(std::move(_action)) {}
    void Update(float) override {
        // The action is moved out and the member emptied before the call, so ShouldBeRemoved
        // already answers true while the action runs, and a second Update would find nothing to
        // do.
        if (action) std::exchange(action, nullptr)();
    }
    Engine::Event<IRemovableUpdatable&>& OnRemove() override { return onRemove; }
    // The empty action doubles as the "done" flag. An object built with an empty function
    // therefore asks to be removed from the start.
    bool ShouldBeRemoved() const override { return !action; }
    void CleanUponRemoval() override { onRemove.Raise(*this); }

private:
    std::function<void()> action;
    Engine::Event<IRemovableUpdatable&> onRemove;
};

// The shipped content, the real fight side, a 14 x 10 battlefield, and two real battleships in a
// fight, each standing on four parts (hull, squadrons, weapons, none) with two hull bars of 30.
class BattleshipInFightTest : public PlayerStatus::TestSupport::BattleshipTest {
protected:
    // The order matters: the battlefield and its grid come before the battleships, because Build
    // receives the battlefield. A test body also calls this again between its cases, so each value
    // a test depends on has to be set here and not assumed from construction.
    void SetUp() override {
        BattleshipTest::SetUp();
        FightSideFactory::Register();
        log.Allow("Wwise/WwiseEventLinks");
        // Speed, the cell object counter and the current scene are static. They would carry over
        // from the previous test if they were not set for each one.
        Battlefield::ResetSpeed();
        HexCellObject::ResetCounter();
        GameState::SetCurrentScene(SceneName::Fight, false);
        battlefield = &Battlefield::CreateInstance();
        grid = &battlefield->SetGrid(14, 10, 0.5f);
        player = AddBattleship(Team::player);
        enemy = AddBattleship(Team::enemy);
    }

    // Undoes the static state while the base fixture is still up, and calls the base last. It must
    // leave things ready for another SetUp, since one test runs the pair once per case. The
    // battleship pointers are left alone here; the next SetUp replaces them.
    void TearDown() override {
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        DeployableOfficer::ResetActionMakers();
        OfficerActionOnSquadronRoom::ResetInvincibleLoneWolfTarget();
        GameState::SetCurrentScene(SceneName::none, false);
        BattleshipTest::TearDown();
    }

    // Fits two squadron docks, one weapon dock and one support dock for each of the three rooms.
    // Armed and Seat take the dock at index 0 without checking, so removing one of these upgrades
    // would break them.
    std::shared_ptr<BattleshipStateForFight> AddBattleship(Team _team) {
        using PlayerStatus::UpgradeType;
        Velmora::TestSupport::TestBattleship ship;
        ship.upgrades = {{UpgradeType::SquadronDock, 2},
                         {UpgradeType::WeaponDock, 1},
                         {UpgradeType::HullSupportDock, 1},
                         {UpgradeType::SquadronsSupportDock, 1},
                         {UpgradeType::WeaponsSupportDock, 1}};
        return ship.Build(_team, battlefield, definitions);
    }

    // Setting the state and setting the speed are separate steps, and tests in this fixture do
    // both through here. Units, officers and weapons that must be there at the first step have to
    // be placed before Run is called.
    void StartFight() {
        Battlefield::ChangeState(Battlefield::FightState::InProgress);
        Battlefield::SetNormalSpeed();
    }

    // Frames of `_step` seconds while the fight lasts: the battlefield, then both battleship states.
    void Run(float _seconds, float _step = 0.1f) {
        // Adding 0.5 rounds to the nearest frame count. Without it 5.1 s in steps of 0.1 s, which
        // comes out as 50.99999 in floats, would be cut to 50 frames and not 51. A duration of 0
        // gives no frame at all, which the recycling test uses.
        const int frames = static_cast<int>(_seconds / _step + 0.5f);
        // The fight can end inside any step, so the instance is checked before each frame. The two
        // battleships are still updated in the frame that ends the fight; the fixture's shared
        // pointers keep them alive for that.
        for (int i = 0; i < frames && Battlefield::Instance() != nullptr; ++i) {
            // The delta comes back from the engine's clock and is not taken from _step, so the
            // battlefield and both states get the same value that other code reading the clock
            // sees in this frame.
            Engine::Time::BeginFrame(_step, _step);
            const float delta = Engine::Time::DeltaTime();
            battlefield->Update(delta);
            player->BattleshipState().Update(delta);
            enemy->BattleshipState().Update(delta);
        }
    }

    // Runs until the check holds, at most `_maxSeconds`; the seconds it took.
    template <class F>
    float RunUntil(F&& _done, float _maxSeconds, float _step = 0.1f) {
        // The check is made before the first step, so a condition that already holds returns 0. A
        // timeout returns at least _maxSeconds, which is why callers test for "less than". The
        // loop also stops when the battlefield is gone, so a smaller result means that the check
        // held or that the fight ended.
        float elapsed = 0.0f;
        while (elapsed < _maxSeconds && Battlefield::Instance() != nullptr && !_done()) {
            Run(_step, _step);
            elapsed += _step;
        }
        return elapsed;
    }

    // Adds a weapon by its content id and deploys it on the side's first weapon dock. The new
    // state is found as the last entry of the weapon list, so the lookup must directly follow the
    // addition.
    std::shared_ptr<DeployableWeapon> Armed(BattleshipStateForFight& _side, std::string_view _id) {
        _side.BattleshipState().AddBattleshipWeaponState(_id, -1);
        auto weapon =
            std::dynamic_pointer_cast<DeployableWeapon>(_side.BattleshipState().DeployableWeapons()->back());
        // AddBattleship fits a single weapon dock, so this index is the only one there, and the
        // helper is meant for one weapon per side.
        std::dynamic_pointer_cast<Dock>(_side.BattleshipState().WeaponDocks()[0])
            ->StartDeploying(weapon, true, true);
        return weapon;
    }

    // Builds an officer that has just the given ability, adds it to the side and seats it in the
    // first support dock of the room. The ability travels as a number inside the JSON, so callers
    // cast the enum value to int.
    std::shared_ptr<DeployableOfficer> Seat(BattleshipStateForFight& _side, int _ability,
                                            BattleshipRoom _room) {
        auto definition = Velmora::TestSupport::DefinitionFromJson<OfficerDefinition>(
            R"({"id": "test-officer-)" + std::to_string(_ability) + R"(", "officerAbillity": )" +
            std::to_string(_ability) + R"(, "lifeMax": 4})");
        // AddOfficerState is handed a plain reference to the definition, so the fixture keeps the
        // owning pointer. Otherwise the definition would be destroyed when this function returns.
        officers.push_back(definition);
        // The dock type is the same for each room. The seat itself is picked by _room a few lines
        // below.
        _side.BattleshipState().AddOfficerState(*definition, false, -1, DockType::supportHull);
        auto officer = std::dynamic_pointer_cast<DeployableOfficer>(
            _side.BattleshipState().DeployableOfficers()->back());
        // The double dereference relies on the room having at least one support dock. Hull,
        // Squadrons and Weapons do; a room without one would make the index invalid.
        std::dynamic_pointer_cast<Dock>((*_side.BattleshipState().GetSupportDocksOfRoom(_room))[0])
            ->StartDeploying(officer, true, true);
        return officer;
    }

    // A shipped fighter squadron placed without a dock.
    std::shared_ptr<HcoSquadron> Squadron(Team _team, int _x, int _y, bool _wrecked = false,
                                          std::string_view _id = "fighter-mk1") {
        // The shared pointer is built with the aliasing constructor on an empty owner: it points
        // at the shipped definition but owns nothing, so releasing it never deletes the content.
        // The definition must therefore outlive the squadron. The cell is dereferenced at once, so
        // the coordinates must name a cell that exists on the grid.
        return HcoSquadronFactory::CreateFromDefinition(
            _team, *grid->GetCellAt(_x, _y),
            std::shared_ptr<const SquadronDefinition>(std::shared_ptr<const void>(), ShippedSquadron(_id)),
            {}, _wrecked, -1.0f);
    }

    static PlayerStatus::BattleshipLife& Life(BattleshipStateForFight& _side) {
        return *_side.BattleshipState().BattleshipLife();
    }
    // Damage strikes one bar at a time: bar after bar until the hull is gone.
    static void Destroy(BattleshipStateForFight& _side) {
        // One blow of 1000 cannot reach past the bar it strikes, hence the loop: the two bars of
        // 30 take two passes. The limit of ten keeps the loop finite if the life ever stopped
        // falling, and would have to grow for a hull with more bars than that.
        for (int i = 0; i < 10 && Life(_side).IsAlive(); ++i) Life(_side).ChangeBy(-1000.0f);
    }

    Velmora::TestSupport::LogCapture log;
    // Borrowed pointers: the battlefield is reached through its static instance and the grid
    // through the battlefield. Neither may be used after the fight has ended or Battlefield::Clear
    // has run.
    Battlefield* battlefield = nullptr;
    HexGrid* grid = nullptr;
    std::shared_ptr<BattleshipStateForFight> player;
    std::shared_ptr<BattleshipStateForFight> enemy;
    // These three lists keep the test-made definitions alive, because the states built from them
    // are given references or plain pointers. They are emptied only with the fixture, so they also
    // cover a TearDown and SetUp in the middle of a test.
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
    std::vector<std::shared_ptr<OfficerDefinition>> officers;
    std::vector<std::shared_ptr<SquadronDefinition>> squadronDefinitions;
    // A member and not a local, because the case table of the room officers stores functions that
    // fill it and read it later, after the table has been built.
    std::shared_ptr<HcoSquadron> intruder;
};

// The enemy's cells are the player's turned half round on the 14 x 10 grid: x becomes 13 - x and y
// becomes 9 - y, so {1, 9} answers to {12, 0}. The order of the cells counts as well as their
// positions, since a part's index decides its room.
TEST_F(BattleshipInFightTest, EachSideStandsOnItsHullShapeFromItsOwnCorner) {
    struct Case {
        BattleshipStateForFight* side;
        std::vector<Coords> cells;
    };
    const Case cases[] = {{player.get(), {{0, 9}, {1, 9}, {2, 9}, {3, 9}}},
                          {enemy.get(), {{13, 0}, {12, 0}, {11, 0}, {10, 0}}}};
    // Listed by part index. Other tests use the same indices directly, for example part 1 for the
    // squadrons and part 3 for the part without a room.
    const BattleshipRoom rooms[] = {BattleshipRoom::Hull, BattleshipRoom::Squadrons, BattleshipRoom::Weapons,
                                    BattleshipRoom::None};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.side->ToString());
        std::vector<Coords> coords;
        test.side->FillWithPossibleBattleshipPartsCoords(coords);
        EXPECT_EQ(coords, test.cells);
        // This has to be a fatal check: the loop below and the index 2 after it would read past
        // the end of a shorter list.
        ASSERT_EQ(test.side->BattleshipParts().size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const HcoBattleshipPart& part = *test.side->BattleshipParts()[i];
            ASSERT_NE(part.MainCell(), nullptr);
            EXPECT_EQ(part.MainCell()->Coords(), test.cells[i]);
            EXPECT_EQ(part.BattleshipRoom(), rooms[i]);
            EXPECT_EQ(part.Team(), test.side->Team());
        }
        EXPECT_EQ(test.side->HullBattleshipPart(), test.side->BattleshipParts()[0].get());
        EXPECT_EQ(test.side->WeaponBattleshipPart(), test.side->BattleshipParts()[2].get());
        EXPECT_EQ(test.side->DeployCell(), test.side->BattleshipParts()[0]->MainCell());
    }
    // The ring around the parts: each cell once, none of the parts' own.
    const auto& ring = player->BattleshipPartsNeighbors();
    for (HexCell* cell : ring) {
        EXPECT_EQ(std::count(ring.begin(), ring.end(), cell), 1);
        for (const auto& part : player->BattleshipParts()) EXPECT_NE(cell, part->MainCell());
    }
    // Compares addresses, not contents: a second call has to hand back the same list, so a
    // reference taken earlier, like the one looped over above, remains the current one.
    EXPECT_EQ(&player->BattleshipPartsNeighbors(), &ring);
}

// At the fight's first step every vanguard squadron aboard launches without a dock: the enemy's
// first, then the player's, whichever side was set up first.
TEST_F(BattleshipInFightTest, VanguardsLaunchAtTheFirstStepTheEnemysBeforeThePlayers) {
    auto vanguard = Velmora::TestSupport::DefinitionFromJson<SquadronDefinition>(
        R"({"id": "test-vanguard", "life": 50, "speed": 1, "abilities": [30]})");
    squadronDefinitions.push_back(vanguard);  // outlives the fight's teardown
    // The player's squadron is added first on purpose. Since the expected launch order is the
    // opposite, it cannot be a by-product of the order in which the sides were filled.
    for (BattleshipStateForFight* side : {player.get(), enemy.get()}) {
        side->BattleshipState().AddSquadronState(*vanguard, false, -1, Engine::Guid());
    }
    // Both events write into one list, which makes their relative order visible. Two separate
    // lists could not show that one side is created and deployed before the other side begins.
    std::vector<std::string> launched;
    auto created = battlefield->OnHcoCreated.Subscribe([&](const std::shared_ptr<HexCellObject>& _unit) {
        // The creation event carries cell objects in general, so the cast keeps only squadrons in
        // the record.
        if (dynamic_cast<const HcoSquadron*>(_unit.get()) != nullptr)
            launched.push_back("created " + std::string(PlayerStatus::TeamExtensions::Name(_unit->Team())));
    });
    auto finished = battlefield->OnSquadronFinishDeploying.Subscribe([&](IDeployableSquadron& _squadron) {
        const auto* deployable = dynamic_cast<const DeployableSquadron*>(&_squadron);
        // A deployable of another type, or one without a unit, ends up as "?" in the list. The
        // comparison below then fails with a readable entry and no null pointer is followed.
        const HcoSquadron* unit = deployable != nullptr ? deployable->Unit().get() : nullptr;
        launched.push_back("deployed " + (unit != nullptr
                                              ? std::string(PlayerStatus::TeamExtensions::Name(unit->Team()))
                                              : "?"));
    });
    StartFight();
    EXPECT_TRUE(launched.empty()) << "nothing launches before the fight steps";
    Run(0.1f);
    EXPECT_EQ(launched, (std::vector<std::string>{"created enemy", "deployed enemy", "created player",
                                                  "deployed player"}));
    // Ten more frames with the same squadrons aboard must add nothing to the four entries already
    // recorded.
    Run(1.0f);
    EXPECT_EQ(launched.size(), 4u) << "vanguards launch once a fight";
}

TEST_F(BattleshipInFightTest, AHitOnAPartHeatsItsRoomAndReachesTheHull) {
    StartFight();
    float received = 0.0f;
    // The sum gathers what the battleship reports, independently of the life it loses, so the
    // event and the hull can each be checked against the damage dealt.
    auto subscription = player->OnDamageReceived.Subscribe(
        [&](BattleshipStateForFight&, float _amount) { received += _amount; });
    HcoBattleshipPart& squadronsPart = *player->BattleshipParts()[1];
    squadronsPart.ForceReceiveDamages(4.0f, nullptr);
    EXPECT_FLOAT_EQ(received, 4.0f);
    // Two bars of 30 make 60, and 60 - 4 leaves 56. The hit of 3 on the roomless part below brings
    // it to 53.
    EXPECT_FLOAT_EQ(Life(*player).GetTotalHullLife(), 56.0f);
    EXPECT_FLOAT_EQ(player->BattleshipState().GetRoomHeat(BattleshipRoom::Squadrons), 4.0f)
        << "no source: the heat is the damage";
    EXPECT_FLOAT_EQ(player->BattleshipState().GetRoomHeat(BattleshipRoom::Hull), 0.0f);

    // A part of no room takes no heat, but its damage still counts.
    player->BattleshipParts()[3]->ForceReceiveDamages(3.0f, nullptr);
    EXPECT_FLOAT_EQ(Life(*player).GetTotalHullLife(), 53.0f);

    // Hits after the hull is gone are ignored.
    Destroy(*player);
    // Cleared after the destruction, so that the last check measures only the hit that follows it.
    received = 0.0f;
    squadronsPart.ForceReceiveDamages(4.0f, nullptr);
    EXPECT_FLOAT_EQ(received, 0.0f);
}

// Shields are held per part but spent together. Two different parts are popped, index 2 and then
// index 0, to show that the shared loss from 2 to 1 to 0 does not depend on which part was struck.
TEST_F(BattleshipInFightTest, OneAbsorbedHitTakesOneShieldChargeFromEveryPart) {
    for (const auto& part : player->BattleshipParts()) {
        part->SetMaxShield(2.0f);
        part->SetCurrentShield(2.0f);
    }
    StartFight();
    EXPECT_TRUE(player->BattleshipParts()[2]->PopShield());
    for (const auto& part : player->BattleshipParts()) EXPECT_FLOAT_EQ(part->CurrentShield(), 1.0f);
    EXPECT_TRUE(player->BattleshipParts()[0]->PopShield());
    for (const auto& part : player->BattleshipParts()) EXPECT_FLOAT_EQ(part->CurrentShield(), 0.0f);
}

TEST_F(BattleshipInFightTest, OverheatAddsADamagesCriticalThenFiresAndTheRecoveryRefusesHeat) {
    StartFight();
    PlayerStatus::BattleshipState& state = player->BattleshipState();
    state.AddAuxiliarySystem(PlayerStatus::AuxiliarySystemType::MutatorHousekb);  // fires do not spread
    // Collects the type of each effect as it is added. The order of this list is the real subject
    // of the test: the damages effect first, then fires.
    std::vector<CriticalEffectType> added;
    auto subscription = player->OnCriticalAdded.Subscribe(
        [&](BattleshipStateForFight&, CriticalEffect& _effect) { added.push_back(_effect.Type()); });

    EXPECT_TRUE(player->TryAddHeat(BattleshipRoom::Weapons, 10.0f)) << "exactly the maximum overheats";
    ASSERT_EQ(added, std::vector<CriticalEffectType>{CriticalEffectType::damages});
    EXPECT_TRUE(state.IsRoomRecoveringFromCritical(BattleshipRoom::Weapons));
    EXPECT_FALSE(player->TryAddHeat(BattleshipRoom::Weapons, 5.0f)) << "a recovering room takes no heat";
    // A damaged weapons room weakens the weapons through modifiers stored under a key and a
    // source. The source is the effect itself, here the battleship's first and so far only one.
    EXPECT_TRUE(state.HasWeaponsModifiersFrom("weapon-critical", player->GetFirstCriticalEffect()));

    // 51 frames of 0.1 s, just past the recovery time. Stopping sooner would leave the room
    // refusing heat, and the next overheat could not be provoked.
    Run(5.1f);
    EXPECT_FALSE(state.IsRoomRecoveringFromCritical(BattleshipRoom::Weapons));
    EXPECT_FLOAT_EQ(state.GetRoomHeat(BattleshipRoom::Weapons), 0.0f)
        << "the end of the recovery resets the heat";

    // The room already has its damages effect: the next overheats are fires, three at most.
    for (int i = 0; i < 3; ++i) {
        // Each round fills the empty room to its maximum in one go and then waits out the
        // recovery, so the next round again starts from a heat of 0.
        EXPECT_TRUE(player->TryAddHeat(BattleshipRoom::Weapons, 10.0f));
        Run(5.1f);
    }
    // A fourth overheat after three fires is still accepted, but adds no effect. No recovery
    // begins either, which is why the heat stays at 10 and is not refused or reset.
    EXPECT_TRUE(player->TryAddHeat(BattleshipRoom::Weapons, 10.0f));
    EXPECT_EQ(added, (std::vector<CriticalEffectType>{CriticalEffectType::damages, CriticalEffectType::fire,
                                                      CriticalEffectType::fire, CriticalEffectType::fire}));
    EXPECT_EQ(player->GetCriticalEffectCount(CriticalEffectType::fire, BattleshipRoom::Weapons), 3);
    EXPECT_FLOAT_EQ(state.GetRoomHeat(BattleshipRoom::Weapons), 10.0f)
        << "nothing more to add: the room stays full";

    // A room whose maximum is 0 never overheats.
    state.SetRoomsMaxHeat(0);
    const std::size_t before = added.size();
    // True is returned although nothing was added, here and in the saturated room above. The
    // result tells whether the heat was accepted, not whether a critical effect followed.
    EXPECT_TRUE(player->TryAddHeat(BattleshipRoom::Hull, 50.0f));
    EXPECT_EQ(added.size(), before);
}

TEST_F(BattleshipInFightTest, AFireBurnsTheHullEachPeriodAndABrokenBarPutsEveryFireOut) {
    StartFight();
    // Damage and delay are read from the tuning, so the expected values follow the shipped
    // settings and need no change when those are rebalanced.
    const float damage = FightTuning::Fight().FireDamageByCritic();
    const float delay = FightTuning::Fight().FirePropagationDelay();
    player->BattleshipState().AddAuxiliarySystem(
        PlayerStatus::AuxiliarySystemType::MutatorHousekb);  // no spread
    player->AddCriticalEffect(BattleshipRoom::Hull, CriticalEffectType::fire);
    player->AddCriticalEffect(BattleshipRoom::Hull, CriticalEffectType::fire);
    // Index 1 is the fire added last. The cast is checked before use because the list holds the
    // general effect type.
    auto* second = dynamic_cast<CriticalEffectFire*>(player->CriticalEffects()[1].get());
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->Timer(), 0.0f) << "set back, never below 0";

    const float before = Life(*player).GetTotalHullLife();
    // The extra half frame keeps Run from rounding to one frame short of a full period. With a
    // delay of 2 s the wait would be 20 or 21 frames, never 19.
    Run(delay + 0.05f);
    // One timer drives the whole room, and its tick burns once for each fire there: with two fires
    // the hull loses twice the damage in a single period, although the second timer has not moved.
    EXPECT_FLOAT_EQ(Life(*player).GetTotalHullLife(), before - 2.0f * damage)
        << "two fires in the room burn twice";
    EXPECT_FLOAT_EQ(second->Timer(), 0.0f) << "only the first fire of a room counts time";

    // Index 1 is the second bar, the one being struck first. Its remaining life is read now, since
    // the fires have already burnt some of it. It is brought down to 0.5, so that the next change
    // of -1 is sure to break it.
    Life(*player).ChangeBy(-(Life(*player).GetHullPartLife(1) - 0.5f));
    Life(*player).ChangeBy(-1.0f);
    EXPECT_EQ(Life(*player).GetBrokenHullPartCount(), 1);
    EXPECT_FALSE(player->HasFire());
    // Breaking the bar restarts this clock, and no frame has run since, so it must read exactly 0.
    EXPECT_FLOAT_EQ(player->TimeSinceLastHullPartLoss(), 0.0f);
}

TEST_F(BattleshipInFightTest, TheFightMusicStaysLowOnlyWhileThePlayersHullIsLow) {
    StartFight();
    std::vector<bool> changes;
    // The event belongs to the class and not to one battleship, so this single subscription would
    // also hear a change caused by the enemy.
    auto subscription = BattleshipStateForFight::OnFightMusicLowLifeChanged().Subscribe(
        [&](bool _low) { changes.push_back(_low); });
    // The changes field holds the whole history expected after the step, not just what the step
    // adds. A repeated list therefore means that the step raised no event.
    struct Step {
        BattleshipStateForFight* side;
        float change;
        std::vector<bool> changes;
        BattleshipStateForFight::LifeState state;
    };
    using LifeState = BattleshipStateForFight::LifeState;
    // Two bars of 30: low once the first bar is alone and under a third of its life.
    const Step steps[] = {{player.get(), -30.0f, {}, LifeState::high},
                          {player.get(), -25.0f, {true}, LifeState::low},
                          {player.get(), -1.0f, {true}, LifeState::low},
                          {player.get(), 10.0f, {true, false}, LifeState::high},
                          {player.get(), 1.0f, {true, false}, LifeState::high},
                          {enemy.get(), -30.0f, {true, false}, LifeState::high},
                          {enemy.get(), -25.0f, {true, false}, LifeState::high}};
    // For the player, -30 removes one bar and leaves a full one; -25 leaves 5, under the third of
    // 10, and the music goes low. At 4 it is low already, so no event is raised again. Healing 10
    // gives 14 and ends it. The enemy falls to 5 in the same way, yet its state stays high and the
    // music is untouched.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.side->ToString() + " " + std::to_string(step.change));
        Life(*step.side).ChangeBy(step.change);
        EXPECT_EQ(changes, step.changes);
        EXPECT_EQ(step.side->FightLifeState(), step.state);
    }
}

// The officer's timer runs through the fight's own steps. The hull is damaged first, since repairs
// have to have something to give back.
TEST_F(BattleshipInFightTest, AHullOfficerRepairsOnePointEveryTwoSeconds) {
    Seat(*player, static_cast<int>(OfficerAbilityType::repairHull), BattleshipRoom::Hull);
    StartFight();
    Life(*player).ChangeBy(-10.0f);
    const float damaged = Life(*player).GetTotalHullLife();
    Run(2.05f);
    EXPECT_FLOAT_EQ(Life(*player).GetTotalHullLife(), damaged + 1.0f);
    // The fight is now a little past 6 s, so three periods of 2 s have been completed and three
    // points returned in total.
    Run(4.0f);
    EXPECT_FLOAT_EQ(Life(*player).GetTotalHullLife(), damaged + 3.0f);

    // A critical effect in the room takes the timer over: the repair comes first.
    player->BattleshipState().AddAuxiliarySystem(
        PlayerStatus::AuxiliarySystemType::MutatorHousekb);  // no spread
    player->AddCriticalEffect(BattleshipRoom::Hull, CriticalEffectType::fire);
    EXPECT_TRUE(player->HasAnyCriticalEffect(std::nullopt, BattleshipRoom::Hull));
    // The wait is the tuned repair time plus a margin of 6 s for the timer already under way. Only
    // the effect is checked afterwards, not the hull, because the fire goes on burning until it is
    // repaired.
    Run(FightTuning::Fight().CriticalRepairTime() + 6.0f);
    EXPECT_FALSE(player->HasAnyCriticalEffect(std::nullopt, BattleshipRoom::Hull));
}

// Each hull and weapon room ability, its officer seated and the fight stepped: what the room's
// action does to the fight (a shield, a hit on an intruder, a repaired critical effect, the
// weapons' boost) within its delay.
TEST_F(BattleshipInFightTest, HullAndWeaponRoomOfficersActOnTheFightOnceSeated) {
    // One row per ability. The arrange function may be empty and runs before the officer is
    // seated; acted is polled between steps and gets the officer, because boosts are looked up by
    // the officer that gave them.
    struct RoomActionCase {
        const char* name;
        OfficerAbilityType ability;
        BattleshipRoom room;
        std::function<void()> arrange;
        std::function<bool(const DeployableOfficer&)> acted;
    };
    // The functions capture the fixture and not the battleship, because the loop below replaces
    // player for each case. A captured battleship would be the one from an earlier setup.
    const auto hasBoost = [this](const DeployableOfficer& _officer) {
        return player->BattleshipState().HasWeaponsModifiersFrom(OfficerActionOnWeaponRoom::WEAPON_BOOST_KEY,
                                                                 &_officer);
    };
    const auto noCritical = [this](const DeployableOfficer&) { return !player->HasAnyCriticalEffect(); };
    // The damage goes to the squadrons room while the repairing officers sit in the hull or the
    // weapons room, so the case proves that the repair reaches beyond the officer's own room.
    const auto addDamages = [this] {
        player->AddCriticalEffect(BattleshipRoom::Squadrons, CriticalEffectType::damages);
    };
    const RoomActionCase cases[] = {
        {"shielder", OfficerAbilityType::battleshipShielder, BattleshipRoom::Hull, nullptr,
         [this](const DeployableOfficer&) {
             return std::any_of(player->BattleshipParts().begin(), player->BattleshipParts().end(),
                                [](const auto& _part) { return _part->CurrentShield() > 0.0f; });
         }},
        {"proximity defence", OfficerAbilityType::proximityDefense, BattleshipRoom::Hull,
         [this] { intruder = Squadron(Team::enemy, 1, 8); },
         [this](const DeployableOfficer&) { return intruder->Life() < intruder->LifeMax(); }},
        {"critical repair from the hull", OfficerAbilityType::speedUpCriticalRepair, BattleshipRoom::Hull,
         addDamages, noCritical},
        {"critical repair from the weapons", OfficerAbilityType::speedUpCriticalRepair,
         BattleshipRoom::Weapons, addDamages, noCritical},
        {"weapon heat", OfficerAbilityType::weaponCritical, BattleshipRoom::Weapons, nullptr, hasBoost},
        {"weapon charge", OfficerAbilityType::speedUpWeaponCharge, BattleshipRoom::Weapons, nullptr,
         hasBoost},
        {"weapon effects", OfficerAbilityType::weaponLongLaster, BattleshipRoom::Weapons, nullptr, hasBoost},
    };
    for (const RoomActionCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case needs a fresh fight, or effects and boosts from the previous officer would
        // satisfy the next check. Tearing down first keeps the calls paired: the framework has
        // already run SetUp once and will run TearDown once after the body.
        TearDown();
        SetUp();
        // The weapon abilities need a weapon to boost. Arming the battleship in each case keeps
        // the table free of another column and does not disturb the hull abilities.
        Armed(*player, "laser-mk1");
        if (test.arrange) test.arrange();
        const auto officer = Seat(*player, static_cast<int>(test.ability), test.room);
        StartFight();
        const float took = RunUntil([&] { return test.acted(*officer); }, 60.0f);
        EXPECT_LT(took, 60.0f) << "the officer never acted";
    }
}

// The hit on an intruder plays the impact the officer settings name, not the setting's own name.
TEST_F(BattleshipInFightTest, ProximityDefencePlaysTheConfiguredImpactOnTheIntruder) {
    Armed(*player, "laser-mk1");
    intruder = Squadron(Team::enemy, 1, 8);
    const auto officer =
        Seat(*player, static_cast<int>(OfficerAbilityType::proximityDefense), BattleshipRoom::Hull);
    // Collects the name of each effect the battlefield asks for. The strings are copied, because
    // the event passes only a view of the name.
    std::vector<std::string> effects;
    auto subscription = battlefield->OnEffectRequired.Subscribe(
        [&](std::string_view _id, Engine::Vector3) { effects.emplace_back(_id); });
    StartFight();
    const float took = RunUntil([&] { return !effects.empty(); }, 60.0f);
    // Must be fatal, because front() on an empty list is undefined behaviour.
    ASSERT_LT(took, 60.0f) << "no impact was played";
    EXPECT_LT(intruder->Life(), intruder->LifeMax());
    // Checked twice for different mistakes: the literal pins the name in the shipped settings, and
    // the comparison after it ties the effect to the setting that is meant to supply it.
    EXPECT_EQ(effects.front(), "proximity-defense-impact");
    EXPECT_EQ(effects.front(), FightTuning::Officers().ProximityDefenseImpactPrefab());
}

TEST_F(BattleshipInFightTest, ModifiersOfTheSideReachLaterUnitsAndLeaveUnitsThatChangeSide) {
    StartFight();
    // A modifier is identified by its key together with its source. The fixture's address serves
    // as the source here, and the same pair has to be given again to find or remove it.
    player->AddSquadronsModifier("test-boost", this, HcoAttribute::Speed,
                                 Tools::AttributeModifierType::Multiply, 2.0f);
    // Created after the modifier was added, so the squadron can only have it if the side passes
    // its standing modifiers on to new units.
    auto squadron = HcoSquadronFactory::CreateFromDefinition(
        Team::player, *grid->GetCellAt(5, 5),
        std::shared_ptr<const SquadronDefinition>(std::shared_ptr<const void>(),
                                                  ShippedSquadron("fighter-mk1")),
        {}, false, -1.0f);
    ASSERT_NE(squadron, nullptr);
    EXPECT_TRUE(squadron->HasModifiersFrom("test-boost", this));
    // Leaving the side must strip its modifiers and coming back must restore them, although nobody
    // adds them again: the side keeps its own record and applies it on arrival.
    squadron->ChangeTeam(Team::enemy);
    EXPECT_FALSE(squadron->HasModifiersFrom("test-boost", this));
    squadron->ChangeTeam(Team::player);
    EXPECT_TRUE(squadron->HasModifiersFrom("test-boost", this));
    // A removal at the side reaches both the record and the units already carrying the modifier;
    // the two checks below cover one each.
    player->RemoveSquadronsModifiersFrom("test-boost", this);
    EXPECT_FALSE(squadron->HasModifiersFrom("test-boost", this));
    EXPECT_FALSE(player->HasSquadronsModifiersFrom("test-boost", this));
}

TEST_F(BattleshipInFightTest, SquadronRoomBoostsLastWhileTheOfficerIsReady) {
    const auto officer =
        Seat(*player, static_cast<int>(OfficerAbilityType::boostSquadronFire), BattleshipRoom::Squadrons);
    StartFight();
    // Officers act during the fight's steps, so one frame has to pass before the bonus can be
    // seen. The same holds after each change of critical effect below.
    Run(0.1f);
    const auto key = HcoAttributeModifierName::OfficerBoostRateOfFire;
    EXPECT_TRUE(player->HasSquadronsModifiersFrom(key, officer.get()));
    // Damaged hull systems take every officer's bonuses away until they are repaired.
    player->AddCriticalEffect(BattleshipRoom::Hull, CriticalEffectType::damages);
    Run(0.1f);
    EXPECT_FALSE(player->HasSquadronsModifiersFrom(key, officer.get()));
    player->RemoveCriticalEffect(CriticalEffectType::damages, BattleshipRoom::Hull);
    Run(0.1f);
    EXPECT_FALSE(player->HasSquadronsModifiersFrom(key, officer.get())) << "the docks still recover";
    // The end of the damage does not return the bonus at once. These 5.1 s let the recovery run
    // out, and only then is the officer ready again.
    Run(5.1f);
    EXPECT_TRUE(player->HasSquadronsModifiersFrom(key, officer.get()));
}

TEST_F(BattleshipInFightTest, AMintKillerSpeedsUpWreckedSquadronsFightingIntactOnesOnceWhateverTheSwitches) {
    const auto officer =
        Seat(*player, static_cast<int>(OfficerAbilityType::mintKiller), BattleshipRoom::Squadrons);
    StartFight();
    Run(0.1f);
    const auto make = [this](Team _team, int _x, bool _wrecked) {
        auto squadron = Squadron(_team, _x, 5, _wrecked);
        // Not an ASSERT, because the fatal checks of GoogleTest return without a value and cannot
        // stand in a function that returns one.
        EXPECT_NE(squadron, nullptr);
        return squadron;
    };
    const auto wreck = make(Team::player, 2, true);
    const auto intact = make(Team::player, 3, false);
    const auto first = make(Team::enemy, 5, false);
    const auto second = make(Team::enemy, 6, false);
    const auto wreckedEnemy = make(Team::enemy, 7, true);
    // The melee fire rate is the skirmish weapon's reload speed.
    const auto rate = [](HexCellObject& _unit) {
        return _unit.SkirmishWeapon() != nullptr ? _unit.SkirmishWeapon()->ReloadSpeedFactor() : 0.0f;
    };
    // Measured before any target is engaged, so it is the rate without the bonus, and each step
    // below can be expressed as a multiple of it.
    const float base = rate(*wreck);
    ASSERT_GT(base, 0.0f);
    const float bonus = FightTuning::Officers().MintKillerFirerateBonus();
    // A null target stands for breaking off the fight. The factor is always relative to the base
    // rate, never to the step before.
    struct Step {
        HexCellObject* target;
        float factor;
    };
    // Straight from one intact target to another keeps a single bonus.
    const Step steps[] = {{first.get(), bonus}, {second.get(), bonus}, {wreckedEnemy.get(), 1.0f},
                          {first.get(), bonus}, {nullptr, 1.0f},       {second.get(), bonus}};
    // The second step is the telling one: going from one intact enemy straight to another must
    // leave base x bonus. If the old bonus were not taken off first, the rate would be base x
    // bonus x bonus. A wrecked target or none brings the factor back to 1.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.target != nullptr ? step.target->DebugName() : std::string("no target"));
        wreck->SetEngagedTargetHco(step.target);
        EXPECT_FLOAT_EQ(rate(*wreck), base * step.factor);
    }
    const float intactBase = rate(*intact);
    intact->SetEngagedTargetHco(first.get());
    EXPECT_FLOAT_EQ(rate(*intact), intactBase) << "only wrecked squadrons get it";

    // Not ready any more: the bonus goes and the listeners stop.
    player->AddCriticalEffect(BattleshipRoom::Squadrons, CriticalEffectType::damages);
    Run(0.1f);
    EXPECT_FALSE(wreck->HasModifiersFrom(OfficerActionOnSquadronRoom::MINT_KILLER_KEY, officer.get()));
    // Goes from the second enemy to the first, a real change of target that would have brought the
    // bonus back while the officer was ready.
    wreck->SetEngagedTargetHco(first.get());
    EXPECT_FALSE(wreck->HasModifiersFrom(OfficerActionOnSquadronRoom::MINT_KILLER_KEY, officer.get()));
}

TEST_F(BattleshipInFightTest, ASergeantInstructorGivesEachSquadronTheBonusesOfTheOtherKindsAroundIt) {
    Seat(*player, static_cast<int>(OfficerAbilityType::sergentInstructor), BattleshipRoom::Squadrons);
    StartFight();
    Run(0.1f);
    const OfficerConfiguration& tuning = FightTuning::Officers();
    const float frigateFactor = tuning.SergentInstructorFrigateDamageFactor();
    const float droneFactor = tuning.SergentInstructorDroneSpeedFactor();
    // The two factors are what the neighbours should give. A subject gets 1 for its own kind: the
    // frigate beside a frigate gains only the drone's speed, and the drone only the frigate's
    // protection, while the fighter gains both.
    struct Case {
        std::string_view subject;
        int column;
        float damageTaken;
        float speed;
    };
    // Each subject stands next to a frigate and a drone, the three cells touching one another.
    const Case cases[] = {{"fighter-mk1", 2, frigateFactor, droneFactor},
                          {"frigate-mk1", 6, 1.0f, droneFactor},
                          {"drone-mk1", 10, frigateFactor, 1.0f}};
    // Columns 2, 6 and 10 keep each group clear of the cells next to the other groups, so units
    // left on the grid from an earlier case do not touch the next one.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.subject);
        HexCell* at = grid->GetCellAt(test.column, 5);
        HexCell* second = grid->GetCellAt(test.column + 1, 5);
        HexCell* third = nullptr;
        std::vector<HexCell*> ring;
        // Collects the cells at distance 1 from the subject. The one that is also at distance 1
        // from the second cell closes the triangle, and if several qualify the last one is used.
        grid->FillWithNeighbors(at, ring, 1, 1);
        for (HexCell* cell : ring) {
            if (cell->Distance(second) == 1) third = cell;
        }
        ASSERT_EQ(at->Distance(second), 1);
        ASSERT_NE(third, nullptr);
        const auto subject = Squadron(Team::player, at->X(), at->Y(), false, test.subject);
        const auto frigate = Squadron(Team::player, second->X(), second->Y(), false, "frigate-mk1");
        const auto drone = Squadron(Team::player, third->X(), third->Y(), false, "drone-mk1");
        ASSERT_NE(subject, nullptr);
        // Both values are read before the next step, so the sergeant has not yet acted on the new
        // group. Comparing against them keeps the test independent of the base values of each
        // squadron.
        const float damageTaken = subject->AttributeSet().GetValue(HcoAttribute::DamageTakenFactor);
        const float speed = subject->AttributeSet().GetValue(HcoAttribute::Speed);
        Run(0.1f);
        EXPECT_FLOAT_EQ(subject->AttributeSet().GetValue(HcoAttribute::DamageTakenFactor),
                        damageTaken * test.damageTaken);
        EXPECT_FLOAT_EQ(subject->AttributeSet().GetValue(HcoAttribute::Speed), speed * test.speed);
    }
}

TEST_F(BattleshipInFightTest, AStealthSpeedOfficerSpeedsUpTheSideAndStealthedSquadronsMore) {
    const auto squadron = Squadron(Team::player, 5, 5);
    ASSERT_NE(squadron, nullptr);
    // Taken before the officer is seated, so it contains neither of the two bonuses and can serve
    // as the base for both.
    const float speed = squadron->AttributeSet().GetValue(HcoAttribute::Speed);
    const auto officer = Seat(*player, static_cast<int>(OfficerAbilityType::boostSquadronStealthSpeed),
                              BattleshipRoom::Squadrons);
    StartFight();
    Run(0.1f);
    const OfficerConfiguration& tuning = FightTuning::Officers();
    // The two factors multiply. For example, with a general factor of 1.1 and a stealth factor of
    // 1.5, a visible squadron would move at 1.1 times its speed and a stealthed one at 1.65 times.
    const float generic = tuning.BoostStealthSquadronGenericSpeedFactor();
    const auto current = [&] { return squadron->AttributeSet().GetValue(HcoAttribute::Speed); };
    EXPECT_FLOAT_EQ(current(), speed * generic);
    squadron->SetNotVisible(HcoAttributeModifierName::Stealth, this);
    Run(0.1f);
    EXPECT_FLOAT_EQ(current(), speed * generic * tuning.BoostStealthSquadronSpeedFactor());
    // Ends the stealth given above. After one step only the general factor may be left, so the
    // extra one follows the squadron's state and is not kept once earned.
    squadron->TrySetVisible(false);
    Run(0.1f);
    EXPECT_FLOAT_EQ(current(), speed * generic);

    // Stealthed when the officer stops being ready: neither bonus stays.
    squadron->SetNotVisible(HcoAttributeModifierName::Stealth, this);
    Run(0.1f);
    player->AddCriticalEffect(BattleshipRoom::Squadrons, CriticalEffectType::damages);
    Run(0.1f);
    EXPECT_FALSE(squadron->HasModifiersFrom(OfficerActionOnSquadronRoom::STEALTH_SPEED_KEY, officer.get()));
    EXPECT_FALSE(squadron->HasModifiersFrom(HcoAttributeModifierExtensions::EGetStringName(
                                                HcoAttributeModifierName::OfficerBoostStealthSpeedGeneric),
                                            officer.get()));
}

TEST_F(BattleshipInFightTest, ALoneWolfOfficerMakesALoneSquadronEngagedInMeleeInvincibleOncePerFullTimer) {
    const auto officer =
        Seat(*player, static_cast<int>(OfficerAbilityType::invincibleLoneWolf), BattleshipRoom::Squadrons);
    StartFight();
    const float delay = FightTuning::Officers().InvincibleLoneWolfDelay();
    // Two frames more than the delay, to be sure the timer has filled despite rounding. With no
    // lone squadron to protect, it stays full and waits.
    Run(delay + 0.2f);
    ASSERT_TRUE(officer->TimerIsReadyToAct()) << "the timer waits full";
    struct Case {
        bool withAlly;
        bool invincible;
    };
    // The order is deliberate. The case with an ally does not trigger the officer and leaves the
    // timer full for the next one; the other way round, the second case would need another full
    // delay.
    const Case cases[] = {{true, false}, {false, true}};
    int column = 3;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.withAlly ? "with an ally next to it" : "alone");
        const auto lone = Squadron(Team::player, column, 5);
        const auto ally = test.withAlly ? Squadron(Team::player, column + 1, 5) : nullptr;
        const auto attacker = Squadron(Team::enemy, column, 4);
        ASSERT_NE(lone, nullptr);
        // No step follows: the officer reacts inside this call. The checks therefore see the
        // result at once, and the timer shows whether the action was spent.
        attacker->SetEngagedTargetHco(lone.get());
        EXPECT_EQ(lone->IsInvincible(), test.invincible);
        EXPECT_EQ(officer->TimerIsReadyToAct(), !test.invincible) << "acting empties the timer";
        // This static target must be empty again once the engagement has been handled, whether or
        // not the officer acted. TearDown clears it as well, so a failing test cannot pass it on.
        EXPECT_EQ(OfficerActionOnSquadronRoom::InvincibleLoneWolfTarget(), nullptr);
        // Moves the second group from column 3 to column 8, away from the ally placed at column 4.
        // Otherwise that ally could stop the next squadron from counting as alone.
        column += 5;
    }
}

TEST_F(BattleshipInFightTest, ARecyclerTurnsASquadronThatJustDiedIntoACocoonButNeverACocoon) {
    const auto playerOfficer =
        Seat(*player, static_cast<int>(OfficerAbilityType::squadronRecycler), BattleshipRoom::Squadrons);
    const auto enemyOfficer =
        Seat(*enemy, static_cast<int>(OfficerAbilityType::squadronRecycler), BattleshipRoom::Squadrons);
    StartFight();
    Run(0.1f);
    // Far more damage than a squadron's life, so a single call kills it whatever its kind.
    const auto kill = [](HexCellObject& _unit) { _unit.TryReceiveDirectDamages(1000000.0f, nullptr); };
    // How long after a death each side's officer still finds it: half a second for the player, the
    // next frame only for the enemy.
    struct Case {
        Team side;
        DeployableOfficer* officer;
        float after;
        bool found;
    };
    // With the player's window of half a second, a death 0.3 s old is still found and one 0.6 s
    // old is not. The enemy's officer has lost it at 0.3 s already.
    const Case cases[] = {{Team::player, playerOfficer.get(), 0.0f, true},
                          {Team::player, playerOfficer.get(), 0.3f, true},
                          {Team::player, playerOfficer.get(), 0.6f, false},
                          {Team::enemy, enemyOfficer.get(), 0.0f, true},
                          {Team::enemy, enemyOfficer.get(), 0.3f, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(PlayerStatus::TeamExtensions::Name(test.side)) + " after " +
                     std::to_string(test.after));
        const auto victim = Squadron(test.side, 6, 5);
        ASSERT_NE(victim, nullptr);
        kill(*victim);
        Run(0.1f);  // the death is recorded during the step
        Run(test.after);
        // Asks the action directly whether it has something to work on. That separates finding the
        // dead squadron from the timer, which the second half of the test covers.
        EXPECT_EQ(test.officer->GetOfficerAction()->CanDoRoomAction(), test.found);
        // Forgets the death before the next case. A squadron found from the previous row would
        // otherwise hide a window that is too short.
        battlefield->ResetLastHcosDead(test.side);
    }

    // Once the timer is full, the next death leaves a cocoon on the cell nearest the dead squadron.
    Run(FightTuning::Officers().RecylerDelay());
    ASSERT_TRUE(playerOfficer->TimerIsReadyToAct());
    const auto victim = Squadron(Team::player, 7, 4, false, "fighter-mk3");
    ASSERT_NE(victim, nullptr);
    // Read while the squadron is alive, because the cocoon is compared with the place it held
    // before its death.
    HexCell* cell = victim->MainCell();
    kill(*victim);
    Run(0.1f);
    const auto cocoon = battlefield->Get<HcoAbilityHolder>(0, Team::player);
    ASSERT_NE(cocoon, nullptr);
    EXPECT_EQ(cocoon->MainCell(), cell);
    EXPECT_TRUE(cocoon->IsKrafted());
    EXPECT_FLOAT_EQ(cocoon->LifeMax(), static_cast<float>(FightTuning::Officers().RecyclingCocoonLife()));
    EXPECT_FLOAT_EQ(cocoon->Life(), cocoon->LifeMax());
    const auto* recycling = cocoon->Abilities().GetAbility<HcoAbilityRecycling>();
    ASSERT_NE(recycling, nullptr);
    // The cocoon has to remember the tier of the squadron it came from. The victim is still held
    // by the local pointer, so its tier can be read after its death.
    EXPECT_EQ(recycling->RecycledTier(), victim->Tier());
    EXPECT_FALSE(playerOfficer->TimerIsReadyToAct());

    // A cocoon is crafted: its own end is never recycled.
    cocoon->SetLife(0.0f);
    Run(0.1f);
    EXPECT_EQ(battlefield->GetCount<HcoAbilityHolder>(Team::player), 0);
    EXPECT_FALSE(battlefield->HasDeadHcoCandidate(0.5f, 1, Team::player, 0));
}

TEST_F(BattleshipInFightTest, AForcedSurrenderPausesTheFightEvenWhenAlreadyPaused) {
    StartFight();
    int proposals = 0;
    auto subscription = battlefield->OnEnemySurrenderProposal.Subscribe([&] { ++proposals; });
    // The argument decides whether the conditions are skipped: false goes through the normal
    // rules, true makes the proposal regardless.
    battlefield->CheckSurrenderOpportunity(false);
    EXPECT_EQ(proposals, 0) << "no command centre: this fight may not offer surrender";
    battlefield->CheckSurrenderOpportunity(true);
    EXPECT_EQ(proposals, 1);
    EXPECT_TRUE(Battlefield::IsPaused());
    EXPECT_EQ(battlefield->CurrentFightState(), Battlefield::FightState::Surrender);
    // The fight is already paused and in the surrender state here. A second forced call must still
    // propose again and must not take the pause as a reason to do nothing.
    battlefield->CheckSurrenderOpportunity(true);
    EXPECT_EQ(proposals, 2);
    EXPECT_TRUE(Battlefield::IsPaused());
    // Leaving the pause is also what ends the surrender state; the test sets no state itself.
    Battlefield::RestorePreviousSpeed();
    EXPECT_EQ(battlefield->CurrentFightState(), Battlefield::FightState::InProgress);
}

TEST_F(BattleshipInFightTest, BothHullsLostInOneFrameIsADefeat) {
    StartFight();
    int victories = 0;
    int defeats = 0;
    auto won = battlefield->OnPlayerVictory.Subscribe([&](bool) { ++victories; });
    auto lost = battlefield->OnPlayerDefeat.Subscribe([&] { ++defeats; });
    // Queued as an updatable so that both hulls disappear within one pass of the battlefield. The
    // outcome may only be settled after the pass: deciding at the first destroyed hull would count
    // a victory here.
    battlefield->AddUpdatable(std::make_shared<OneShot>([this] {
        Destroy(*enemy);  // the enemy goes first
        Destroy(*player);
    }));
    Run(0.1f);
    EXPECT_EQ(defeats, 1);
    EXPECT_EQ(victories, 0);
    EXPECT_EQ(Battlefield::Instance(), nullptr);
    // The fight is over, but the fixture still holds both battleships, so their state can be read
    // to confirm that each was cleaned up.
    EXPECT_TRUE(player->IsCleaned());
    EXPECT_TRUE(enemy->IsCleaned());
}

TEST_F(BattleshipInFightTest, AFightEndedUnderAConfirmDialogRunsAgainOnceTheDialogCloses) {
    StartFight();
    bool dialogOpen = true;
    // The function refers to a local variable, so it has to be removed before the test returns;
    // the last line does that.
    Battlefield::SetConfirmDialogOpenCheck([&] { return dialogOpen; });
    // Sets the time scale directly, as a dialog's pause would leave it, so there is a stopped
    // clock for the end of the fight to keep.
    Engine::Time::SetTimeScale(Battlefield::TIME_SCALE_PAUSE);
    battlefield->ObtainFakeVictory();
    ASSERT_EQ(Battlefield::Instance(), nullptr);
    EXPECT_EQ(Engine::Time::TimeScale(), Battlefield::TIME_SCALE_PAUSE) << "the open dialog keeps the speed";
    // The flag goes down before the event is raised, so a listener that asks whether a dialog is
    // open gets the new answer.
    dialogOpen = false;
    UI::ConfirmPanel::OnPanelClosed().Raise(true);
    EXPECT_EQ(Engine::Time::TimeScale(), Battlefield::TIME_SCALE_PLAY);
    Battlefield::SetConfirmDialogOpenCheck(nullptr);
}

// A whole fight: the player's missile battery fires at the enemy's parts until the enemy battleship
// is destroyed inside the battlefield's own step.
TEST_F(BattleshipInFightTest, AScriptedFightEndsInVictoryWhenTheEnemyHullIsGone) {
    // The weapon is armed before the start and does its own loading during the steps. The test
    // only pulls the trigger whenever it reports that it is ready.
    const auto weapon = Armed(*player, "missile-mk1");
    StartFight();
    int victories = 0;
    bool perfect = false;
    bool instanceDuringVictory = false;
    auto won = battlefield->OnPlayerVictory.Subscribe([&](bool _perfect) {
        ++victories;
        perfect = _perfect;
        // Noted inside the handler because the order counts: listeners must still find the
        // battlefield while they react to the victory, though it is gone by the time the loop
        // checks again.
        instanceDuringVictory = Battlefield::Instance() != nullptr;
    });
    int shots = 0;
    // The limit of 20000 frames, or 2000 s of fight, only stops the test from hanging if the enemy
    // never dies. The normal way out is the missing battlefield.
    for (int frame = 0; frame < 20000 && Battlefield::Instance() != nullptr; ++frame) {
        if (weapon->IsReadyToFire()) {
            // The shots go round the four parts in turn, 0, 1, 2, 3 and back to 0, so the damage
            // reaches the hull through different rooms and also through the part without one.
            const auto& target = enemy->BattleshipParts()[static_cast<std::size_t>(shots % 4)];
            weapon->StartFiringAt(*target->MainCell());
            // StartFiringAt alone lets no projectile go. The two calls belong together, in this
            // order, for each shot.
            weapon->GetWeapon().FireProjectile();  // the presentation releases the shot
            ++shots;
        }
        Run(0.1f);
    }
    EXPECT_EQ(victories, 1);
    EXPECT_TRUE(perfect) << "no player squadron was destroyed";
    EXPECT_TRUE(instanceDuringVictory);
    EXPECT_EQ(Battlefield::Instance(), nullptr);
    EXPECT_FALSE(Life(*enemy).IsAlive());
    EXPECT_TRUE(Life(*player).IsAlive());
    EXPECT_GE(shots, 10) << "sixty hull points at six a missile";
    EXPECT_TRUE(enemy->IsCleaned());
    EXPECT_TRUE(player->CriticalEffects().empty());
    EXPECT_TRUE(enemy->CriticalEffects().empty());
}

// The run's own battleship in a fight: what the fight cost is read from the real end of the fight.
class RunFightTest : public PlayerStatus::TestSupport::BattleshipTest {
protected:
    // The data directory is redirected to a scratch folder before any save state is created, so
    // the run does not write among real data. The run comes next, and the battlefield last. Unlike
    // the other fixture, this one adds no battleships: each test brings its own.
    void SetUp() override {
        BattleshipTest::SetUp();
        FightSideFactory::Register();
        log.Allow("Wwise/WwiseEventLinks");
        Engine::DataDirectories::SetOverride(dataDirectory.Path());
        GameState::Reset();
        Platform::AnalyticsHooks::Reset();
        GameState::NewSaveState();
        GameState::StartNewRun(7);
        run = GameState::CurrentRunState();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use run
        // without checking it again.
        ASSERT_NE(run, nullptr);
        run->SetBattleShip("player-empire", {});
        Battlefield::ResetSpeed();
        GameState::SetCurrentScene(SceneName::Fight, false);
        battlefield = &Battlefield::CreateInstance();
        battlefield->SetGrid(14, 10, 0.5f);
    }
    // The game state is reset while the scratch folder is still in force; the real data
    // directories return only after that.
    void TearDown() override {
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        DeployableOfficer::ResetActionMakers();
        GameState::SetCurrentScene(SceneName::none, false);
        GameState::Reset();
        Platform::AnalyticsHooks::Reset();
        Engine::DataDirectories::Reset();
        BattleshipTest::TearDown();
    }

    Engine::Testing::ScratchDir dataDirectory;
    Velmora::TestSupport::LogCapture log;
    // Borrowed from the game state, and valid until GameState::Reset in TearDown.
    RunState* run = nullptr;
    Battlefield* battlefield = nullptr;
};

TEST_F(RunFightTest, TheFightsCostIsReadFromTheRealEndOfTheFight) {
    // The fight works on the run's own battleship state and not on a copy made for the test, so
    // damage taken in the fight is what the run finds afterwards.
    const auto player = BattleshipStateForFight::Create(RunState::PlayerBattleship());
    ASSERT_NE(player, nullptr);
    battlefield->BattleshipCreated(player);
    Tools::SeededRandomizer randomizer(3);
    const auto enemyState = PlayerStatus::BattleshipState::CreateFromDefinition(
        ShippedBattleship("player-empire"), Team::enemy, randomizer, true, Difficulty::Normal);
    const auto enemy = BattleshipStateForFight::Create(enemyState);
    battlefield->BattleshipCreated(enemy);
    RunState::PlayerBattleship()->BattleshipLife()->AddLifeBar(60.0f);  // a second bar to lose
    // The baseline for the cost. It has to be taken after the extra bar is added and before the
    // first damage; otherwise the difference would not be exactly one bar.
    run->SavePreFightState();
    Battlefield::ChangeState(Battlefield::FightState::InProgress);
    Battlefield::SetNormalSpeed();

    // The player's current hull bar breaks under fire, then the enemy is destroyed.
    PlayerStatus::BattleshipLife& life = *RunState::PlayerBattleship()->BattleshipLife();
    ASSERT_GE(life.GetHullPartCount(), 2);
    // Reads the bar that is struck next, the last unbroken one, so one more point than its life is
    // enough to break it. The added bar leaves the player alive, since losing the only one would
    // end the fight.
    const float bar = life.GetHullPartLife(life.GetLastNonBrokenHullPartIndex());
    player->HullBattleshipPart()->ForceReceiveDamages(bar + 1.0f, nullptr);
    EXPECT_EQ(life.GetBrokenHullPartCount(), 1);
    bool won = false;
    auto victory = battlefield->OnPlayerVictory.Subscribe([&](bool) { won = true; });
    battlefield->ObtainFakeVictory();
    EXPECT_TRUE(won);
    EXPECT_EQ(Battlefield::Instance(), nullptr);

    // Read after the battlefield is gone: the result comes from the run, which compares itself
    // with the saved state. The cost is counted in bars, hence -1, whatever life the broken bar
    // had.
    const Outcomes::OutcomeResult cost = run->GetPostFightResults();
    const std::vector<Outcomes::OutcomeItem> expected = {{Outcomes::OutcomeItemType::HullChange, -1}};
    EXPECT_EQ(cost.OutcomeItems(), expected);
    Tools::SeededRandomizer rewards(5);
    EXPECT_FALSE(run->GetFightOutcomeResult(rewards, "").OutcomeItems().empty()) << "the victory's reward";
}

// A boss enemy of that faction standing on three cells, with the super power of that id (none when
// empty).
std::shared_ptr<BattleshipStateForFight> AddBoss(
    Battlefield& _battlefield, std::string_view _powerId,
    std::vector<std::shared_ptr<BattleshipDefinition>>& _definitions, std::string_view _faction = "pragmah") {
    // The faction ends up in a tag and the power id in its own field, both pasted into the JSON
    // text, so neither argument may contain characters that JSON would need escaped.
    auto definition = Velmora::TestSupport::DefinitionFromJson<BattleshipDefinition>(
        R"({"id": "test-boss", "tags": ["enemy", "faction=)" + std::string(_faction) +
        R"("], "structuresLife": 50, "bossSuperPowerId": ")" + std::string(_powerId) +
        R"(", "gridPositions": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 2, "y": 0}]})");
    // CreateFromDefinition gets only a plain pointer, so the caller's list has to keep the
    // definition for as long as the boss is used.
    _definitions.push_back(definition);
    Tools::SeededRandomizer randomizer(3);
    auto state = PlayerStatus::BattleshipState::CreateFromDefinition(definition.get(), Team::enemy,
                                                                     randomizer, true, Difficulty::Normal);
    auto boss = BattleshipStateForFight::Create(state);
    _battlefield.BattleshipCreated(boss);
    return boss;
}

TEST_F(RunFightTest, BeatingTheInhibitorBossBeforeItsPowerChargedIsTheRunsFeat) {
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
    struct Case {
        std::string_view power;
        float charge;
        bool feat;
    };
    const Case cases[] = {{"boss-power-pragmah-inhibitor", 0.0f, true},
                          {"boss-power-pragmah-inhibitor", 0.5f, false},
                          {"boss-power-scrapper-swarm", 0.0f, false},
                          {"", 0.0f, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.power) + " charged " + std::to_string(test.charge));
        // The fake victory at the end of each case takes the battlefield away. The first case uses
        // the one from SetUp and the later ones create their own.
        if (Battlefield::Instance() == nullptr) {
            battlefield = &Battlefield::CreateInstance();
            battlefield->SetGrid(14, 10, 0.5f);
        }
        battlefield->BattleshipCreated(BattleshipStateForFight::Create(RunState::PlayerBattleship()));
        const auto boss = AddBoss(*battlefield, test.power, definitions);
        // Confirms that the power was found in the content. Otherwise a mistyped id would look
        // just like a boss without a power.
        ASSERT_EQ(boss->GetBossSuperPower() != nullptr, !test.power.empty());
        if (boss->GetBossSuperPower() != nullptr) boss->GetBossSuperPower()->ForceAdvance(test.charge);
        // Starts from the opposite of the expected value, so the end of the fight must really
        // write the flag. A value left over from the previous case cannot pass.
        run->didWonZavozadWith0BossPowerCharge = !test.feat;
        Battlefield::ChangeState(Battlefield::FightState::InProgress);
        battlefield->ObtainFakeVictory();
        ASSERT_EQ(Battlefield::Instance(), nullptr);
        EXPECT_EQ(run->didWonZavozadWith0BossPowerCharge, test.feat);
    }
}

TEST_F(RunFightTest, TheInhibitorsStrikeTakesTheBossPowerAwayAndDamagesEveryRoomOfThePlayer) {
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
    const auto player = BattleshipStateForFight::Create(RunState::PlayerBattleship());
    battlefield->BattleshipCreated(player);
    const auto boss = AddBoss(*battlefield, "boss-power-pragmah-inhibitor", definitions);
    ASSERT_NE(boss->GetBossSuperPower(), nullptr);
    EXPECT_NE(battlefield->EnemyBossSuperPower(), nullptr) << "the charging turrets find it";
    int changes = 0;
    auto subscription = boss->OnBossSuperPowerChanged.Subscribe([&](BattleshipStateForFight&) { ++changes; });
    Battlefield::ChangeState(Battlefield::FightState::InProgress);
    Battlefield::SetNormalSpeed();
    // Advancing by the whole duration fires the power inside this call. The duration is read from
    // the power before the call, which matters because the power is gone afterwards.
    boss->GetBossSuperPower()->ForceAdvance(boss->GetBossSuperPower()->Definition().TimerDuration());
    EXPECT_EQ(boss->GetBossSuperPower(), nullptr);
    EXPECT_EQ(battlefield->EnemyBossSuperPower(), nullptr);
    EXPECT_EQ(changes, 1);
    // Exactly one damages effect in each room that can take a critical: none may be left out and
    // none struck twice.
    for (BattleshipRoom room : BattleshipStateForFight::POSSIBLE_CRITIC_ROOMS) {
        EXPECT_EQ(player->GetCriticalEffectCount(CriticalEffectType::damages, room), 1);
    }
    boss->Update(0.1f);  // the battleship lets the power go at the end of its pass
}

// The houseas boss's bombardment falls on the player's hull, beside the grid's corner as much as on
// it: every shell that lands heats one of the player's rooms.
TEST_F(RunFightTest, EveryShellOfTheCriticalBombardmentHeatsARoomOfThePlayer) {
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
    // SetUp has already created a battlefield without these settings, so it is cleared before
    // another is created with them.
    Battlefield::Clear();
    const FightConfiguration& tuning = GameConfig::Configuration()->FightConfiguration();
    // Another pointer without an owner: the settings belong to the loaded configuration, and the
    // battlefield only refers to them.
    battlefield = &Battlefield::CreateInstance(
        std::shared_ptr<const FightConfiguration>(std::shared_ptr<void>(), &tuning));
    battlefield->SetGrid(14, 10, 0.5f);
    PlayerStatus::BattleshipState& state = *RunState::PlayerBattleship();
    // A maximum far above what the shells bring. If a room overheated, its heat would be refused
    // or reset, and the total could not be compared with the number of shells.
    state.SetRoomsMaxHeat(1000);
    const auto player = BattleshipStateForFight::Create(RunState::PlayerBattleship());
    battlefield->BattleshipCreated(player);
    const auto boss = AddBoss(*battlefield, "boss-power-houseas-criticals", definitions, "houseas");
    ASSERT_NE(boss->GetBossSuperPower(), nullptr);
    // As a fight is set up, the edge rows keep only the battleships' cells.
    FightBuilder::CleanGridBSLines(*battlefield);
    Battlefield::ChangeState(Battlefield::FightState::InProgress);
    Battlefield::SetNormalSpeed();
    // Adds up the rooms, because it does not matter which of them a given shell heats, only that
    // no shell is wasted.
    const auto heat = [&state] {
        float total = 0.0f;
        for (BattleshipRoom room : BattleshipStateForFight::POSSIBLE_CRITIC_ROOMS)
            total += state.GetRoomHeat(room);
        return total;
    };
    const float before = heat();
    boss->GetBossSuperPower()->ForceAdvance(boss->GetBossSuperPower()->Definition().TimerDuration());
    // Ten seconds for the shells to be launched and to land. Only the battlefield is updated, so
    // nothing that the battleship states do with time can alter the heat.
    for (int frame = 0; frame < 100; ++frame) battlefield->Update(0.1f);
    const BossSuperPowerConfiguration& bombardment = tuning.BossSuperPowerConfiguration();
    // Without this check, a setting of zero shells would make the comparison below 0 = 0 and prove
    // nothing.
    ASSERT_GT(bombardment.ASCriticalsProjectileCount(), 0);
    // The expected gain is the number of shells times the heat of one: with 6 shells of 2, for
    // example, the rooms together must be 12 hotter.
    EXPECT_FLOAT_EQ(heat() - before, static_cast<float>(bombardment.ASCriticalsProjectileCount()) *
                                         bombardment.ASCriticalsHeat());
}

TEST_F(RunFightTest, TheEnemyOffersToSurrenderOnlyWhereTheRunAllowsIt) {
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
    std::string error;
    // A probability of 1 takes chance out of the test, and the short minimum time keeps it quick.
    // Other settings keep the defaults of a new configuration.
    const auto json =
        Engine::ParseJson(R"({"surrenderProbability": 1, "surrenderMinTimeElapsed": 5})", "test", &error);
    ASSERT_TRUE(json.has_value()) << error;
    auto settings = std::make_shared<FightConfiguration>();
    Engine::JsonRecord::FromJson(*json, *settings);
    {
        // The shipped content has no fight to pick for the descriptor's environment.
        Velmora::TestSupport::LogCapture noFight;
        noFight.Allow("ight definition").Allow("FightDefinition").Allow("battleground");
        Tools::SeededRandomizer randomizer(11);
        // The run needs a current fight descriptor here; the last line of the test takes it away
        // again.
        run->PlayerState().SetCurrentFightDescriptor(
            std::make_shared<PlayerStatus::FightDescriptor>(randomizer, ""));
    }
    // The permission has three answers: true, false and none at all. The optional keeps "no
    // answer" apart from a refusal, although both lead to no offer.
    struct Case {
        std::optional<bool> permission;
        std::string_view faction;
        int offers;
    };
    // No answer is a fight outside the command centre: nobody to surrender to. One faction never does.
    // The run has no star system: its alert level reads as not hostile, with a report.
    log.Allow("no current system");
    const Case cases[] = {
        {std::nullopt, "scrapper", 0}, {false, "scrapper", 0}, {true, "scrapper", 1}, {true, "pragmah", 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.faction) +
                     (test.permission ? (*test.permission ? " allowed" : " forbidden") : " no answer"));
        // The function refers to the case at hand, so it is replaced in each pass and removed
        // after the loop, before the table goes out of scope.
        Battlefield::SetSurrenderPermissionQuery([&test] { return test.permission; });
        // These fights are not played to their end, so the battlefield of the previous case, or of
        // SetUp for the first one, has to be cleared by hand.
        Battlefield::Clear();
        battlefield = &Battlefield::CreateInstance(settings);
        battlefield->SetGrid(14, 10, 0.5f);
        battlefield->BattleshipCreated(BattleshipStateForFight::Create(RunState::PlayerBattleship()));
        AddBoss(*battlefield, "", definitions, test.faction);
        int offers = 0;
        auto proposal = battlefield->OnEnemySurrenderProposal.Subscribe([&] { ++offers; });
        Battlefield::ChangeState(Battlefield::FightState::InProgress);
        Battlefield::SetNormalSpeed();
        // Ten updates of 0.5 s bring the fight to the 5 s minimum, where no offer may have been
        // made yet. The next ten go on to 10 s, well past it.
        for (int frame = 0; frame < 10; ++frame) battlefield->Update(0.5f);
        EXPECT_EQ(offers, 0) << "not before the fight has lasted long enough";
        for (int frame = 0; frame < 10; ++frame) battlefield->Update(0.5f);
        EXPECT_EQ(offers, test.offers);
        // The checks below concern an offer that was made. Without one, the fight is neither
        // paused nor in the surrender state.
        if (test.offers == 0) continue;
        EXPECT_TRUE(Battlefield::IsPaused());
        EXPECT_EQ(battlefield->CurrentFightState(), Battlefield::FightState::Surrender);
        // Declined: the fight goes on, paused as the game always leaves it, and the offer is not made twice.
        Battlefield::RestorePreviousSpeed();
        EXPECT_EQ(battlefield->CurrentFightState(), Battlefield::FightState::InProgress);
        EXPECT_TRUE(Battlefield::IsPaused());
        // The fight stays paused after the refusal, so the speed is set again before the last ten
        // updates. They give a second offer the time to appear, and the count has to stay at 1.
        Battlefield::SetNormalSpeed();
        for (int frame = 0; frame < 10; ++frame) battlefield->Update(0.5f);
        EXPECT_EQ(offers, 1);
    }
    Battlefield::SetSurrenderPermissionQuery(nullptr);
    run->PlayerState().SetCurrentFightDescriptor(nullptr);
}

}  // namespace
}  // namespace Velmora::Fight
