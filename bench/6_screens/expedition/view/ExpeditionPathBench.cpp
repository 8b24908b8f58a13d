/*
 * Measures the expedition path in two parts: building the whole route over a generated relief, and
 * advancing the walk by one frame along a route already built. Both feed the same synthetic ground
 * and the same seed to the path view, so the results do not depend on image files. The ground and
 * the mip level are set before Init, and the walk is started only after it.
 */
#include "AllocationCounter.h"

#include "6_screens/expedition/view/ExpeditionPathGrid.h"
#include "6_screens/expedition/view/ExpeditionPathViz.h"

#include "1_foundation/tools/SeededRandomizer.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using Velmora::Expedition::ExpeditionPathViz;

// A 128 × 64 relief of smooth waves: tiled 3 × 2 at mip 0 it is the 384 × 128 grid.
Velmora::Engine::Image BenchGround() {
    Velmora::Engine::Image image(128, 64);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The two waves add at most 0.25 each to 0.5, so the value stays within 0 and 1 and
            // the byte conversion below cannot overflow.
            const float v = 0.5f + 0.25f * std::sin(x * 0.21f) + 0.25f * std::cos(y * 0.17f + x * 0.05f);
            std::uint8_t* texel = image.Pixel(x, y);
            texel[0] = texel[1] = texel[2] = static_cast<std::uint8_t>(v * 255.0f);
            texel[3] = 255;
        }
    }
    return image;
}

void BM_BuildPath384x128(benchmark::State& _state) {
    ExpeditionPathViz path;
    path.groundTexture = BenchGround();
    path.gridTextureMipMapLevel = 0;
    path.displayWidth = 384.0f;
    long long requeues = 0;
    for (auto _ : _state) {
        path.Init(Velmora::Tools::SeededRandomizer(7), 8);
        const Velmora::Expedition::ExpeditionPathGrid* grid = path.Grid();
        // Counts the fills beyond one per grid point. On the 384 x 128 grid that is 49152 points,
        // so 50000 fills would give 848. The seed is the same in each iteration, so keeping the
        // last value is enough.
        requeues = grid->NeighbourFillCount() - static_cast<long long>(grid->Width()) * grid->Height();
        benchmark::DoNotOptimize(path.Route().data());
    }
    _state.counters["points"] = static_cast<double>(path.Grid()->Width() * path.Grid()->Height());
    _state.counters["requeues"] = static_cast<double>(requeues);
}
BENCHMARK(BM_BuildPath384x128)->Unit(benchmark::kMillisecond);

// One frame of the walk, dashes laid: no allocation once the dash list is reserved.
void BM_WalkFrame(benchmark::State& _state) {
    ExpeditionPathViz path;
    path.groundTexture = BenchGround();
    path.gridTextureMipMapLevel = 1;
    path.avgTimeByStop = 100000;  // a walk that outlasts the benchmark
    path.Init(Velmora::Tools::SeededRandomizer(7), 8);
    path.StartMoving();
    // Read after Init and StartMoving, so the route's construction is left out of the count.
    const long long before = Velmora::Bench::AllocationCount();
    long long frames = 0;
    for (auto _ : _state) {
        path.Walk(1.0f / 60.0f);
        ++frames;
    }
    _state.counters["allocationsPerFrame"] =
        static_cast<double>(Velmora::Bench::AllocationCount() - before) / static_cast<double>(frames);
    _state.counters["dashes"] = static_cast<double>(path.Dashes().size());
}
BENCHMARK(BM_WalkFrame);

}  // namespace
