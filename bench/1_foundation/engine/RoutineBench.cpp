/*
 * Times the scheduler's work per frame in two cases: routines that all resume on each tick, and
 * routines that stay suspended. Both reset the static clock and scheduler and start their routines
 * untimed, then begin a new frame before each tick so that time has moved on.
 */
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/RoutineRunner.h"
#include "1_foundation/engine/RoutineScheduler.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/WaitForSeconds.h"
#include "1_foundation/engine/WaitFrames.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Velmora::Engine;

// The reference is kept across suspensions, so the caller's counter must outlive the last tick.
// The endless loop keeps the number of routines constant.
Routine EveryFrame(int& steps) {
    while (true) {
        co_await WaitFrames(1);
        ++steps;
    }
}

Routine LongWait() {
    // At 60 frames a second this wait lasts 60 billion frames, so no routine finishes during a
    // run.
    co_await WaitForSeconds(1.0e9f);
}

// One frame's update tick with `range(0)` routines resumed every frame.
void BM_RoutinesWaitingOneFrame(benchmark::State& state) {
    Time::Reset();
    RoutineScheduler::Reset();
    RoutineRunner runner;
    int steps = 0;
    for (int i = 0; i < state.range(0); ++i) runner.Start(EveryFrame(steps));
    for (auto _ : state) {
        Time::BeginFrame(1.0f / 60.0f, 1.0 / 60.0);
        RoutineScheduler::TickUpdate();
        benchmark::DoNotOptimize(steps);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutinesWaitingOneFrame)->Arg(1000);

// The same count of routines spread over 50 runners, all still waiting: the cost of checking.
void BM_RoutinesStillWaiting(benchmark::State& state) {
    Time::Reset();
    RoutineScheduler::Reset();
    std::vector<RoutineRunner> runners(50);
    for (int i = 0; i < state.range(0); ++i)
        runners[static_cast<std::size_t>(i) % runners.size()].Start(LongWait());
    for (auto _ : state) {
        Time::BeginFrame(1.0f / 60.0f, 1.0 / 60.0);
        RoutineScheduler::TickUpdate();
        RoutineScheduler::TickEndOfFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutinesStillWaiting)->Arg(1000);

}  // namespace
