#pragma once

#include "1_foundation/core/IFiniteStateMachineProvider.h"

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineGraph.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Core::Testing {

// The dock states the fight's docks mirror into their views.
enum class DockState { undeployed = 0, undeploying = 1, deployed = 2, deploying = 3, unusable = 4 };

inline std::string_view ToString(DockState _state) {
    switch (_state) {
        case DockState::undeployed:
            return "undeployed";
        case DockState::undeploying:
            return "undeploying";
        case DockState::deployed:
            return "deployed";
        case DockState::deploying:
            return "deploying";
        case DockState::unusable:
            return "unusable";
    }
    return {};
}

// Loads a graph of the test data ("fsm/DockView").
inline std::shared_ptr<const Engine::StateMachineGraph> LoadTestGraph(std::string_view _name) {
    std::string error;
    auto graph = Engine::StateMachineGraph::Load(std::string("fsm/") + std::string(_name), &error);
    EXPECT_TRUE(graph.has_value()) << error;
    if (!graph) return nullptr;
    return std::make_shared<const Engine::StateMachineGraph>(std::move(*graph));
}

// A provider made by code around a machine of its own that belongs to no scene object. Every state
// change of the machine is written into `entered` as the state's name.
class FakeProvider : public IFiniteStateMachineProvider {
public:
    explicit FakeProvider(std::shared_ptr<const Engine::StateMachineGraph> _graph)
        : machine(std::make_unique<Engine::StateMachine>(std::move(_graph))) {
        phases = machine->OnStatePhase().Subscribe(
            [this](Engine::FsmPhase _phase, std::string_view _state, std::string_view) {
                if (_phase == Engine::FsmPhase::Entered) entered.emplace_back(_state);
            });
        machine->Start();
        entered.clear();
    }
    Engine::StateMachine* FiniteStateMachine() override { return machine.get(); }
    bool ShouldSilenceTransition(std::string_view _transition, std::string_view) override {
        return silenced == _transition;
    }

    std::unique_ptr<Engine::StateMachine> machine;
    std::vector<std::string> entered;
    std::string silenced;
    Engine::Subscription phases;
};

}  // namespace Velmora::Core::Testing
