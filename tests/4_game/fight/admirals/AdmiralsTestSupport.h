/*
 * Builds a small fight around an AIController so that tests can steer and observe the enemy
 * admiral. AdmiralsTest prepares the battlefield, the grid and two fake battleships; a test then
 * wraps Script objects into reactions and behaviours, hands them to StartAdmiral and lets time
 * pass with Run. A Script carries the wanted answers into the controller and the record of what
 * was applied back out. Clock, battlefield, log, scene and configuration database are shared by
 * the whole process, so SetUp resets what it relies on and TearDown undoes what was changed.
 */
#pragma once

#include "2_rules/playerstatus/BattleshipTestSupport.h"
#include "2_rules/playerstatus/FleetTestSupport.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/admirals/ai/CombatLogger.h"
#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"
#include "4_game/fight/admirals/ai/situations/AICombatBehaviour.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/fight/flow/IFleetBattleship.h"

#include "1_foundation/definitions/AIConfig.h"
#include "1_foundation/definitions/AiConfigDatabase.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Time.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Fight::AI::TestSupport {

using PlayerStatus::Team;

// A battleship in a fight reduced to what the enemy admiral reads of it: its state, parts placed
// by the test, the time before its side can have a squadron out, and a critical-effect switch.
class FakeFleetBattleship : public IFleetBattleship, public IFleetMember {
public:
    explicit FakeFleetBattleship(std::shared_ptr<PlayerStatus::BattleshipState> _state)
        : state(std::move(_state)) {}

    PlayerStatus::BattleshipState& BattleshipState() const override { return *state; }
    PlayerStatus::Team Team() const override { return state->Team(); }
    // The first part stands for the whole ship; without parts there is no deploy cell and the
    // result is null.
    HexCell* DeployCell() const override { return parts.empty() ? nullptr : parts.front()->MainCell(); }
    int GetDeploymentGabaritSize() const override { return 2; }
    // The switch stands for an effect of whatever type in the Hull room, so the type is ignored.
    // With `critical` set, Hull answers true and Weapons false.
    bool HasCriticalEffect(CriticalEffectType, PlayerStatus::BattleshipRoom _room) const override {
        return critical && _room == PlayerStatus::BattleshipRoom::Hull;
    }
    IFleetMember* FleetMember() override { return this; }
    const std::vector<std::shared_ptr<HcoBattleshipPart>>& BattleshipParts() const override { return parts; }
    float TimeBeforeSquadronOnBattlefield() const override { return timeBeforeSquadron; }
    bool HasAnyCriticalEffect(std::optional<CriticalEffectType>,
                              std::optional<PlayerStatus::BattleshipRoom> _room) const override {
        // No room given means the question is about the whole ship, so the switch alone decides. A
        // given room has to be Hull, in line with HasCriticalEffect.
        return critical && (!_room || *_room == PlayerStatus::BattleshipRoom::Hull);
    }
    // Appends to the list without clearing it, so a caller that reuses a list has to empty it
    // first.
    void CriticalEffectRooms(std::vector<PlayerStatus::BattleshipRoom>& _out) const override {
        if (critical) _out.push_back(PlayerStatus::BattleshipRoom::Hull);
    }
    FleetMemberType FleetType() const override { return FleetMemberType::Battleship; }
    PlayerStatus::Team FleetTeam() const override { return state->Team(); }
    std::string FleetDebugName() const override {
        return std::string("Battleship ") + (state->Team() == PlayerStatus::Team::enemy ? "enemy" : "player");
    }

    // Public so that a test can change the ship in the middle of a fight; the getters above read
    // these fields on each call.
    std::shared_ptr<PlayerStatus::BattleshipState> state;
    std::vector<std::shared_ptr<HcoBattleshipPart>> parts;
    float timeBeforeSquadron = 0.0f;
    bool critical = false;
};

// What a scripted reaction answers and what happened to it, shared by the asset and its copies.
struct Script {
    // Asked only once the checks of the base action have passed.
    ApplicabilityResult verdict = ApplicabilityResult::Applicable;
    // What Apply reports back. False plays a reaction that was tried and failed.
    bool applyResult = true;
    // Counts attempts, failed ones included.
    int applied = 0;
    // One entry per attempt, in order. The pointers do not keep the members alive, so compare them
    // but do not follow them after a unit is gone.
    std::vector<const IFleetMember*> appliedFor;
};

