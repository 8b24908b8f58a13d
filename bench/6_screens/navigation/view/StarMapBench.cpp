// The star map: building the views of a generated sector (systems, links, labels and their cards)
// and one frame of a turn's alert wave on the built map, on the shipped content.

#include "6_screens/navigation/view/NavigationGraphViz.h"
#include "6_screens/navigation/view/NavigationSystemViz.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Subscription.h"
#include "2_rules/navigation/INavigationContext.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationSystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Velmora;

// A player standing at the sector's entrance.
class BenchContext : public Navigation::INavigationContext {
public:
    bool HasRunState() const override { return true; }
    bool HasPlayerState() const override { return true; }
    Navigation::NavigationSystem* CurrentSystem() const override { return current; }
    int Fuel() const override { return 5; }
    // Not owned: it points into the graph and stays null until StarMapGame has generated one.
    Navigation::NavigationSystem* current = nullptr;
};

// The shipped content, a generated sector and an engine on a fixed step.
class StarMapGame {
public:
    StarMapGame() {
        Engine::PlatformLog::SetEcho(false);
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        std::vector<std::string> errors;
        configuration = ConfigurationLoader::Load("Configuration", &errors);
        // On a failed load graph and graphViz stay null, which is why both benchmarks test
        // configuration before touching them. The destructor still runs.
        if (configuration == nullptr) return;
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Root");
        scene.CreateGameObject("Configuration")
            .AddComponent<ConfigurationHolder>()
            .SetGameConfig(configuration);
        // Registers the address of a member, so the destructor has to reset it before this object
        // goes away.
        Navigation::NavigationContext::Set(&context);
        // The fixed seed gives the same sector on each construction, so timings can be compared
        // between runs.
        graph = std::make_unique<Navigation::NavigationGraph>(configuration->NavigationConfiguration(),
                                                              Engine::Vector2(16.0f, 9.0f),
                                                              Tools::SeededRandomizer(11));
        context.current = graph->RootSystem();
        systems = Engine::EngineSystems::Install(loop);
        graphViz = &Engine::SceneManager::CreateScene("StarMap")
                        .CreateGameObject("GraphViz")
                        .AddComponent<Navigation::NavigationGraphViz>();
        // One frame with the new component in place, run here so that its first-frame work falls
        // outside the timings.
        loop.Step();
    }
    ~StarMapGame() {
        systems.clear();
        Navigation::NavigationContext::Reset();
        GameConfig::Reset();
        Engine::EngineSystems::ResetAll();
        Engine::ContentPaths::Reset();
        Engine::PlatformLog::SetEcho(true);
    }

    std::shared_ptr<Configuration> configuration;
    BenchContext context;
    std::unique_ptr<Navigation::NavigationGraph> graph;
    // Each step advances simulated time by 1/60 s however long the frame really takes, so the
    // length of an alert wave does not depend on the machine's speed. The clock is declared before
    // the loop because the loop is constructed from it and is destroyed before it.
    Engine::ManualClock clock{1.0f / 60.0f};
    Engine::EngineLoop loop{clock};
    std::vector<Engine::Subscription> systems;
    Navigation::NavigationGraphViz* graphViz = nullptr;
};

void BM_BuildSectorViews(benchmark::State& _state) {
    StarMapGame game;
    if (game.configuration == nullptr) {
        _state.SkipWithError("the content pack did not load");
        return;
    }
    for (auto _ : _state) {
        game.graphViz->BuildViewFromModel(*game.graph);
        benchmark::DoNotOptimize(game.graphViz->LinkVizCount());
        // Taking the views down with the timer paused keeps the timing to the build alone and
        // gives the next iteration an empty map again.
        _state.PauseTiming();
        game.graphViz->DestroyGraphViz();
        game.loop.Step();  // the destroyed views are freed at the end of the frame
        _state.ResumeTiming();
    }
    _state.counters["systems"] = static_cast<double>(game.graph->SystemCount());
}
BENCHMARK(BM_BuildSectorViews)->Unit(benchmark::kMicrosecond);

void BM_AlertWaveFrame(benchmark::State& _state) {
    StarMapGame game;
    if (game.configuration == nullptr) {
        _state.SkipWithError("the content pack did not load");
        return;
    }
    game.graphViz->BuildViewFromModel(*game.graph);
    // The entrance is hostile before the turn and the whole map after it, so every link carries the alert.
    game.graph->RootSystem()->ForceAlertLevel(Navigation::NavigationAlertLevel::Hostile);
    // This has to come between the two alert changes: the views are settled while the entrance
    // alone has been forced hostile, which gives the wave a starting picture that differs from the
    // map's final state.
    for (std::size_t i = 0; i < game.graphViz->SystemVizCount(); ++i) {
        game.graphViz->SystemVizAt(i)->SetGraphPropagationInProgress(false);
    }
    for (const auto& system : *game.graph) system->ForceAlertLevel(Navigation::NavigationAlertLevel::Hostile);
    game.graphViz->SetDisplayNextPropagation(true);
    // Starts the first wave before timing, so the first measured frame already has one to animate.
    game.graphViz->RefreshVisualPropagation();
    for (auto _ : _state) {
        game.loop.Step();
        // The library picks how many iterations to run, which can be far more than one wave lasts.
        // Starting a new wave as soon as the last one ends keeps the measured frames animating,
        // and the pause keeps the restart out of the frame time.
        if (!game.graphViz->PropagationInProgress()) {
            _state.PauseTiming();
            game.graphViz->RefreshVisualPropagation();
            _state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AlertWaveFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
