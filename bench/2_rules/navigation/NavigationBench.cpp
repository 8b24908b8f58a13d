// Sector maps: generating a whole graph with its population, and picking a point of interest's
// event over the whole event database, on the shipped content.

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "2_rules/navigation/INavigationContext.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Velmora;

// A run in its second sector with both story factions on the map.
class BenchContext : public Navigation::INavigationContext {
public:
    bool IsZavozadEnabled() const override { return true; }
    bool IsPhalanxEnabled() const override { return true; }
    bool HasRunState() const override { return true; }
    int SectorNumber() const override { return 2; }
    // Hands out the address of the context's own list, which starts empty, so the maps are
    // populated with no quest in progress unless a caller adds one.
    std::vector<std::string>* QuestsInProgress() override { return &quests; }
    std::vector<std::string> quests;
};

// The shipped content loaded into a root scene, and the context registered, for one benchmark.
class ContentGame {
public:
    ContentGame() {
        Engine::PlatformLog::SetEcho(false);
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        std::vector<std::string> errors;
        configuration = ConfigurationLoader::Load("Configuration", &errors);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Root");
        scene.CreateGameObject("Configuration")
            .AddComponent<ConfigurationHolder>()
            .SetGameConfig(configuration);
        // The context is registered by address, so this object has to stay in place until the
        // destructor unregisters it.
        Navigation::NavigationContext::Set(&context);
    }
    ~ContentGame() {
        Navigation::NavigationContext::Reset();
        GameConfig::Reset();
        Engine::SceneManager::Reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::Reset();
        Engine::PlatformLog::SetEcho(true);
    }
    std::shared_ptr<Configuration> configuration;
    BenchContext context;
};

void BM_GenerateSectorGraph(benchmark::State& _state) {
    ContentGame game;
    // Both benchmarks read the navigation settings straight from this pointer, so a failed load
    // has to stop them before the graph is built.
    if (game.configuration == nullptr) {
        _state.SkipWithError("the content pack did not load");
        return;
    }
    int seed = 1;
    for (auto _ : _state) {
        // The graph is created and destroyed inside the loop, so its destruction is timed too. The
        // seed rises by one per iteration, which spreads the result over many maps.
        Navigation::NavigationGraph graph(game.configuration->NavigationConfiguration(),
                                          Engine::Vector2(16.0f, 9.0f), Tools::SeededRandomizer(seed++));
        benchmark::DoNotOptimize(graph.SystemCount());
    }
}
BENCHMARK(BM_GenerateSectorGraph)->Unit(benchmark::kMicrosecond);

void BM_PickPointOfInterestEvent(benchmark::State& _state) {
    ContentGame game;
    if (game.configuration == nullptr) {
        _state.SkipWithError("the content pack did not load");
        return;
    }
    // A fixed seed gives the same map on every run, so timings of the pick remain comparable.
    // Building the map is outside the timed loop.
    Navigation::NavigationGraph graph(game.configuration->NavigationConfiguration(),
                                      Engine::Vector2(16.0f, 9.0f), Tools::SeededRandomizer(7));
    // Takes the last point of interest of the second system on the second base path. The map must
    // have that path, that system and at least one point there, so check this when changing the
    // seed or the map size. The pointer does not own the point; the graph must outlive the loop.
    Navigation::POI* poi = graph.BasePaths()[1][1]->PointsOfInterest().back().get();
    for (auto _ : _state) {
        // Clears the event chosen by the previous iteration, so that the refresh starts from a
        // point without an event and has a pick to make.
        poi->SetEventId(std::nullopt, nullptr);
        poi->RefreshEvent(false);
        benchmark::DoNotOptimize(poi->EventId());
    }
}
BENCHMARK(BM_PickPointOfInterestEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
