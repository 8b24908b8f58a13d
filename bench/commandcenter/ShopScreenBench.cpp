#include "AllocationCounter.h"

#include "HubBenchSupport.h"

#include "commandcenter/CommandCenterView.h"

#include "core/SceneName.h"
#include "core/gamestate/GameState.h"
#include "core/gamestate/RunState.h"
#include "core/save/SaveFiles.h"
#include "definitions/AuxiliarySystemDefinition.h"
#include "definitions/GameConfig.h"
#include "definitions/SquadronDefinition.h"
#include "engine/EngineLoop.h"
#include "engine/EngineSystems.h"
#include "engine/GameObject.h"
#include "engine/Guid.h"
#include "engine/ManualClock.h"
#include "engine/PlatformLog.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StateMachines.h"
#include "engine/Tweens.h"
#include "exploration/Shop.h"
#include "exploration/ShopItem.h"
#include "exploration/view/ISystemViewHost.h"
#include "exploration/view/ShopUI.h"
#include "exploration/view/SystemViewController.h"
#include "navigation/view/StarMapHost.h"
#include "playerstatus/BattleshipState.h"
#include "playerstatus/player/PlayerState.h"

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
        HubBench::Run run;
        TestSupport::RunGame& game = run.game;
        GameState::StartNewRun(2024, true);
        game.Run().SetBattleShip("player-empire", {});
        game.Run().ResetPlayerPosition(true);
        GameState::SetCurrentScene(SceneName::Exploration, false);
        PlayerStatus::PlayerState& player = *GameState::PlayerState();
        PlayerStatus::BattleshipState& ship = *player.Battleship();
        const auto* fighter = GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, "fighter-mk2");
        const Shop* catalogue = GameConfig::GetDefinition<Shop>(DatabaseType::Shops, "shop-general");
        if (fighter == nullptr || catalogue == nullptr) {
            _state.SkipWithError("the content pack lacks fighter-mk2 or shop-general");
            return;
        }
        while (ship.Squadrons().size() < 30) ship.AddSquadronState(*fighter, false, -1, Engine::Guid::NewGuid());
        const auto* drones = GameConfig::GetDefinition<AuxiliarySystemDefinition>(DatabaseType::AuxiliarySystems, "RepairDrones");
        if (drones == nullptr) {
            _state.SkipWithError("the content pack lacks RepairDrones");
            return;
        }
        std::shared_ptr<Shop> shop = Shop::Copy(*catalogue);
        // The catalogue's unit entries pick their unit when a point generates the shop: here they
        // get one, so that every entry has its price.
        for (const std::shared_ptr<ShopItem>& item : shop->ShopItems()) {
            if (item->Definition() != nullptr) continue;
            if (item->Type() == ShopItemType::Squadron) item->SetDefinition(fighter);
            if (item->Type() == ShopItemType::AuxiliarySystem) item->SetDefinition(drones);
        }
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
        screen->OpenSellingPanel(true);
        screen->OpenBuyingPanel(true);
        for (int i = 0; i < 120; ++i) loop.Step();
        // The run's start saved and scheduled a save, counted in real time, which the writer
        // thread would make during the measure: they are not what is measured.
        SaveFiles::DelayedSaveTween().Kill();
        SaveFiles::WaitForSaves();
        SaveFiles::DeliverFinishedSaves();

        long long frames = 0;
        int delta = 1;
        const long long before = Bench::AllocationCount();
        for (auto _ : _state) {
            for (int i = 0; i < 60; ++i) {
                player.ChangeScrap(delta);
                delta = -delta;
                loop.Step();
            }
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
