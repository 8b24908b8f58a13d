#include "AllocationCounter.h"
#include "ShippedFightTuning.h"

#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/flow/Battlefield.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace Velmora::Fight {
namespace {

// 40 units, half a side each, walking back and forth across a 14 × 10 battlefield; each frame is
// one battlefield step of 1/60 s on the shipped fight tuning, as in the game. Reports the
// allocations made per frame once the walk has begun.
void BM_BattlefieldStepFortyMovingUnits(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    Engine::Time::Reset();
    Battlefield::ResetSpeed();
    Battlefield& battlefield = Battlefield::CreateInstance(ShippedFightConfiguration());
    HexGrid& grid = battlefield.SetGrid(14, 10, 0.5f);
    std::vector<std::shared_ptr<HexCellObject>> units;
    for (int i = 0; i < 40; ++i) {
        auto unit = std::make_shared<HexCellObject>(
            i % 2 == 0 ? PlayerStatus::Team::player : PlayerStatus::Team::enemy, "bench");
        unit->AttributeSet().SetBaseValue(HcoAttribute::Speed, 1.5f);
        unit->SetLifeMax(10.0f);
        unit->SetLife(10.0f);
        unit->SetPosition(*grid.GetCellAt(i % 2 == 0 ? 0 : 13, i / 4));
        battlefield.HcoCreated(unit);
        units.push_back(unit);
    }
    Battlefield::ChangeState(Battlefield::FightState::InProgress);
    // One frame of the game: the engine's clock advances (the cells' buffers of units that just
    // left run on it), then the battlefield steps.
    auto step = [&battlefield] {
        Engine::Time::BeginFrame(1.0f / 60.0f, 1.0f / 60.0f);
        battlefield.Update(1.0f / 60.0f);
    };
    auto reorder = [&] {
        for (std::size_t i = 0; i < units.size(); ++i) {
            HexCellObject& unit = *units[i];
            if (unit.HasAPathToFollow()) continue;
            const int column = unit.MainCell()->X() < 7 ? 13 : 0;
            unit.MoveTo(grid.GetCellAt(column, static_cast<int>(i) / 4), false);
        }
    };
    reorder();
    // Warm up over whole walks across the grid, so every cell has held units and listeners once
    // and what is measured is the steady state.
    for (int i = 0; i < 1800; ++i) {
        step();
        reorder();
    }
    long long frames = 0;
    const long long before = Bench::AllocationCount();
    for (auto _ : _state) {
        for (int frame = 0; frame < 600; ++frame) {
            step();
            reorder();
        }
        frames += 600;
    }
    const long long made = Bench::AllocationCount() - before;
    _state.counters["frames"] = static_cast<double>(frames);
    _state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(frames);
    _state.SetItemsProcessed(frames);
    Battlefield::Clear();
    Battlefield::ResetSpeed();
    Engine::Time::Reset();
}
BENCHMARK(BM_BattlefieldStepFortyMovingUnits)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velmora::Fight
