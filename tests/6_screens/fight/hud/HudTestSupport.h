#pragma once

#include "4_game/fight/flow/FightFlowTestSupport.h"

#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/DeployableCandidatesPanelUI.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/HudOrders.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"

#include <vector>

namespace Velmora::Fight::TestSupport {

// The fight of FightFlowTest with a running engine on a manual clock and a canvas for the HUD's
// widgets. Frame() steps the engine, then the battlefield and both battleship states, as the fight
// view and the HUD roots do in the game.
class HudTest : public FightFlowTest {
protected:
    void SetUp() override {
        FightFlowTest::SetUp();
        HudOrders::Reset();
        systems = Engine::EngineSystems::Install(loop);
        scene = &Engine::SceneManager::CreateScene("Hud");
        canvas = &scene->CreateGameObject("Canvas");
        canvas->UseTransform<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        systems.clear();
        Engine::Tweens::Reset();
        HudOrders::Reset();
        FightFlowTest::TearDown();
    }

    // Steps engine frames of `_step` seconds; with `_model` the fight model is stepped too.
    void Frames(int _count, float _step = 0.1f, bool _model = true) {
        clock.SetStep(_step);
        for (int i = 0; i < _count; ++i) {
            loop.Step();
            if (!_model || Battlefield::Instance() == nullptr) continue;
            const float delta = Engine::Time::DeltaTime();
            battlefield->Update(delta);
            player->state->Update(delta);
            enemy->state->Update(delta);
        }
    }

    DeployableCandidatesPanelUI& MakePanel(DeployableType _type) {
        Engine::GameObject& object =
            Widgets::WidgetKit::Rect(*canvas, "Hangar", {0, 1}, {0, 1}, {120, 0}, {}, {0, 1});
        auto& panel = object.AddComponent<DeployableCandidatesPanelUI>();
        panel.Build("Hangar");
        panel.Init(player->state, _type);
        return panel;
    }
    DockUI& MakeDockUI(DeployableCandidatesPanelUI& _panel, const std::shared_ptr<Dock>& _dock,
                       int _position = 0) {
        DockUI& dockUI = DockUI::Create(*canvas, "Dock");
        dockUI.Init(&_panel, _dock, _position);
        return dockUI;
    }

    Engine::ManualClock clock;
    Engine::EngineLoop loop{clock};
    std::vector<Engine::Subscription> systems;
    Engine::Scene* scene = nullptr;
    Engine::GameObject* canvas = nullptr;
};

}  // namespace Velmora::Fight::TestSupport
