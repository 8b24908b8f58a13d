/*
 * Times re-centring the hex range overlay and counts the allocations this makes. A fixture object
 * sets up the content, engine, battlefield and overlay in its constructor and takes them down in
 * its destructor, so the benchmark body declares one and checks that the content loaded. The loop
 * then calls the overlay directly, without stepping the engine, and the allocation counter is read
 * on both sides of it.
 */
#include "AllocationCounter.h"

#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/HexGabaritUI.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/flow/Battlefield.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Fight {
namespace {

// The shipped content, the fight view hub and a 13 x 9 battlefield, with a radius-4 range template
// (its cells labelled, as a squadron's reach with its damage per second) shown and centred.
class RangeTemplate {
public:
    RangeTemplate() {
        Engine::PlatformLog::SetEcho(false);
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        std::vector<std::string> errors;
        configuration = ConfigurationLoader::Load("Configuration", &errors);
        // A failed load leaves the constructor here with hub, grid and overlay still null. The
        // object counts as constructed, so its destructor runs all the same, and users must test
        // configuration first.
        if (configuration == nullptr) return;
        Engine::SceneManager::CreateScene("Root")
            .CreateGameObject("Configuration")
            .AddComponent<ConfigurationHolder>()
            .SetGameConfig(configuration);
        systems = Engine::EngineSystems::Install(loop);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Fight");
        hub = &scene.CreateGameObject("Battlefield").AddComponent<BattlefieldUI>();
        Battlefield::ResetSpeed();
        battlefield = &Battlefield::CreateInstance();
        grid = &battlefield->SetGrid(13, 9, 0.5f);
        overlay = &scene.CreateGameObject("Range").AddComponent<HexGabaritUI>();
        overlay->Init(
            *grid, HexGabarit::GetNeighbourGabaritForRange(4), HexGabaritCellState::AllyCruiserRange, false,
            [](const HexGabaritItem&) { return std::string("12.5"); }, {}, true);
        overlay->Show();
        // Warm up: both centres drawn once, every widget made.
        for (int i = 0; i < 4; ++i) overlay->CenterOnCoords(Coords(6 + i % 2, 4), false);
    }
    // The scenes go while the loop and clock members are still alive, and the subscriptions are
    // dropped before the engine systems are reset. The library may enter a benchmark function
    // several times, so the global state has to be undone for the next fixture.
    ~RangeTemplate() {
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        Engine::SceneManager::Reset();
        systems.clear();
        GameConfig::Reset();
        Engine::EngineSystems::ResetAll();
        Engine::ContentPaths::Reset();
        Engine::PlatformLog::SetEcho(true);
    }

    std::shared_ptr<Configuration> configuration;
    Engine::ManualClock clock{1.0f / 60.0f};
    Engine::EngineLoop loop{clock};
    std::vector<Engine::Subscription> systems;
    BattlefieldUI* hub = nullptr;
    Battlefield* battlefield = nullptr;
    HexGrid* grid = nullptr;
    HexGabaritUI* overlay = nullptr;
};

// Re-centring a radius-4 template following the pointer: on the cell it already shows (every
// widget skips its look) or alternately on two neighbouring cells (every widget changes).
void BM_HexGabaritCenterOnCoordsRadius4(benchmark::State& _state) {
    const bool change = _state.range(0) != 0;
    RangeTemplate view;
    if (view.configuration == nullptr) {
        // SkipWithError does not leave the function; without the return, the code below would use
        // a null overlay.
        _state.SkipWithError("the content pack did not load");
        return;
    }
    long long calls = 0;
    const long long before = Bench::AllocationCount();
    for (auto _ : _state) {
        // The warm-up ends on column 7, so the first call moves the template to column 6 in both
        // modes. With change 0 later calls repeat column 6; with change 1 they go 7, 6, 7 and so
        // on.
        view.overlay->CenterOnCoords(Coords(change && calls % 2 == 1 ? 7 : 6, 4), false);
        ++calls;
    }
    // Taken before the counters are filled, as inserting into that map may itself allocate.
    const long long made = Bench::AllocationCount() - before;
    _state.counters["cells"] = static_cast<double>(view.overlay->ActiveWidgetCount());
    _state.counters["allocs/call"] = static_cast<double>(made) / static_cast<double>(calls);
    _state.SetItemsProcessed(calls);
}
BENCHMARK(BM_HexGabaritCenterOnCoordsRadius4)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("change")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmora::Fight