// A reaction whose verdict and outcome the test sets; after the base test, it answers the script.
class ScriptedAction : public Actions::CombatActionAsset<ScriptedAction> {
public:
    // Copying the action copies the pointer and not the Script, so the asset and each copy the
    // controller makes report to the same place, even across a Rebuild.
    ScriptedAction(std::shared_ptr<Script> _script, Actions::CombatActionSettings _settings,
                   std::string _name)
        : CombatActionAsset(_settings), script(std::move(_script)), name(std::move(_name)) {}

    std::string_view ClassName() const override { return "ScriptedAction"; }
    std::string ToString() const override { return name; }
    // A fixed type that differs from NoCombatAction, by which a test can tell the controller's
    // fallback from a scripted reaction.
    Actions::AICombatActionType ActionType() const override {
        return Actions::AICombatActionType::SquadronMove;
    }
    ApplicabilityResult ComputeApplicability(IFleetMember* _member) override {
        // The base goes first so that the real rules stay in force. A reaction limited to 2
        // executions answers AIMaxExecutionCountReached after its second success, whatever the
        // script says, and a unit with an order in progress is refused as well.
        const ApplicabilityResult base = AbstractCombatAction::ComputeApplicability(_member);
        return base != ApplicabilityResult::Applicable ? base : script->verdict;
    }
    bool Apply(IFleetMember* _member) override {
        // Recorded before the result is returned, so a failing Apply leaves the same trace as a
        // successful one.
        ++script->applied;
        script->appliedFor.push_back(_member);
        return script->applyResult;
    }

    std::shared_ptr<Script> script;
    std::string name;
};

// The shipped content, a 20 x 12 battlefield in a fight in progress, a player battleship with one
// part at (3, 10) and an enemy one with one part at (16, 1), and an enemy admiral whose test
// configurations are added to the shipped ones for the test.
class AdmiralsTest : public PlayerStatus::TestSupport::BattleshipTest {
protected:
    void SetUp() override {
        BattleshipTest::SetUp();
        FightSideFactory::Register();
        log.Allow("Wwise/WwiseEventLinks");
        // From here to the log, state left behind by an earlier test is put back to its start, so
        // the outcome does not depend on the order in which tests run.
        Battlefield::ResetSpeed();
        HexCellObject::ResetCounter();
        Engine::Time::Reset();
        CombatLogger::Reset();
        GameState::SetCurrentScene(SceneName::Fight, false);
        battlefield = &Battlefield::CreateInstance();
        // Fixed seeds make the draws repeatable. A derived fixture can set `seed` before it calls
        // this SetUp to get another sequence.
        battlefield->SetRandomizers(Tools::SeededRandomizer(1), Tools::SeededRandomizer(seed));
        // Has to come before the battleships, whose parts are placed on cells of this grid.
        grid = &battlefield->SetGrid(20, 12, 0.5f);
        player = AddBattleship(Team::player, {{3, 10}});
        enemy = AddBattleship(Team::enemy, {{16, 1}});
        // The fight is put in progress only when both sides stand on the battlefield.
        Battlefield::ChangeState(Battlefield::FightState::InProgress);
        Battlefield::SetNormalSpeed();
    }

    void TearDown() override {
        // The admiral goes first, while the battlefield he acts on still exists.
        controller.reset();
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        CombatLogger::Reset();
        auto& entries = AiConfigs().Entries();
        // Compares the shared pointers and not the ids, so only the objects this test added are
        // removed and the shipped configurations stay.
        std::erase_if(entries, [this](const auto& _entry) {
            return std::find(addedConfigs.begin(), addedConfigs.end(), _entry) != addedConfigs.end();
        });
        // The look-up by id is rebuilt from the shortened list; otherwise it could still lead to a
        // configuration that was just removed.
        AiConfigs().ForceDictionaryUpdate();
        GameState::SetCurrentScene(SceneName::none, false);
        Engine::Time::Reset();
        BattleshipTest::TearDown();
    }

    // Writable access to the configuration database. Entries added through it stay there until
    // TearDown erases them.
    static AiConfigDatabase& AiConfigs() {
        return const_cast<AiConfigDatabase&>(*GameConfig::Definitions()->AiConfigs());
    }

