#include "ShippedFightTuning.h"

#include "2_rules/fight/model/HcoAbilityList.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/flow/Battlefield.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace Velmora::Fight {
namespace {

// 40 units on a 14 × 10 battlefield, two abilities each, half a side each, walking back and forth
// so that they meet, hide, shield, heal, pin, poison and burn each other; each frame is one
// battlefield step of 1/60 s.
void BM_BattlefieldStepFortyUnitsWithTwoAbilitiesEach(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    Engine::Time::Reset();
    Battlefield::ResetSpeed();
    Battlefield& battlefield = Battlefield::CreateInstance(ShippedFightConfiguration());
    HexGrid& grid = battlefield.SetGrid(14, 10, 0.5f);
    using N = HcoAbilityName;
    const std::array<std::pair<N, N>, 6> pairs = {{{N::Stealth, N::Regen},
                                                   {N::ShieldGenerator, N::AutoShield},
                                                   {N::DamageAura, N::Poison},
                                                   {N::Decoy, N::Stasis},
                                                   {N::StealthEmp, N::Guerilla},
                                                   {N::Mago, N::TeleportEmp}}};
    std::vector<std::shared_ptr<HexCellObject>> units;
    for (int i = 0; i < 40; ++i) {
        auto unit = std::make_shared<HexCellObject>(
            i % 2 == 0 ? PlayerStatus::Team::player : PlayerStatus::Team::enemy, "bench");
        unit->AttributeSet().SetBaseValue(HcoAttribute::Speed, 1.5f);
        unit->SetLifeMax(1.0e9f);
        unit->SetLife(1.0e9f);
        const auto& pair = pairs[static_cast<std::size_t>(i) % pairs.size()];
        unit->Abilities().AddAbilityType(pair.first);
        unit->Abilities().AddAbilityType(pair.second);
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
            if (unit.HasAPathToFollow() || unit.MainCell() == nullptr) continue;
            const int column = unit.MainCell()->X() < 7 ? 13 : 0;
            unit.MoveTo(grid.GetCellAt(column, static_cast<int>(i) / 4), false);
        }
    };
    reorder();
    for (int i = 0; i < 600; ++i) {
        step();
        reorder();
    }
    long long frames = 0;
    for (auto _ : _state) {
        for (int frame = 0; frame < 600; ++frame) {
            step();
            reorder();
        }
        frames += 600;
    }
    _state.counters["frames"] = static_cast<double>(frames);
    _state.SetItemsProcessed(frames);
    Battlefield::Clear();
    Battlefield::ResetSpeed();
    Engine::Time::Reset();
}
BENCHMARK(BM_BattlefieldStepFortyUnitsWithTwoAbilitiesEach)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velmora::Fight
