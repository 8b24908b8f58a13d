#pragma once

#include "core/gamestate/RunTestSupport.h"

#include "commandcenter/CommandCenterController.h"
#include "commandcenter/CommandCenterView.h"

#include "core/gamestate/GameState.h"
#include "engine/EngineLoop.h"
#include "engine/EngineSystems.h"
#include "engine/GameObject.h"
#include "engine/ManualClock.h"
#include "engine/PlatformLog.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StateMachineComponent.h"
#include "engine/StateMachineGraph.h"
#include "engine/StateMachines.h"
#include "engine/Tweens.h"
#include "exploration/view/ISystemViewHost.h"
#include "exploration/view/SystemViewController.h"
#include "exploration/view/SystemViewFsmListener.h"
#include "navigation/view/StarMapHost.h"

#include <memory>
#include <optional>
#include <vector>

namespace Velmora::CommandCenter::HubBench {

// The engine's systems on a manual clock, quiet, for a benchmark of the hub; they go when it ends.
class Systems {
public:
    Systems() {
        Velmora::Engine::PlatformLog::SetEcho(false);
        Velmora::Engine::StateMachines::Reset();
        Velmora::Engine::Tweens::Reset();
        installed = Velmora::Engine::EngineSystems::Install(loop);
    }
    ~Systems() {
        installed.clear();
        Velmora::Engine::Tweens::Reset();
        Velmora::Engine::StateMachines::Reset();
    }
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    Velmora::Engine::ManualClock clock;
    Velmora::Engine::EngineLoop loop{clock};

private:
    std::vector<Velmora::Engine::Subscription> installed;
};

// The shipped content's game for a run: when it ends, the hub's scene, its hosts and the run go
// first, while the content is still there.
struct Run {
    Run() = default;
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() {
        Velmora::Engine::SceneManager::Reset();
        Navigation::StarMapHost::Reset();
        Exploration::SystemViewHost::Reset();
        Exploration::SystemViewController::ResetInstance();
        GameState::Reset();
    }
    TestSupport::RunGame game;
};

// The system view, played by its flow graph, and the hub beside it in a "CommandCenter" scene;
// nothing without the graph.
struct HubWithSystemView {
    Exploration::SystemViewController* systemView = nullptr;
    CommandCenterController* hub = nullptr;
};
inline std::optional<HubWithSystemView> CreateHubWithSystemView() {
    Velmora::Engine::Scene& scene = Velmora::Engine::SceneManager::CreateScene("CommandCenter");
    Velmora::Engine::GameObject& systemViewObject = scene.CreateGameObject("SystemView");
    auto graph = Velmora::Engine::StateMachineGraph::Load("fsm/SystemView");
    if (!graph) return std::nullopt;
    systemViewObject.AddComponent<Velmora::Engine::StateMachineComponent>().SetGraph(
        std::make_shared<const Velmora::Engine::StateMachineGraph>(std::move(*graph)));
    HubWithSystemView made;
    made.systemView = &systemViewObject.AddComponent<Exploration::SystemViewController>();
    systemViewObject.AddComponent<Exploration::SystemViewFsmListener>();
    Velmora::Engine::GameObject& hubObject = scene.CreateGameObject("Hub");
    hubObject.AddComponent<CommandCenterView>();
    made.hub = &hubObject.AddComponent<CommandCenterController>();
    return made;
}

}  // namespace Velmora::CommandCenter::HubBench
