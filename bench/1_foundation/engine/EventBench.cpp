/*
 * Times one Raise of an event with 1 and with 100 subscribers, each adding the raised value to a
 * sum they share.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "1_foundation/engine/Event.h"

namespace {

void BM_EventRaise(benchmark::State& state) {
    Velmora::Engine::Event<int> onValue;
    std::vector<Velmora::Engine::Subscription> subs;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) subs.push_back(onValue.Subscribe([&sum](int v) { sum += v; }));
    for (auto _ : state) {
        onValue.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(100);

}  // namespace
