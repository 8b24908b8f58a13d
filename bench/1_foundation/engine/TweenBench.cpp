/*
 * Times the tween system in two situations: many endless tweens being stepped, and one short
 * sequence replaced on every pass. Each pass advances Time by a fixed 1/60 s before calling
 * Tweens::Tick, and both benchmarks reset the shared tween and time state when they finish.
 */
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Velmora::Engine;

// Steady-state stepping of many looping float tweens, as a busy fight screen has.
void BM_TweenTick(benchmark::State& state) {
    Tweens::Reset();
    Tweens::SetCapacity(2048, 2048);
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    // The lambdas capture references to the vector's elements, so the vector must not be resized
    // while the tweens live.
    for (float& v : values) {
        Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        Time::BeginFrame(1.0f / 60.0f, 1.0 / 60.0);
        Tweens::Tick();
        benchmark::DoNotOptimize(values.data());
    }
    // Drops the tweens before the values their lambdas refer to are destroyed.
    Tweens::Reset();
    Time::Reset();
}
BENCHMARK(BM_TweenTick)->Arg(100)->Arg(2000);

// A view killing its running sequence and starting a new one every frame.
void BM_SequenceRestartEveryFrame(benchmark::State& state) {
    Tweens::Reset();
    Tweens::SetCapacity(2048, 2048);
    float alpha = 0, scale = 0;
    SequenceHandle seq;
    for (auto _ : state) {
        // On the first pass the handle is still default-constructed and refers to no sequence.
        seq.Kill();
        seq = Tweens::Sequence()
                  .Append(Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 0.35f))
                  .Join(Tweens::To([&] { return scale; }, [&](float v) { scale = v; }, 1.0f, 0.35f));
        Time::BeginFrame(1.0f / 60.0f, 1.0 / 60.0);
        Tweens::Tick();
        benchmark::DoNotOptimize(alpha);
    }
    Tweens::Reset();
    Time::Reset();
}
BENCHMARK(BM_SequenceRestartEveryFrame);

}  // namespace
