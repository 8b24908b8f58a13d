#include "AllocationCounter.h"

#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "6_screens/fight/hud/BattleshipStateUI.h"

#include "1_foundation/engine/PlatformLog.h"

#include <benchmark/benchmark.h>

namespace Velmora::Fight::TestSupport {

using Widgets::WidgetKit;
namespace {

// The tests' fight, run outside a test: two real battleships with four squadron docks and two
// weapon docks each.
class HudBenchFight : public HudFightTest {
public:
    HudBenchFight() {
        squadronDocks = 4;
        weaponDocks = 2;
    }
    void Begin() {
        SetUpTestSuite();
        SetUp();
    }
    void End() { TearDown(); }
    void TestBody() override {}
    using HudFightTest::AddSquadron;
    using HudFightTest::AddWeapon;
    using HudFightTest::canvas;
    using HudFightTest::clock;
    using HudFightTest::loop;
    using HudFightTest::player;
    using HudFightTest::StartFight;
};

// The player's HUD in a fight with six docks (two squadrons out, a weapon reloading) and its three
// rooms, a fire in the hull room and the weapons room hot: one engine frame steps the HUD root
// (and its battleship), the docks and their cards, the hull gauge, the rooms' headers and heat bars
// and the critical widgets. Reports the allocations made per frame.
void BM_HudFrameWithSixDocksAndThreeRooms(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    HudBenchFight fight;
    fight.Begin();
    fight.StartFight();
    const auto first = fight.AddSquadron(*fight.player);
    const auto second = fight.AddSquadron(*fight.player);
    const auto weapon = fight.AddWeapon(*fight.player);
    auto& hud = WidgetKit::Fill(*fight.canvas, "PlayerHud").AddComponent<BattleshipStateUI>();
    hud.Init(fight.player->SharedState(), nullptr);
    hud.InitForFight(fight.player);
    const auto& squadronDocks = fight.player->BattleshipState().SquadronDocks();
    std::dynamic_pointer_cast<Dock>(squadronDocks[0])->TryDeploying(first, true);
    std::dynamic_pointer_cast<Dock>(squadronDocks[1])->TryDeploying(second, true);
    std::dynamic_pointer_cast<Dock>(fight.player->BattleshipState().WeaponDocks()[0])
        ->TryDeploying(weapon, true);
    fight.player->AddCriticalEffect(PlayerStatus::BattleshipRoom::Hull, CriticalEffectType::fire);
    fight.player->TryAddHeat(PlayerStatus::BattleshipRoom::Weapons, 7.0f);
    fight.clock.SetStep(1.0f / 60.0f);
    for (int i = 0; i < 180; ++i) fight.loop.Step();

    long long frames = 0;
    const long long before = Bench::AllocationCount();
    for (auto _ : _state) {
        for (int i = 0; i < 60; ++i) fight.loop.Step();
        frames += 60;
    }
    const long long made = Bench::AllocationCount() - before;
    _state.counters["frames"] = static_cast<double>(frames);
    _state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(frames);
    _state.SetItemsProcessed(frames);
    fight.End();
}
BENCHMARK(BM_HudFrameWithSixDocksAndThreeRooms)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmora::Fight::TestSupport
