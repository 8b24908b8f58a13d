#include "1_foundation/core/UpdatableList.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace Velmora {
namespace {

// An entry that asks to leave on the pass its countdown runs out.
class Mover : public IRemovableUpdatable {
public:
    void Update(float _deltaTime) override {
        elapsed += _deltaTime;
        if (--countdown == 0) leaving = true;
    }
    Engine::Event<IRemovableUpdatable&>& OnRemove() override { return onRemove; }
    bool ShouldBeRemoved() const override { return leaving; }
    void CleanUponRemoval() override { onRemove.Raise(*this); }

    int countdown = -1;
    bool leaving = false;
    float elapsed = 0;
    Engine::Event<IRemovableUpdatable&> onRemove;
};

// 500 entries; every pass 10 % of them (every tenth) leave at its end and come back in right after,
// so each pass steps 500 entries, removes 50 and appends 50.
void BM_UpdatableListUpdate(benchmark::State& _state) {
    constexpr int kCount = 500;
    UpdatableList list;
    std::vector<std::shared_ptr<Mover>> movers;
    for (int i = 0; i < kCount; ++i) {
        movers.push_back(std::make_shared<Mover>());
        list.Add(movers.back());
    }
    std::vector<std::shared_ptr<Mover>> leaving;
    leaving.reserve(kCount);
    int pass = 0;
    long long passes = 0;
    long long before = 0;
    bool measuring = false;

    for (auto _ : _state) {
        leaving.clear();
        for (int i = pass % 10; i < kCount; i += 10) {
            movers[static_cast<std::size_t>(i)]->countdown = 1;
            leaving.push_back(movers[static_cast<std::size_t>(i)]);
        }
        if (!measuring && pass == 2) {  // after the buffers have reached their size
            before = Velmora::Bench::AllocationCount();
            measuring = true;
        }
        list.Update(1.0f / 60.0f);
        for (const auto& mover : leaving) {
            mover->leaving = false;
            mover->countdown = -1;
            list.Add(mover);
        }
        benchmark::DoNotOptimize(list.Count());
        ++pass;
        if (measuring) ++passes;
    }
    _state.counters["allocationsPerPass"] =
        passes > 0
            ? static_cast<double>(Velmora::Bench::AllocationCount() - before) / static_cast<double>(passes)
            : 0.0;
    _state.SetItemsProcessed(_state.iterations() * kCount);
}
BENCHMARK(BM_UpdatableListUpdate);

}  // namespace
}  // namespace Velmora
