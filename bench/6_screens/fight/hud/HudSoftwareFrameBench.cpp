/*
 * Measures what the software renderer needs to draw a populated fight HUD at a fixed resolution.
 * The fixture reuses the tests' fight, adds the sprite, text and render support that drawing
 * needs, and brings the scene to a settled state before any timing. After that the loop only
 * renders: the engine is not stepped between frames, so the same scene is drawn again and again.
 * The fixture's Begin and End must enclose the whole run, because they set and reset process-wide
 * engine state.
 */
#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "5_kit/widgets/Palette.h"
#include "6_screens/battleship/BattleshipTopViz.h"
#include "6_screens/fight/hud/BattleshipStateUI.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UnseededRandom.h"

#include <benchmark/benchmark.h>

namespace Velmora::Fight::TestSupport {

using Widgets::Palette;
using Widgets::WidgetKit;
namespace {

// The screen size, the canvas, the star positions and the render target all take these two values,
// so they change together.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The HUD screenshots' fight: space with its stars, the battleship's top view and the player's
// HUD with a squadron out, a weapon reloading, the weapons room hot and a fire in the hull room.
class HudSoftwareFight : public HudFightTest {
public:
    // The test set-up runs first because it provides the canvas, the loop and the player used
    // below. The content root, text engine and sprite loader are ready before the first widget is
    // made.
    void Begin() {
        SetUpTestSuite();
        SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Engine::TextEngine::Reset();
        Engine::RenderComponents::Register();
        Engine::Sprite::RegisterLoader();
        Engine::Device::SetScreenSize(kWidth, kHeight);
        Engine::UnseededRandom::Seed(7);
        WidgetKit::Image(WidgetKit::Fill(*canvas, "Space"), Palette::SPACE);
        for (int i = 0; i < 60; ++i) {
            const float x = static_cast<float>((i * 317) % kWidth);
            const float y = static_cast<float>((i * 191 + 53) % kHeight);
            // Multiplying by a stride and wrapping scatters the stars identically on each run:
            // star 5 lands at x 1585 % 1280 = 305 and y 1008 % 720 = 288. The opacity cycles
            // through 0.4, 0.6 and 0.8.
            WidgetKit::Image(WidgetKit::Rect(*canvas, "Star", {0, 0}, {0, 0}, {2, 2}, {x, y}),
                             {1, 1, 1, 0.4f + 0.4f * static_cast<float>(i % 3) / 2.0f});
        }
        WidgetKit::RectOf(*canvas).SetSizeDelta({static_cast<float>(kWidth), static_cast<float>(kHeight)});
        StartFight();
        const auto out = AddSquadron(*player);
        AddSquadron(*player, "fighter-mk1");
        const auto weapon = AddWeapon(*player);
        Engine::GameObject& topObject =
            WidgetKit::Rect(*canvas, "TopViz", {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 140}, {180, 40});
        auto& topViz = topObject.AddComponent<BattleshipTopViz>();
        topViz.Build({});
        topViz.Init(player->SharedState(), Palette::Hex(0x3DA5FF));
        auto& hud = WidgetKit::Fill(*canvas, "PlayerHud").AddComponent<BattleshipStateUI>();
        hud.Init(player->SharedState(), nullptr);
        hud.InitForFight(player);
        std::dynamic_pointer_cast<Dock>(player->BattleshipState().SquadronDocks()[0])
            ->TryDeploying(out, true);
        std::dynamic_pointer_cast<Dock>(player->BattleshipState().WeaponDocks()[0])
            ->TryDeploying(weapon, false);
        player->BattleshipState().BattleshipLife()->Decrease(12.0f);
        player->TryAddHeat(PlayerStatus::BattleshipRoom::Weapons, 7.0f);
        player->AddCriticalEffect(PlayerStatus::BattleshipRoom::Hull, CriticalEffectType::fire);
        player->BattleshipState().NotifyRoomStateChange(PlayerStatus::BattleshipRoom::Hull);
        Battlefield::Pause(true);
        clock.SetStep(0.1f);
        // Forty steps of 0.1 s move the engine on by 4 s, with the battlefield already paused, so
        // the frames are drawn after the widgets have had time to animate.
        for (int i = 0; i < 40; ++i) loop.Step();
    }
    void End() {
        Engine::TextEngine::Reset();
        Engine::Device::Reset();
        TearDown();
    }
    // The test framework declares this pure virtual, so the fixture needs a body to be created
    // outside a test.
    void TestBody() override {}
};

// One software frame of that screen, laid out and drawn at 1280x720 (what a screenshot costs).
void BM_SoftwareFrameOfTheHudInAFight(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    HudSoftwareFight fight;
    fight.Begin();
    Engine::SoftwareRenderBackend backend(kWidth, kHeight);
    Engine::RenderPass pass(backend);
    // One frame is drawn untimed, so work done only for the first frame stays out of the result.
    pass.Render();
    for (auto _ : _state) {
        pass.Render();
        benchmark::DoNotOptimize(backend.Target().rgba.data());
    }
    fight.End();
}
BENCHMARK(BM_SoftwareFrameOfTheHudInAFight)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velmora::Fight::TestSupport
