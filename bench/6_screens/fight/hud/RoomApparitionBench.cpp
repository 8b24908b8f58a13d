#include "AllocationCounter.h"

#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/RoomControlUI.h"
#include "6_screens/fight/hud/RoomManagerUI.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/PlatformOverride.h"

#include <benchmark/benchmark.h>

#include <array>

namespace Velmora::Fight::TestSupport {

using Widgets::WidgetKit;
namespace {

// The tests' fight on a pad build, run outside a test: the player's battleship with four squadron
// docks and two weapon docks.
class RoomBenchFight : public HudFightTest {
public:
    RoomBenchFight() {
        squadronDocks = 4;
        weaponDocks = 2;
    }
    void Begin() {
        SetUpTestSuite();
        SetUp();
        Tools::PlatformOverride::ApplyOverrideText("pg:consoles");
    }
    void End() {
        TearDown();
        Tools::PlatformOverride::Reset();
    }
    void TestBody() override {}
    using HudFightTest::AddSquadron;
    using HudFightTest::canvas;
    using HudFightTest::player;
    using HudFightTest::StartFight;
};

// One step of the rooms' apparition tween as the room control animates them: the layout of the
// hull, squadrons and weapons managers at the step's value (grids, paddings, title, tints, height
// and the immediate layout rebuild), over the 0.15 s of an opening at 60 frames a second. Reports
// the allocations made per step of the three.
void BM_RoomApparitionStepOnThreeManagers(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    RoomBenchFight fight;
    fight.Begin();
    fight.StartFight();
    for (int i = 0; i < 4; ++i) fight.AddSquadron(*fight.player);
    auto& hud = WidgetKit::Fill(*fight.canvas, "PlayerHud").AddComponent<BattleshipStateUI>();
    hud.Init(fight.player->SharedState(), nullptr);
    auto& control = WidgetKit::Rect(*fight.canvas, "PlayerRooms", {0, 1}, {0, 1}, {600, 720}, {0, 0}, {0, 1})
                        .AddComponent<RoomControlUI>();
    control.Init(hud);
    control.InitForFight(fight.player);
    const std::array<RoomManagerUI*, 3> managers{&control.Manager(PlayerStatus::BattleshipRoom::Hull),
                                                 &control.Manager(PlayerStatus::BattleshipRoom::Squadrons),
                                                 &control.Manager(PlayerStatus::BattleshipRoom::Weapons)};
    constexpr int STEPS = 9;  // 0.15 s at 60 frames a second
    for (RoomManagerUI* manager : managers) manager->RefreshApparitionState(0.5f);

    long long steps = 0;
    const long long before = Bench::AllocationCount();
    for (auto _ : _state) {
        for (int i = 0; i <= STEPS; ++i) {
            const float t = static_cast<float>(i) / STEPS;
            for (RoomManagerUI* manager : managers) manager->RefreshApparitionState(t);
        }
        steps += STEPS + 1;
        benchmark::DoNotOptimize(managers[1]->Height());
    }
    const long long made = Bench::AllocationCount() - before;
    _state.counters["steps"] = static_cast<double>(steps);
    _state.counters["allocs/step"] = static_cast<double>(made) / static_cast<double>(steps);
    _state.SetItemsProcessed(steps);
    fight.End();
}
BENCHMARK(BM_RoomApparitionStepOnThreeManagers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmora::Fight::TestSupport
