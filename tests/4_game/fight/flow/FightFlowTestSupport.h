#pragma once

#include "2_rules/playerstatus/BattleshipTestSupport.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/IFleetMember.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/fight/flow/IFightBattleship.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Time.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"

#include <memory>
#include <string>

namespace Velmora::Fight::TestSupport {

using PlayerStatus::Team;

// A battleship in a fight reduced to what docks and deployables ask of it: its state, its deploy
// cell, its deployment zone, critical effects set by the test, and itself as the weapons' owner.
class FakeFightBattleship : public IFightBattleship, public IFleetMember {
public:
    FakeFightBattleship(std::shared_ptr<PlayerStatus::BattleshipState> _state, HexCell* _deployCell)
        : state(std::move(_state)), deployCell(_deployCell) {}

    PlayerStatus::BattleshipState& BattleshipState() const override { return *state; }
    PlayerStatus::Team Team() const override { return state->Team(); }
    HexCell* DeployCell() const override { return deployCell; }
    int GetDeploymentGabaritSize() const override { return zoneSize; }
    // Every query but damages in the hull is answered with no, so a test that needs another effect
    // or room has to extend this.
    bool HasCriticalEffect(CriticalEffectType _type, PlayerStatus::BattleshipRoom _room) const override {
        return hullDamaged && _type == CriticalEffectType::damages &&
               _room == PlayerStatus::BattleshipRoom::Hull;
    }
    IFleetMember* FleetMember() override { return this; }
    FleetMemberType FleetType() const override { return FleetMemberType::Battleship; }
    PlayerStatus::Team FleetTeam() const override { return state->Team(); }
    std::string FleetDebugName() const override { return "test battleship"; }

    std::shared_ptr<PlayerStatus::BattleshipState> state;
    HexCell* deployCell;
    int zoneSize = 2;
    bool hullDamaged = false;
};

// What stands on a deploy cell in a real fight: the battleship's first part, taking the space.
class HullPartStandIn : public HexCellObject {
public:
    explicit HullPartStandIn(PlayerStatus::Team _team) : HexCellObject(_team, "hull-part") {}
};

// The shipped content, the real fight side, a 14 x 10 battlefield in a fight in progress, and a
// player battleship whose deploy cell is (3, 9) and an enemy one at (10, 0), each with two
// squadron docks, one weapon dock and a support dock per room.
class FightFlowTest : public PlayerStatus::TestSupport::BattleshipTest {
protected:
    // The order matters: the static speed and counter are reset before anything uses them, and the
    // grid must exist before AddBattleship, which looks up the deploy cell and places the hull
    // part on it.
    void SetUp() override {
        BattleshipTest::SetUp();
        FightSideFactory::Register();
        log.Allow("Wwise/WwiseEventLinks");
        Battlefield::ResetSpeed();
        HexCellObject::ResetCounter();
        GameState::SetCurrentScene(SceneName::Fight, false);
        battlefield = &Battlefield::CreateInstance();
        grid = &battlefield->SetGrid(14, 10, 0.5f);
        player = AddBattleship(Team::player, {3, 9});
        enemy = AddBattleship(Team::enemy, {10, 0});
    }

    void TearDown() override {
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        DeployableOfficer::ResetActionMakers();
        GameState::SetCurrentScene(SceneName::none, false);
        BattleshipTest::TearDown();
    }

    // Returns the comma-separated items without the enclosing brackets; AddBattleship puts them
    // inside the "items" array. Enum values are written as integers, so the text follows the enum
    // if its values move.
    std::string Upgrades(int _squadronDocks, int _weaponDocks) const {
        const auto upgrade = [](PlayerStatus::UpgradeType _type, int _level) {
            return R"({"upgradeKey": )" + std::to_string(static_cast<int>(_type)) + R"(, "upgradeLevel": )" +
                   std::to_string(_level) + R"(, "maxUpgradeLevel": -1})";
        };
        using PlayerStatus::UpgradeType;
        return upgrade(UpgradeType::SquadronDock, _squadronDocks) + "," +
               upgrade(UpgradeType::WeaponDock, _weaponDocks) + "," +
               upgrade(UpgradeType::HullSupportDock, 1) + "," +
               upgrade(UpgradeType::SquadronsSupportDock, 2) + "," +
               upgrade(UpgradeType::WeaponsSupportDock, 1);
    }

