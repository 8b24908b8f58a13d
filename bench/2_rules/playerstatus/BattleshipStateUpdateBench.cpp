// One frame of a battleship in a fight, stepped twice as the two status views do: 6 docks, 12
// squadrons in the hangar or docked and 8 auxiliary systems. A frame must not allocate.

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/BattleshipWeaponState.h"
#include "2_rules/playerstatus/FightFlowFactory.h"
#include "2_rules/playerstatus/IDeployableOfficer.h"
#include "2_rules/playerstatus/IDeployableSquadron.h"
#include "2_rules/playerstatus/IDeployableWeapon.h"
#include "2_rules/playerstatus/IDock.h"
#include "2_rules/playerstatus/ISquadronUnit.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/UpgradeModel.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Velmora;

// A squadron unit reduced to a life value. It starts at 10 of 100, which leaves room for healing
// to do something during the frames.
class Unit : public Fight::ISquadronUnit {
public:
    float Life() const override { return life; }
    float LifeMax() const override { return 100.0f; }
    bool IsOnBattlefield() const override { return false; }
    bool HasAbility(Fight::HcoAbilityName) const override { return false; }
    // Caps the life at the maximum: 95 healed by 10 gives 100, not 105.
    void Heal(float _amount) override { life = life + _amount > 100.0f ? 100.0f : life + _amount; }
    bool PreventNextDockLock() const override { return false; }
    void SetPreventNextDockLock(bool) override {}
    float life = 10.0f;
};

// Pairs a shared squadron state with a unit of its own. It reports no linked dock and nothing
// deployed, so the battleship sees a squadron waiting in the hangar and free to deploy.
class HangarSquadron : public Fight::IDeployableSquadron {
public:
    explicit HangarSquadron(std::shared_ptr<PlayerStatus::SquadronState> _state) : state(std::move(_state)) {}
    PlayerStatus::FleetUnitState* DeployableGenericState() const override { return state.get(); }
    Fight::IDock* LinkedDock() const override { return nullptr; }
    bool CanDeploy() const override { return true; }
    void CleanAfterFight() override {}
    void CleanDeployable() override {}
    PlayerStatus::SquadronState& SquadronState() const override { return *state; }
    Fight::ISquadronUnit* Squadron() const override { return &unit; }
    // The cap in Heal sets the life to exactly 100, so this comparison becomes true once healing
    // is complete. Keep the two limits equal.
    bool IsAtMaxLife() const override { return unit.life >= 100.0f; }
    bool HasSquadronDeployed() const override { return false; }
    void RefreshWreckedLife() override {}
    std::shared_ptr<PlayerStatus::SquadronState> state;
    // Mutable because Squadron is a const method of the interface and yet returns a pointer
    // through which the unit can be healed.
    mutable Unit unit;
};

// A dock that keeps its state and change event in the ModelState base and forwards the interface's
// calls to them. The remaining answers are constants: nothing deployed, no lock, no recovery.
class Dock : public Fight::IDock, public Core::ModelState<Fight::DockState> {
public:
    Dock(std::shared_ptr<const Fight::DeployableCandidates> _candidates, Fight::DockType _type)
        : candidates(std::move(_candidates)), type(_type) {}
    // Does as little as possible, so that the time measured is that of the battleship's own update
    // and not of its docks.
    void Update(float _deltaTime) override { timer += _deltaTime; }
    Fight::DockType GetDockType() const override { return type; }
    Fight::DockState GetState() const override { return State(); }
    Fight::IDock::StateChangedEvent& OnDockStateChanged() override { return OnStateChanged(); }
    Engine::Event<Fight::IDock&, Fight::AbstractDeployable&>& OnDeployableDied() override { return died; }
    void SetDeployableCandidates(std::shared_ptr<const Fight::DeployableCandidates> _candidates) override {
        candidates = std::move(_candidates);
    }
    const Fight::DeployableCandidates* Candidates() const override { return candidates.get(); }
    Fight::AbstractDeployable* CurrentDeployable() const override { return nullptr; }
    float DockStartupLoadedPercent() const override { return 0.0f; }
    void SetDockStartupLoadedPercent(float) override {}
    bool IsLockForTutorial() const override { return false; }
    void SetIsLockForTutorial(bool) override {}
    bool IsRecoveringFromCritical() const override { return false; }
    void SetIsRecoveringFromCritical(bool) override {}
    void SetSquadronLockTime(float, float) override {}
    // Requests to lock are ignored and IsLocked stays false, so the dock looks unlocked whatever
    // the battleship asks of it.
    void StartLockTimer(bool, float) override {}
    void RemoveLockTimer() override {}
    void ResetLockCount() override {}
    bool IsLocked() const override { return false; }
    void StartDeploying(const std::shared_ptr<Fight::AbstractDeployable>&, bool, bool) override {}
    void FinalizeUndeploying() override {}
    std::shared_ptr<const Fight::DeployableCandidates> candidates;
    Fight::DockType type;
    Engine::Event<Fight::IDock&, Fight::AbstractDeployable&> died;
    float timer = 0.0f;
};

