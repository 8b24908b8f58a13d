#pragma once

#include "4_game/gamestate/RunTestSupport.h"

#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/StateMachines.h"
#include "1_foundation/engine/Tweens.h"
#include "4_game/gamestate/GameState.h"
#include "6_screens/exploration/view/ISystemViewHost.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"
#include "6_screens/navigation/view/StarMapHost.h"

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