    std::shared_ptr<FakeFightBattleship> AddBattleship(Team _team, Coords _deployCell) {
        const std::string tags =
            _team == Team::player ? R"("player", "faction=empire")" : R"("enemy", "faction=scrapper")";
        auto definition = Velmora::TestSupport::DefinitionFromJson<BattleshipDefinition>(
            R"({"id": "test-ship", "tags": [)" + tags +
            R"(], "structuresLife": 100, "maxAuxiliarySystemCount": 2, "maxSquadronHangarCapacity": 4,
            "maxWeaponsHangarCapacity": 2, "upgrades": {"items": [)" +
            Upgrades(2, 1) + "]}}");
        // The state is created from a raw pointer to the definition, so the fixture keeps the
        // definition alive as long as the battleship may use it.
        definitions.push_back(definition);
        // A fixed seed makes anything drawn while the state is created the same on every run.
        Tools::SeededRandomizer randomizer(42);
        auto state = PlayerStatus::BattleshipState::CreateFromDefinition(definition.get(), _team, randomizer,
                                                                         true, Difficulty::Normal);
        auto battleship = std::make_shared<FakeFightBattleship>(state, grid->GetCellAt(_deployCell));
        battlefield->BattleshipCreated(battleship);
        auto part = std::make_shared<HullPartStandIn>(_team);
        // The deploy cell is occupied as it would be in a real fight, and the part is stored in
        // hullParts so that it outlives this call.
        part->SetPosition(*grid->GetCellAt(_deployCell));
        hullParts.push_back(part);
        return battleship;
    }

    // A squadron aboard the side's battleship, out of any dock, and its deployable.
    std::shared_ptr<DeployableSquadron> AddSquadron(FakeFightBattleship& _battleship,
                                                    std::string_view _id = "fighter-mk1") {
        // The deployable is read back as the last of the list, which relies on the state appending
        // the new one. The cast gives null if that entry is of another type.
        _battleship.state->AddSquadronState(*ShippedSquadron(_id), false, -1, Engine::Guid());
        return std::dynamic_pointer_cast<DeployableSquadron>(
            _battleship.state->DeployableSquadrons()->back());
    }
    std::shared_ptr<DeployableWeapon> AddWeapon(FakeFightBattleship& _battleship,
                                                std::string_view _id = "laser-mk1") {
        _battleship.state->AddBattleshipWeaponState(_id, -1);
        return std::dynamic_pointer_cast<DeployableWeapon>(_battleship.state->DeployableWeapons()->back());
    }
    // Gives null when the interface is implemented by something other than Dock, so a wrong dock
    // shows up at the first use in the test.
    static std::shared_ptr<Dock> DockOf(const std::shared_ptr<IDock>& _dock) {
        return std::dynamic_pointer_cast<Dock>(_dock);
    }
    // The index is not checked: the test ship has two squadron docks, so 0 and 1 are the valid
    // values.
    std::shared_ptr<Dock> SquadronDock(FakeFightBattleship& _battleship, int _index) {
        return DockOf(_battleship.state->SquadronDocks()[static_cast<std::size_t>(_index)]);
    }
    std::shared_ptr<Dock> WeaponDock(FakeFightBattleship& _battleship) {
        return DockOf(_battleship.state->WeaponDocks()[0]);
    }
    std::shared_ptr<Dock> SupportDock(FakeFightBattleship& _battleship, PlayerStatus::BattleshipRoom _room,
                                      int _index = 0) {
        return DockOf((*_battleship.state->GetSupportDocksOfRoom(_room))[static_cast<std::size_t>(_index)]);
    }

    // Both calls are needed: the first puts the fight in progress, the second gets it out of the
    // pause it opens with.
    void StartFight() {
        Battlefield::ChangeState(Battlefield::FightState::InProgress);
        Battlefield::SetNormalSpeed();
    }

    // Frames of `_step` seconds: the battlefield, then both battleships (which step their docks).
    void Run(float _seconds, float _step = 0.1f) {
        // Adding 0.5 before truncating rounds to the nearest frame count, so float error cannot
        // lose a frame: 1.2 s at 0.1 s gives about 12.5, cut to 12.
        const int frames = static_cast<int>(_seconds / _step + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Engine::Time::BeginFrame(_step, _step);
            // The delta is read back from the engine clock, so the models are stepped with the
            // same value that code reading the clock sees in that frame.
            const float delta = Engine::Time::DeltaTime();
            battlefield->Update(delta);
            player->state->Update(delta);
            enemy->state->Update(delta);
        }
    }
    // Runs until the check holds, at most `_maxSeconds`; the seconds it took.
    template <class F>
    float RunUntil(F&& _done, float _maxSeconds, float _step = 0.1f) {
        // The check runs before the first frame, so a condition that already holds returns 0.
        // Reaching the limit is not reported: the result is then about _maxSeconds, which callers
        // catch by comparing it with the duration they expect.
        float elapsed = 0.0f;
        while (!_done() && elapsed < _maxSeconds) {
            Run(_step, _step);
            elapsed += _step;
        }
        return elapsed;
    }

    Velmora::TestSupport::LogCapture log;
    // Not owned, and not to be used once TearDown has called Battlefield::Clear; the same goes for
    // grid.
    Battlefield* battlefield = nullptr;
    HexGrid* grid = nullptr;
    std::shared_ptr<FakeFightBattleship> player;
    std::shared_ptr<FakeFightBattleship> enemy;
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
    std::vector<std::shared_ptr<HullPartStandIn>> hullParts;
};

}  // namespace Velmora::Fight::TestSupport
