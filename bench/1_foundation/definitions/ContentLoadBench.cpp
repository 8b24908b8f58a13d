// Loading the whole shipped content pack: the configuration root and every database it names.

#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "2_rules/exploration/ShopCatalogue.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_LoadContentPack(benchmark::State& _state) {
    Velmora::Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    // This call stays ahead of the timed loop, so its cost is left out of the load time.
    Velmora::ShopCatalogue::Registered();  // the pack's shops
    for (auto _ : _state) {
        Velmora::Engine::Assets::Reset();
        std::vector<std::string> errors;
        auto configuration = Velmora::ConfigurationLoader::Load("Configuration", &errors);
        benchmark::DoNotOptimize(configuration);
        // Either a null configuration or a single collected error ends the run. SkipWithError only
        // marks the benchmark as failed, so the break is needed to leave the loop.
        if (!configuration || !errors.empty()) {
            _state.SkipWithError("the content pack did not load cleanly");
            break;
        }
    }
    Velmora::Engine::Assets::Reset();
    Velmora::Engine::ContentPaths::Reset();
}
BENCHMARK(BM_LoadContentPack)->Unit(benchmark::kMillisecond);

}  // namespace
