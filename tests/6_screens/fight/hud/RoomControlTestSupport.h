#pragma once

#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/RoomControlUI.h"
#include "6_screens/fight/hud/RoomManagerUI.h"

#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/InputContext.h"

namespace Velmora::Fight::TestSupport {

// The fight of HudFightTest on a pad build: each battleship's desktop HUD (kept invisible) and
// its room control with the three room managers, as the console layout puts them on screen.
class RoomControlTest : public HudFightTest {
protected:
    void SetUp() override {
        HudFightTest::SetUp();
        Tools::PlatformOverride::ApplyOverrideText("pg:consoles");
        UI::InputContext::ResetStack();
        UI::EventSystemTools::Reset();
        Widgets::WidgetKit::RectOf(*canvas).SetSizeDelta({1280, 720});
        eventSystem = &scene->CreateGameObject("EventSystem");
        eventSystem->AddComponent<Engine::EventSystem>();
    }
    void TearDown() override {
        UI::EventSystemTools::Reset();
        UI::InputContext::ResetStack();
        HudFightTest::TearDown();
        Tools::PlatformOverride::Reset();
        RoomManagerUI::TutorialInProgressQuery() = nullptr;
    }

    // The HUD root and the room control of a battleship state.
    RoomControlUI& MakeControl(const std::shared_ptr<PlayerStatus::BattleshipState>& _state,
                               const std::shared_ptr<BattleshipStateForFight>& _fight = nullptr) {
        const bool enemySide = _state->Team() == PlayerStatus::Team::enemy;
        auto& hud = Widgets::WidgetKit::Fill(*canvas, enemySide ? "EnemyHud" : "PlayerHud")
                        .AddComponent<BattleshipStateUI>();
        hud.Init(_state, nullptr);
        Engine::GameObject& object = enemySide ? Widgets::WidgetKit::Rect(*canvas, "EnemyRooms", {1, 1},
                                                                          {1, 1}, {600, 720}, {0, 0}, {1, 1})
                                               : Widgets::WidgetKit::Rect(*canvas, "PlayerRooms", {0, 1},
                                                                          {0, 1}, {600, 720}, {0, 0}, {0, 1});
        auto& control = object.AddComponent<RoomControlUI>();
        control.Init(hud);
        if (_fight) control.InitForFight(_fight);
        return control;
    }
    RoomControlUI& PlayerControl() { return MakeControl(player->SharedState(), player); }
    RoomControlUI& EnemyControl() { return MakeControl(enemy->SharedState(), enemy); }

    Engine::GameObject* eventSystem = nullptr;

    // Real-time frames with the fight model stepped by the scaled time (nothing while paused).
    void Seconds(float _seconds, float _step = 0.05f) {
        Frames(static_cast<int>(_seconds / _step + 0.5f), _step);
    }
};

}  // namespace Velmora::Fight::TestSupport
