/*
 * Measures how long an AIController takes to decide and act in a prepared fight, and how many
 * allocations it makes. Both benchmarks build a BenchFight, whose constructor fills process-wide
 * state (content root, configuration scene, battlefield, game state) and whose destructor takes it
 * down, so only one may live at a time. One benchmark repeats single decisions on a settled
 * admiral, the other rebuilds the admiral before each burst of decisions. Neither steps the
 * battlefield between decisions.
 */
#include "AllocationCounter.h"
#include "support/TestBattleship.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/admirals/ai/AICombatLibrary.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/FightSideFactory.h"

#include "1_foundation/definitions/AIConfig.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace Velmora::Fight::AI {
namespace {

using PlayerStatus::Team;

// The shipped content, a 20 x 12 fight in progress, two battleships of four parts with two
// squadron docks and a weapon dock each, ten squadrons per side on the grid (the player's seen
// long enough to count) and the enemy admiral on the shipped configuration's twelve behaviours.
class BenchFight {
public:
    // The order matters: the content root comes before the load, the configuration before AddUnit
    // asks GameConfig for definitions, and the battlefield and grid before the ships and units
    // placed on them. The admiral is initialised last, when both sides are complete.
    BenchFight() {
        Engine::PlatformLog::SetEcho(false);
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        std::vector<std::string> errors;
        std::shared_ptr<Configuration> configuration = ConfigurationLoader::Load("Configuration", &errors);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Root");
        scene.CreateGameObject("Configuration")
            .AddComponent<ConfigurationHolder>()
            .SetGameConfig(std::move(configuration));
        FightSideFactory::Register();
        GameState::SetCurrentScene(SceneName::Fight, false);
        Battlefield::ResetSpeed();
        battlefield = &Battlefield::CreateInstance();
        // Fixed seeds give the battlefield's randomizers the same start in each run, which keeps
        // results comparable.
        battlefield->SetRandomizers(Tools::SeededRandomizer(3), Tools::SeededRandomizer(4));
        grid = &battlefield->SetGrid(20, 12, 0.5f);
        player = AddBattleship(Team::player);
        enemy = AddBattleship(Team::enemy);
        Battlefield::ChangeState(Battlefield::FightState::InProgress);
        Battlefield::SetNormalSpeed();
        const char* kinds[] = {"fighter-mk1", "cruiser-mk1", "frigate-mk1", "drone-mk1", "fighter-mk1"};
        // Five units per row: the player's stand at x = 2, 4, 6, 8, 10 in rows 5 and 7, the
        // enemy's at x = 9, 11, 13, 15, 17 in rows 3 and 5. In the shared row 5 one side has even
        // columns and the other odd, so no cell is used twice. The shift of 2 faces a player's
        // fighter-mk1 with a frigate-mk1 for i = 0, while both sides end up with the same mix.
        for (int i = 0; i < 10; ++i) {
            AddUnit(Team::player, Coords(2 + (i % 5) * 2, 5 + i / 5 * 2), kinds[i % 5]);
            AddUnit(Team::enemy, Coords(9 + (i % 5) * 2, 3 + i / 5 * 2), kinds[(i + 2) % 5]);
        }
        admiral.SetConfigId("ai-default");
        admiral.Init();
    }
    ~BenchFight() {
        // The admiral stops before the battlefield it acts on is cleared. As the first member it
        // is also destroyed last, after all of this state has been reset.
        admiral.StopThinking();
        Battlefield::Clear();
        GameState::SetCurrentScene(SceneName::none, false);
        AICombatLibrary::Reset();
        GameConfig::Reset();
        Engine::SceneManager::Reset();
    }

    int OpeningCount() const {
        // The 10 matches the squadrons per side placed by the constructor and must change with
        // that loop. With two squadron docks and one weapon dock the sum is 10 + 2 + 1 + 3 = 16.
        return 10 +
               static_cast<int>(enemy->BattleshipState().SquadronDocks().size() +
                                enemy->BattleshipState().WeaponDocks().size()) +
               3;
    }
    std::size_t Behaviours() { return admiral.CombatBehaviours().size(); }

    AIController admiral;

private:
    std::shared_ptr<BattleshipStateForFight> AddBattleship(Team _team) {
        Velmora::TestSupport::TestBattleship ship;
        ship.id = "bench-ship";
        ship.hullBar = 100.0f;
        ship.hullBars = 1;
        ship.roomsMaxHeat.reset();
        return ship.Build(_team, battlefield, definitions);
    }

    void AddUnit(Team _team, Coords _cell, const char* _id) {
        const auto* definition = GameConfig::GetDefinition<SquadronDefinition>(DatabaseType::Squadrons, _id);
        if (definition == nullptr) return;
        // The definition is wrapped in a shared pointer with an empty owner: it points at the
        // object but never deletes it. The definition has to outlive the unit, which is why the
        // destructor clears the battlefield before it resets GameConfig.
        auto unit = std::make_shared<HcoSquadron>(
            std::string(_id), _team,
            std::shared_ptr<const SquadronDefinition>(std::shared_ptr<void>(), definition), false, -1.0f);
        unit->SetPosition(*grid->GetCellAt(_cell));
        battlefield->HcoCreated(unit);
        // One long update for this unit alone, on either side, gives it its time on the field
        // without stepping the whole battlefield.
        unit->Update(3.5f);
    }

    Battlefield* battlefield = nullptr;
    HexGrid* grid = nullptr;
    std::shared_ptr<BattleshipStateForFight> player;
    std::shared_ptr<BattleshipStateForFight> enemy;
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
};

// One decision step once the admiral has settled (its first orders given); reports the
// allocations per step.
void BM_DecisionStep(benchmark::State& _state) {
    BenchFight fight;
    // These steps are neither timed nor counted, so the first orders stay out of the averages.
    for (int i = 0; i < 20; ++i) fight.admiral.ChooseActionAndAct();
    const long long before = Bench::AllocationCount();
    for (auto _ : _state) fight.admiral.ChooseActionAndAct();
    _state.counters["behaviours"] = static_cast<double>(fight.Behaviours());
    _state.counters["allocationsPerStep"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DecisionStep);

// The opening burst on a freshly rebuilt admiral: one step per squadron and dock, and three more.
void BM_OpeningBurst(benchmark::State& _state) {
    BenchFight fight;
    const int count = fight.OpeningCount();
    // One burst goes ahead of the count to keep first-time allocations out. The loop times Rebuild
    // together with the burst; the fight itself is not rebuilt, so whatever earlier bursts changed
    // on the battlefield remains.
    fight.admiral.Rebuild();
    fight.admiral.MakeMultipleActionChoices(count);
    const long long before = Bench::AllocationCount();
    for (auto _ : _state) {
        fight.admiral.Rebuild();
        fight.admiral.MakeMultipleActionChoices(count);
    }
    _state.counters["steps"] = count;
    _state.counters["allocationsPerBurst"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpeningBurst);

}  // namespace
}  // namespace Velmora::Fight::AI
