/*
 * Counts the allocations made by engine frames while an open shop screen reacts to a changing
 * scrap total. The setup starts a run, fills the ship and a copy of a shop to fixed sizes, builds
 * the system view and the hub in one scene, then opens the screen and lets it settle on a manual
 * clock. Pending saves are dealt with last, just before the counter is first read, so the measured
 * loop holds only scrap changes and frames. The engine systems outlive the run, which is why the
 * run sits in an inner scope.
 */
#include "AllocationCounter.h"

#include "HubBenchSupport.h"

#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Guid.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachines.h"
#include "1_foundation/engine/Tweens.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopItem.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/save/SaveFiles.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "6_screens/exploration/view/ISystemViewHost.h"
#include "6_screens/exploration/view/ShopUI.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/navigation/view/StarMapHost.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

// The hub's shop screen open on a shop of 20 entries with 30 of the player's units for resale
// (the sell tab built once), while the scrap changes by one each frame: every buy button follows
// the scrap. Reports the allocations per scrap change and frame.
void BM_ShopScreenFollowsTheScrap(benchmark::State& _state) {
    HubBench::Systems systems;
    Engine::ManualClock& clock = systems.clock;
    Engine::EngineLoop& loop = systems.loop;
    {
        // Destroyed at the end of the inner block, also on the early returns below, so the scene
        // and the run go while the engine systems are still installed.
        HubBench::Run run;
        TestSupport::RunGame& game = run.game;
        GameState::StartNewRun(2024, true);
        game.Run().SetBattleShip("player-empire", {});
        game.Run().ResetPlayerPosition(true);
        GameState::SetCurrentScene(SceneName::Exploration, false);
        PlayerStatus::PlayerState& player = *GameState::PlayerState();
        PlayerStatus::BattleshipState& ship = *player.Battleship();
        const auto* fighter =
            GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, "fighter-mk2");
        const Shop* catalogue = GameConfig::GetDefinition<Shop>(DatabaseType::Shops, "shop-general");
        if (fighter == nullptr || catalogue == nullptr) {
            _state.SkipWithError("the content pack lacks fighter-mk2 or shop-general");
            return;
        }
        // Tops up to 30 and counts the squadrons the ship already has: with 4 aboard, 26 are
        // added. Each one gets its own new Guid.
        while (ship.Squadrons().size() < 30)
            ship.AddSquadronState(*fighter, false, -1, Engine::Guid::NewGuid());
        const auto* drones = GameConfig::GetDefinition<AuxiliarySystemDefinition>(
            DatabaseType::AuxiliarySystems, "RepairDrones");
        if (drones == nullptr) {
            _state.SkipWithError("the content pack lacks RepairDrones");
            return;
        }
        // A copy, because the loops below set definitions and add entries, and the catalogue's own
        // definition must stay as loaded.
        std::shared_ptr<Shop> shop = Shop::Copy(*catalogue);
        // The catalogue's unit entries pick their unit when a point generates the shop: here they
        // get one, so that every entry has its price.
        for (const std::shared_ptr<ShopItem>& item : shop->ShopItems()) {
            if (item->Definition() != nullptr) continue;
            if (item->Type() == ShopItemType::Squadron) item->SetDefinition(fighter);
            if (item->Type() == ShopItemType::AuxiliarySystem) item->SetDefinition(drones);
        }
        // Fills up to 20 entries and removes none, so a catalogue that already holds more keeps
        // its size.
        while (shop->GetItemCount() < 20) {
            auto item = std::make_shared<ShopItem>(ShopItemType::Squadron, 1, std::string());
            item->SetDefinition(fighter);
            shop->AddItem(item);
        }
        player.SetScrap(5000);

        Engine::Scene& scene = Engine::SceneManager::CreateScene("CommandCenter");
        Engine::GameObject& systemObject = scene.CreateGameObject("SystemView");
        auto& systemView = systemObject.AddComponent<Exploration::SystemViewController>();
        Engine::GameObject& hubObject = scene.CreateGameObject("Hub");
        auto& view = hubObject.AddComponent<CommandCenterView>();
        clock.SetStep(1.0f / 60.0f);
        loop.Step();
        view.LinkSystemView(systemView);
        Exploration::ShopUI* screen = view.ShopScreens().shop.Get();
        screen->Init(shop, &systemView, false);
        screen->Toggle();
        // The selling panel is opened first and the buying panel last, so the measure starts from
        // the buying side.
        screen->OpenSellingPanel(true);
        screen->OpenBuyingPanel(true);
        // 120 steps of 1/60 s are two seconds on the manual clock, run before counting so that
        // opening the screen is not part of the result.
        for (int i = 0; i < 120; ++i) loop.Step();
        // The run's start saved and scheduled a save, counted in real time, which the writer
        // thread would make during the measure: they are not what is measured.
        SaveFiles::DelayedSaveTween().Kill();
        // The order matters: with the delayed save killed first, nothing is left to start a save
        // after this wait, and the finished ones are delivered before the counter is read.
        SaveFiles::WaitForSaves();
        SaveFiles::DeliverFinishedSaves();

        long long frames = 0;
        int delta = 1;
        const long long before = Bench::AllocationCount();
        for (auto _ : _state) {
            for (int i = 0; i < 60; ++i) {
                player.ChangeScrap(delta);
                // The sign flips each frame, so scrap goes 5000, 5001, 5000 and so on. It changes
                // every frame yet never drifts, however many iterations run.
                delta = -delta;
                loop.Step();
            }
            // One iteration is 60 frames, so the reported time is for 60 frames, while the
            // counters and the item rate are per frame. Three iterations with 360 allocations give
            // 360 / 180 = 2 per frame.
            frames += 60;
        }
        const long long made = Bench::AllocationCount() - before;
        _state.counters["frames"] = static_cast<double>(frames);
        _state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(frames);
        _state.SetItemsProcessed(frames);
    }
}
BENCHMARK(BM_ShopScreenFollowsTheScrap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmora::CommandCenter
