/*
 * Measures one refresh of the squadron info block and the allocations it makes, for three numbers
 * of modifiers. The fight comes from a test fixture whose set-up and tear-down are called by hand.
 * The benchmark starts the fight, deploys a fighter, loads its unit with modifiers and shows the
 * popup, then calls the refresh directly in the timed loop.
 */
#include "AllocationCounter.h"

#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "6_screens/infopanels/SquadronInfoUI.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"
#include "6_screens/infopanels/UnitInfoStatusBar.h"

#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/fight/model/HcoSquadron.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace Velmora::InfoPanels {
namespace {

// The tests' fight, run outside a test.
class InfoBenchFight : public Fight::TestSupport::HudFightTest {
public:
    void Begin() {
        SetUpTestSuite();
        SetUp();
    }
    void End() { TearDown(); }
    // The test base class leaves TestBody pure virtual; this empty body lets the class be
    // instantiated.
    void TestBody() override {}
    using HudFightTest::canvas;
    using HudFightTest::clock;
    using HudFightTest::grid;
    using HudFightTest::loop;
    using HudFightTest::player;
    using HudFightTest::StartFight;
};

// The squadron block's frame refresh (its out-of-combat mark and its status bar, rebuilt from the
// unit's modifiers) for a deployed fighter carrying 0, 10 or 30 modifiers, a third of them timed,
// shown in the popup. Reports the allocations made per refresh.
void BM_SquadronInfoFrameRefresh(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    InfoBenchFight fight;
    fight.Begin();
    fight.StartFight();
    fight.player->BattleshipState().AddSquadronState(
        *GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, "fighter-mk1"), false,
        -1, Engine::Guid());
    auto squadron = std::dynamic_pointer_cast<Fight::DeployableSquadron>(
        fight.player->BattleshipState().DeployableSquadrons()->back());
    std::dynamic_pointer_cast<Fight::Dock>(fight.player->BattleshipState().SquadronDocks()[0])
        ->TryDeploying(squadron, true);
    fight.clock.SetStep(1.0f / 60.0f);
    // Gives the deployment up to 120 steps of 1/60 s, two simulated seconds, and stops once the
    // unit exists. If it does not appear, unit is null and the loop below adds no modifiers.
    for (int i = 0; i < 120 && (squadron->Unit() == nullptr); ++i) fight.loop.Step();
    Fight::HcoSquadron* unit = squadron->Unit().get();
    static constexpr std::array<const char*, 6> keys = {"Stun",       "Poison",      "Regen",
                                                        "Invincible", "GenericSlow", "Krafted"};
    // One distinct address per modifier, passed as its source. The 30 slots match the largest
    // registered argument; a larger one would index past the end.
    std::array<int, 30> sources{};
    const int count = static_cast<int>(_state.range(0));
    for (int i = 0; i < count && unit != nullptr; ++i) {
        // For a count of 10, i = 0, 3, 6 and 9 get a duration. The 31 engine steps that follow
        // take about half a simulated second and the timed loop does not step, so the durations do
        // not run out while measuring.
        const float duration = i % 3 == 0 ? 50.0f : -1.0f;
        unit->AttributeSet().AddModifier(keys[static_cast<std::size_t>(i) % keys.size()],
                                         &sources[static_cast<std::size_t>(i)], Fight::HcoAttribute::Speed,
                                         Tools::AttributeModifierType::Multiply, 1.0f, duration);
    }
    UnitInfoPopupUI& popup = UnitInfoPopupUI::Create(*fight.canvas, "Popup", true, {20, -100});
    fight.loop.Step();
    popup.source = &popup.gameObject();
    popup.Fill(InfoSubject::Of(squadron));
    popup.Show();
    for (int i = 0; i < 30; ++i) fight.loop.Step();
    SquadronInfoUI& block = *popup.Squadron();
    // Untimed refreshes first, so that one-time allocations stay out of the count.
    for (int i = 0; i < 10; ++i) block.RefreshFrame();

    long long refreshes = 0;
    const long long before = Bench::AllocationCount();
    for (auto _ : _state) {
        block.RefreshFrame();
        ++refreshes;
    }
    const long long made = Bench::AllocationCount() - before;
    _state.counters["items"] = static_cast<double>(block.StatusBar()->ItemCount());
    _state.counters["allocs/refresh"] = static_cast<double>(made) / static_cast<double>(refreshes);
    _state.SetItemsProcessed(refreshes);
    fight.End();
}
BENCHMARK(BM_SquadronInfoFrameRefresh)->Arg(0)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmora::InfoPanels
