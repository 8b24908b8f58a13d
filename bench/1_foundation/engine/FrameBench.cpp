#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Velmora::Engine;

// A component with a little per-frame work: it drifts its object along.
class Drifter : public ComponentOf<Drifter> {
public:
    float speed = 1.0f;

protected:
    void Update() override {
        Transform& t = transform();
        t.SetLocalPosition(t.LocalPosition() + Vector3{speed * Time::DeltaTime(), 0.0f, 0.0f});
    }
};

// One frame of the engine loop with `range(0)` components updating, spread over 100 objects.
void BM_FrameOfUpdatingComponents(benchmark::State& state) {
    PlatformLog::SetEcho(false);
    Time::Reset();
    Scene& scene = SceneManager::CreateScene("Bench");
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < 100; ++i) {
        GameObject& object = scene.CreateGameObject("Object");
        for (int j = 0; j < count / 100; ++j) object.AddComponent<Drifter>();
    }
    ManualClock clock;
    EngineLoop loop(clock);
    loop.Step();  // Start runs on the first frame
    for (auto _ : state) loop.Step();
    state.SetItemsProcessed(state.iterations() * count);
    SceneManager::Reset();
    Time::Reset();
}
BENCHMARK(BM_FrameOfUpdatingComponents)->Arg(1000);

// Switching a pooled visual (an object with 8 children of 2 components each) off and on again, as
// the fight's pools do every frame; reports the allocations per switch.
void BM_SetActiveOffAndOn(benchmark::State& state) {
    PlatformLog::SetEcho(false);
    Time::Reset();
    Scene& scene = SceneManager::CreateScene("Bench");
    GameObject& pooled = scene.CreateGameObject("Pooled");
    for (int i = 0; i < 8; ++i) {
        GameObject& child = pooled.CreateChild("Part");
        child.AddComponent<Drifter>();
        child.AddComponent<Drifter>();
    }
    pooled.SetActive(false);
    pooled.SetActive(true);  // the first switch sizes the reused lists
    const long long before = Velmora::Bench::AllocationCount();
    for (auto _ : state) {
        pooled.SetActive(false);
        pooled.SetActive(true);
    }
    state.counters["allocationsPerSwitch"] = static_cast<double>(Velmora::Bench::AllocationCount() - before) /
                                             static_cast<double>(state.iterations());
    SceneManager::Reset();
    Time::Reset();
}
BENCHMARK(BM_SetActiveOffAndOn);

}  // namespace
