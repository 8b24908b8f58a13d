#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/ParticleEmitter.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIParticles.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Velmora::Engine;

// A frame of the two particle drawers at work, each at its maximum: a scene emitter's field of
// motes and a canvas field, emitting, ageing and culling; reports the allocations per frame, which
// stay at none once the fields are full.
void BM_FrameOfParticleFields(benchmark::State& state) {
    PlatformLog::SetEcho(false);
    Time::Reset();
    Scene& scene = SceneManager::CreateScene("Bench");
    ParticleEmitter& motes = scene.CreateGameObject("Motes").AddComponent<ParticleEmitter>();
    motes.area = {18.0f, 10.0f, 0.0f};
    motes.prewarm = true;
    motes.seed = 7u;
    motes.rate = 120.0f;
    motes.lifetime = 2.0f;
    motes.maxParticles = 200;
    GameObject& canvasField = scene.CreateGameObject("Dust");
    canvasField.SetActive(false);
    canvasField.UseTransform<RectTransform>().SetSizeDelta({400, 300});
    UIParticles& dust = canvasField.AddComponent<UIParticles>();
    dust.rate = 120.0f;
    dust.lifetime = 2.0f;
    dust.maxParticles = 200;
    canvasField.SetActive(true);
    ManualClock clock;
    EngineLoop loop(clock);
    for (int i = 0; i < 300; ++i) loop.Step();  // full, and every store reserved
    const long long before = Velmora::Bench::AllocationCount();
    for (auto _ : state) loop.Step();
    state.counters["allocationsPerFrame"] = static_cast<double>(Velmora::Bench::AllocationCount() - before) /
                                            static_cast<double>(state.iterations());
    state.counters["particles"] = static_cast<double>(motes.ParticleCount() + dust.ParticleCount());
    SceneManager::Reset();
    Time::Reset();
}
BENCHMARK(BM_FrameOfParticleFields);

}  // namespace
