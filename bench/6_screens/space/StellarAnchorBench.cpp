#include "AllocationCounter.h"

#include "1_foundation/tools/RandomDistributor.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "6_screens/space/StellarAnchorGrid.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Velmora;

// The shipped space scene's grid (ten columns of three rows) choosing eight points' anchors, as a
// system is entered; the list keeps its storage from one system to the next.
void BM_RecomputeAnchorsForEightPoints(benchmark::State& _state) {
    Space::StellarAnchorGrid grid;
    grid.anchorAngleDistance = 20.0f;
    grid.maxAngle = 200.0f;
    grid.verticalIndexDispersion = 1;
    grid.horizontalMinIndexDistance = 1;
    grid.minPoiSunDistance = 1300.0f;
    grid.maxPoiSunDistance = 1800.0f;
    grid.numberOfAnchorToRandomize = 8;
    std::vector<Space::POIAnchor> anchors;
    int seed = 1;
    Tools::SeededRandomizer warm(seed);
    grid.Recompute(warm, {}, anchors);
    const auto before = Velmora::Bench::AllocationCount();
    for (auto _ : _state) {
        Tools::SeededRandomizer randomizer(++seed);
        grid.Recompute(randomizer, {}, anchors);
        benchmark::DoNotOptimize(anchors.data());
    }
    _state.counters["allocations_per_iteration"] = benchmark::Counter(
        static_cast<double>(Velmora::Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RecomputeAnchorsForEightPoints);

}  // namespace
