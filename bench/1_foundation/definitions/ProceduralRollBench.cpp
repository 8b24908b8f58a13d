// Rolling 1,000 procedural squadrons from one template, as shops, outcomes and save restores do.

#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/JsonRecord.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RollProceduralSquadrons(benchmark::State& _state) {
    // One template serves every roll and is filled before the loop, so JSON parsing is not timed.
    Velmora::Fight::SquadronDefinition templ;
    Velmora::Engine::JsonRecord::FromJson(
        Velmora::Engine::Json::parse(
            R"({"id": "fighter-procedural", "tags": ["procedural", "tier=2"], "life": 40, "type": 2,
                "rangedWeapon": {"projectileCount": 1, "fireBySeconds": 1, "projectileData": {"damages": 5,
                "gabarit": [{"x": 0, "y": 0}]}}})"),
        templ);
    for (auto _ : _state) {
        for (int seed = 1; seed <= 1000; ++seed) {
            // The second argument alternates with the seed's lowest bit: seed 1 passes true and
            // seed 2 passes false, so each pass makes 500 calls of either kind.
            auto clone = templ.CreateRandomSquadronDefinition(seed, (seed & 1) != 0);
            benchmark::DoNotOptimize(clone);
        }
    }
    _state.SetItemsProcessed(_state.iterations() * 1000);
}
BENCHMARK(BM_RollProceduralSquadrons)->Unit(benchmark::kMillisecond);

}  // namespace