// Supplies the docks and hangar squadrons above when the battleship needs them. Weapons and
// officers come back as null, since the benchmark adds weapon docks but no weapon or officer of
// its own.
class Factory : public Fight::IFightFlowFactory {
public:
    std::shared_ptr<Fight::IDock> CreateDock(std::shared_ptr<const Fight::DeployableCandidates> _candidates,
                                             Fight::DockType _type, PlayerStatus::Team) override {
        return std::make_shared<Dock>(std::move(_candidates), _type);
    }
    std::shared_ptr<Fight::IDeployableSquadron> CreateDeployableSquadron(
        const std::shared_ptr<PlayerStatus::SquadronState>& _state) override {
        return std::make_shared<HangarSquadron>(_state);
    }
    std::shared_ptr<Fight::IDeployableWeapon> CreateDeployableWeapon(
        const std::shared_ptr<PlayerStatus::BattleshipWeaponState>&) override {
        return nullptr;
    }
    std::shared_ptr<Fight::IDeployableOfficer> CreateDeployableOfficer(
        const std::shared_ptr<PlayerStatus::OfficerState>&) override {
        return nullptr;
    }
};

void BM_BattleshipStateUpdateTwicePerFrame(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    // Clears any scene left behind by an earlier benchmark in the same process before a new root
    // is created.
    Engine::SceneManager::Reset();
    Engine::SceneManager::CreateScene("Root")
        .CreateGameObject("Configuration")
        .AddComponent<ConfigurationHolder>()
        .SetGameConfig(std::make_shared<Configuration>());
    Factory factory;
    // Registered before the battleship gets its docks and squadrons, as those are made through the
    // factory. The factory is a local variable, so it has to be unregistered before the function
    // ends.
    Fight::FightFlowFactory::Set(&factory);

    auto battleship = std::make_shared<PlayerStatus::BattleshipState>();
    // The allowance of eight auxiliary systems in this text matches the eight added below; lower
    // it and the set-up check should fail.
    Fight::BattleshipDefinition definition;
    Engine::JsonRecord::FromJson(
        Engine::Json::parse(
            R"({"id": "bench-ship", "tags": ["player", "faction=empire"], "structuresLife": 500,
                                "maxAuxiliarySystemCount": 8})"),
        definition);
    Tools::SeededRandomizer randomizer(1);
    battleship->InitFromDef(&definition, PlayerStatus::Team::player, randomizer, false, Difficulty::Normal);
    // Indices 0 to 3 add squadron docks and 4 and 5 add weapon docks, six in all.
    for (int i = 0; i < 6; ++i) {
        if (i < 4) {
            battleship->AddSquadronDock();
        } else {
            battleship->AddWeaponDock();
        }
    }
    Fight::SquadronDefinition squadronDefinition;
    Engine::JsonRecord::FromJson(Engine::Json::parse(R"({"id": "bench-fighter", "life": 100, "type": 2})"),
                                 squadronDefinition);
    for (int i = 0; i < 12; ++i) battleship->AddSquadronState(squadronDefinition, false, -1, Engine::Guid());
    using Type = PlayerStatus::AuxiliarySystemType;
    for (Type type : {Type::RepairDrones, Type::Boomer, Type::TacticalLogs, Type::PreIgniter,
                      Type::ScrapRecovery, Type::RiskyWinner, Type::QuickUndeployer, Type::CineticCharger}) {
        battleship->AddAuxiliarySystem(type);
    }
    // Heat and the recovery request are applied before the warm-up, so that the frames do not run
    // on a ship entirely at rest.
    battleship->AddRoomHeat(PlayerStatus::BattleshipRoom::Weapons, 1.0e6f);
    battleship->LockDockForCriticalRecovery(PlayerStatus::BattleshipRoom::Squadrons);

    // Confirms that the additions took effect: 8 systems, 12 squadrons and 6 updatables, the same
    // number as the docks. An addition that was refused would make the frame cheaper and the
    // timing misleading.
    if (battleship->AuxiliarySystems().Count() != 8 || battleship->DeployableSquadrons()->size() != 12 ||
        battleship->Updatables().Count() != 6) {
        _state.SkipWithError("set-up incomplete");
        return;
    }

    constexpr float frame = 1.0f / 60.0f;
    for (int i = 0; i < 10; ++i) battleship->Update(frame);  // warm-up: scratch buffers reach their size
    // Read after the warm-up, so that first-time growth of buffers is not held against the frames.
    // Code added between this reading and the second one must not allocate, or it may be blamed on
    // the update.
    const long long before = Bench::AllocationCount();
    long long frames = 0;
    for (auto _ : _state) {
        // Two half steps of 1/120 s add up to one frame of 1/60 s, so the ship ages at the normal
        // rate although it is updated twice.
        battleship->Update(frame * 0.5f);
        battleship->Update(frame * 0.5f);
        ++frames;
    }
    const long long allocated = Bench::AllocationCount() - before;
    // An average for the report: 30 allocations over 1000 frames show as 0.03. The zero case
    // avoids a division by zero when the loop did not run.
    _state.counters["allocationsPerFrame"] =
        frames == 0 ? 0.0 : static_cast<double>(allocated) / static_cast<double>(frames);
    // Tests the total and not the average, so a single allocation in a long run is enough to turn
    // the result into an error.
    if (allocated != 0) _state.SkipWithError("BattleshipState::Update allocated");

    Fight::FightFlowFactory::Reset();
    // The ship is released while the configuration and the scene still exist; the two resets below
    // take those away.
    battleship.reset();
    GameConfig::Reset();
    Engine::SceneManager::Reset();
}
BENCHMARK(BM_BattleshipStateUpdateTwicePerFrame);

}  // namespace
