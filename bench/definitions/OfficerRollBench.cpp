// Rolling 1,000 generic officers from a procedural template, names included.

#include "definitions/Configuration.h"
#include "definitions/ConfigurationHolder.h"
#include "definitions/GameConfig.h"
#include "definitions/NameGenerator.h"
#include "definitions/OfficerDefinition.h"
#include "engine/Assets.h"
#include "engine/ContentPaths.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/JsonRecord.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "tools/i18n.h"

#include <benchmark/benchmark.h>

namespace {

// Times the rolling of officers from one parsed template. The content root, the scene with its
// configuration and one roll with seed 0 come before the timed loop, so their cost stays out of
// the result. Every iteration then rolls the same seeds, 1 to 1000, which keeps the work alike
// from one iteration to the next.
void BM_RollProceduralOfficers(benchmark::State& _state) {
    using Velmora::Fight::OfficerDefinition;
    Velmora::Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    // The game's set-up: a root scene holding the configuration.
    Velmora::Engine::SceneManager::CreateScene("Root")
        .CreateGameObject("Configuration")
        .AddComponent<Velmora::ConfigurationHolder>()
        .SetGameConfig(std::make_shared<Velmora::Configuration>());
    OfficerDefinition officerTemplate;
    Velmora::Engine::JsonRecord::FromJson(
        *Velmora::Engine::ParseJson(R"({"id": "bench", "tags": ["procedural", "tier=2"]})", "inline"),
        officerTemplate);
    benchmark::DoNotOptimize(officerTemplate.CreateRandomOfficerDefinition(0));  // pools and texts loaded
    for (auto _ : _state) {
        for (int seed = 1; seed <= 1000; ++seed) {
            auto officer = officerTemplate.CreateRandomOfficerDefinition(seed);
            benchmark::DoNotOptimize(officer);
        }
    }
    // Counts officers rather than iterations: 20 iterations report 20,000 items.
    _state.SetItemsProcessed(_state.iterations() * 1000);
    // The set-up lives in static state, so it is torn down here for whatever benchmark runs next
    // in the same process.
    Velmora::GameConfig::Reset();
    Velmora::Engine::SceneManager::Reset();
    Velmora::Tools::NameGenerator::Reset();
    Velmora::Tools::Internationalization::i18n::Reset();
    Velmora::Engine::Assets::Reset();
    Velmora::Engine::ContentPaths::Reset();
}
BENCHMARK(BM_RollProceduralOfficers)->Unit(benchmark::kMillisecond);

}  // namespace