    // A configuration added to the database for the test.
    void AddConfig(const std::string& _id, float _agressivity, float _cautiousness, float _interval) {
        // The id is pasted into the JSON text unescaped, so keep it free of quotes and
        // backslashes. std::to_string writes six decimals: 0.5 becomes 0.500000, and a value such
        // as 0.0000001 would arrive as zero.
        auto config = Velmora::TestSupport::DefinitionFromJson<AIConfig>(
            R"({"id": ")" + _id + R"(", "tags": [], "agressivity": )" + std::to_string(_agressivity) +
            R"(, "cautiousness": )" + std::to_string(_cautiousness) + R"(, "intervalBetweenActions": )" +
            std::to_string(_interval) + "}");
        AiConfigs().Entries().push_back(config);
        // Adding to the list is not enough for a look-up by id, so the dictionary is refreshed
        // before an admiral asks for the configuration.
        AiConfigs().ForceDictionaryUpdate();
        addedConfigs.push_back(config);
    }

    // Two squadron docks, one weapon dock and support docks.
    static std::string Upgrades() {
        // Writes one upgrade as a JSON object, with the type as its enum number.
        const auto upgrade = [](PlayerStatus::UpgradeType _type, int _level) {
            return R"({"upgradeKey": )" + std::to_string(static_cast<int>(_type)) + R"(, "upgradeLevel": )" +
                   std::to_string(_level) + R"(, "maxUpgradeLevel": -1})";
        };
        using PlayerStatus::UpgradeType;
        // Joined by commas with none at the end, because AddBattleship places the text between the
        // brackets of a JSON array. The level of a dock upgrade sets the number of docks: 2 for
        // squadrons, 1 for weapons.
        return upgrade(UpgradeType::SquadronDock, 2) + "," + upgrade(UpgradeType::WeaponDock, 1) + "," +
               upgrade(UpgradeType::HullSupportDock, 1) + "," +
               upgrade(UpgradeType::SquadronsSupportDock, 1) + "," +
               upgrade(UpgradeType::WeaponsSupportDock, 1);
    }

