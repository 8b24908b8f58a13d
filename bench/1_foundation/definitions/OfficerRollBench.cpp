// Rolling 1,000 generic officers from a procedural template, names included.

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/NameGenerator.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/tools/i18n.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RollProceduralOfficers(benchmark::State& _state) {
    using Velmora::Fight::OfficerDefinition;
    // The library may call this function several times while it settles the iteration count, so
    // the set-up here and the resets at the end must stay paired.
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
    // Seed 0 lies outside the 1 to 1000 range rolled below, so this untimed roll is not one of the
    // measured ones.
    benchmark::DoNotOptimize(officerTemplate.CreateRandomOfficerDefinition(0));  // pools and texts loaded
    for (auto _ : _state) {
        // The seeds are the same on every pass, so passes repeat the same rolls and their times
        // can be compared.
        for (int seed = 1; seed <= 1000; ++seed) {
            auto officer = officerTemplate.CreateRandomOfficerDefinition(seed);
            benchmark::DoNotOptimize(officer);
        }
    }
    // The reported time is for 1,000 officers, while this makes the rate count single officers.
    _state.SetItemsProcessed(_state.iterations() * 1000);
    // The configuration, scene and content root are reached through static calls and would
    // otherwise outlive this function, into benchmarks run later in the same process.
    Velmora::GameConfig::Reset();
    Velmora::Engine::SceneManager::Reset();
    Velmora::Tools::NameGenerator::Reset();
    Velmora::Tools::Internationalization::i18n::Reset();
    Velmora::Engine::Assets::Reset();
    Velmora::Engine::ContentPaths::Reset();
}
BENCHMARK(BM_RollProceduralOfficers)->Unit(benchmark::kMillisecond);

}  // namespace