    std::shared_ptr<FakeFleetBattleship> AddBattleship(Team _team, std::vector<Coords> _parts) {
        const std::string tags =
            _team == Team::player ? R"("player", "faction=empire")" : R"("enemy", "faction=scrapper")";
        auto definition = Velmora::TestSupport::DefinitionFromJson<BattleshipDefinition>(
            R"({"id": "test-ship", "tags": [)" + tags +
            R"(], "structuresLife": 100, "maxAuxiliarySystemCount": 2, "maxSquadronHangarCapacity": 4,
            "maxWeaponsHangarCapacity": 2, "upgrades": {"items": [)" +
            Upgrades() + "]}}");
        // The state is created from a plain pointer to the definition, so the fixture holds on to
        // the definition until the test is over.
        definitions.push_back(definition);
        // A generator of its own, so that creating a battleship takes no draws from the
        // battlefield's randomizers and leaves the replayed sequences alone.
        Tools::SeededRandomizer randomizer(42);
        auto state = PlayerStatus::BattleshipState::CreateFromDefinition(definition.get(), _team, randomizer,
                                                                         true, Difficulty::Normal);
        auto battleship = std::make_shared<FakeFleetBattleship>(state);
        // The order counts: the first position becomes the deploy cell. Each part is a Hull part,
        // the one room for which the fake reports critical effects.
        for (const Coords coords : _parts) {
            auto part = std::make_shared<HcoBattleshipPart>(_team, PlayerStatus::BattleshipRoom::Hull);
            // The cell is dereferenced unchecked, so the coordinates have to lie on the 20 x 12
            // grid.
            part->SetPosition(*grid->GetCellAt(coords));
            battleship->parts.push_back(part);
        }
        // Announced last, when the parts are in place and the battlefield can read a complete
        // ship.
        battlefield->BattleshipCreated(battleship);
        return battleship;
    }

    // A squadron unit of the side standing on the cell, registered with the battlefield.
    std::shared_ptr<HcoSquadron> AddUnit(Team _team, Coords _cell, std::string_view _id = "fighter-mk1") {
        // The id has to be one of the shipped squadrons.
        const SquadronDefinition* definition = ShippedSquadron(_id);
        // The definition is passed as a shared pointer with an empty owner: it points to the
        // shipped object but never deletes it, since the unit does not own it.
        auto unit = std::make_shared<HcoSquadron>(
            std::string(_id), _team,
            std::shared_ptr<const SquadronDefinition>(std::shared_ptr<void>(), definition), false, -1.0f);
        // Placed before it is registered, so the battlefield never gets a unit without a cell.
        unit->SetPosition(*grid->GetCellAt(_cell));
        battlefield->HcoCreated(unit);
        return unit;
    }

    // Puts a squadron into the ship's hangar and not onto the grid. The new entry is taken from
    // the end of the list. The cast gives null if the state holds another kind of squadron there,
    // so a test that gets null should look at how the state creates its squadrons.
    std::shared_ptr<DeployableSquadron> AddAboard(FakeFleetBattleship& _battleship,
                                                  std::string_view _id = "fighter-mk1") {
        _battleship.state->AddSquadronState(*ShippedSquadron(_id), false, -1, Engine::Guid());
        return std::dynamic_pointer_cast<DeployableSquadron>(
            _battleship.state->DeployableSquadrons()->back());
    }
    // The same for a weapon: add it to the state, then take the last entry in its fight form.
    std::shared_ptr<DeployableWeapon> AddWeapon(FakeFleetBattleship& _battleship,
                                                std::string_view _id = "laser-mk1") {
        _battleship.state->AddBattleshipWeaponState(_id, -1);
        return std::dynamic_pointer_cast<DeployableWeapon>(_battleship.state->DeployableWeapons()->back());
    }
    // The index is not checked. Upgrades gives a ship two squadron docks, so 0 and 1 are the
    // values to use.
    static std::shared_ptr<Dock> SquadronDock(FakeFleetBattleship& _battleship, int _index) {
        return std::dynamic_pointer_cast<Dock>(
            _battleship.state->SquadronDocks()[static_cast<std::size_t>(_index)]);
    }
    // Upgrades gives a ship one weapon dock, hence the fixed index.
    static std::shared_ptr<Dock> WeaponDock(FakeFleetBattleship& _battleship) {
        return std::dynamic_pointer_cast<Dock>(_battleship.state->WeaponDocks()[0]);
    }

    // Bundles settings and reactions into a const asset. The admiral works on copies, so to see or
    // change what is running, go through CombatSituations of the controller.
    static std::shared_ptr<const Situations::AICombatBehaviour> Behaviour(
        Situations::AICombatBehaviour::Settings _settings,
        Situations::AICombatBehaviour::ActionAssets _actions) {
        return std::make_shared<const Situations::AICombatBehaviour>(std::move(_settings),
                                                                     std::move(_actions));
    }
    // Keep your own pointer to the Script when passing it in; it is the way to change the verdict
    // or read the counts later. Default settings mean no weights and no execution limit.
    static std::shared_ptr<const Actions::AbstractCombatAction> Scripted(
        std::shared_ptr<Script> _script, Actions::CombatActionSettings _settings = {},
        std::string _name = "scripted") {
        return std::make_shared<const ScriptedAction>(std::move(_script), _settings, std::move(_name));
    }

    // The admiral with that configuration and behaviours, initialised for the fight.
    AIController& StartAdmiral(const std::string& _configId, AIController::Behaviours _behaviours) {
        // Replaces an earlier admiral, so a reference from a previous call is no longer valid. The
        // loops over several cases rely on this to begin each time with a new controller.
        controller = std::make_unique<AIController>();
        controller->SetConfigId(_configId);
        // Stored under the same id as the configuration and before Init, so that the admiral
        // starts with the test's behaviours and not with shipped ones.
        controller->SetCombatBehaviours(_configId, std::move(_behaviours));
        controller->Init();
        return *controller;
    }

    // Frames of `_step` seconds of real time: the clock, the battlefield, then the admiral.
    void Run(float _seconds, float _step = 0.1f) {
        // Rounds to the nearest whole number of frames, because a float division may land just
        // below it: 10.2 / 0.1 has to give 102 frames, and cutting off could give 101.
        const int frames = static_cast<int>(_seconds / _step + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so Update sees the time of the new frame. Without an admiral
            // only the clock moves.
            Engine::Time::BeginFrame(_step, _step);
            if (controller) controller->Update();
        }
    }

    // Takes in the log output of the test; a test announces the messages it provokes with Expect.
    Velmora::TestSupport::LogCapture log;
    std::uint32_t seed = 7;
    // This pointer and `grid` are set in SetUp and own nothing; do not use them after
    // Battlefield::Clear.
    Battlefield* battlefield = nullptr;
    HexGrid* grid = nullptr;
    std::shared_ptr<FakeFleetBattleship> player;
    std::shared_ptr<FakeFleetBattleship> enemy;
    // Stays null until StartAdmiral is called, which Run allows for.
    std::unique_ptr<AIController> controller;
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
    // What AddConfig put into the database, kept so that TearDown can find exactly these entries
    // again.
    std::vector<std::shared_ptr<AIConfig>> addedConfigs;
};

}  // namespace Velmora::Fight::AI::TestSupport
