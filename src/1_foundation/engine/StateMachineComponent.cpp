/*
 * Makes a state machine on demand from a shared graph and ties it to its object, whichever comes
 * first: Awake or the first request. Reading fields only sets the graph and the start flag; Start
 * then makes the machine if needed and runs it.
 */
#include "1_foundation/engine/StateMachineComponent.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::Engine {

// The machine and awoken_ are not copied, so the copy takes its owner at its own Awake.
StateMachineComponent::StateMachineComponent(const StateMachineComponent& other)
    : ComponentOf<StateMachineComponent>(other), graph_(other.graph_), startOnStart_(other.startOnStart_) {}

StateMachine* StateMachineComponent::Machine() {
    if (!machine_ && graph_) {
        machine_ = std::make_unique<StateMachine>(graph_);
        if (awoken_) machine_->SetOwner(&gameObject());
    }
    return machine_.get();
}

void StateMachineComponent::Read(FieldReader& fields) {
    std::string path;
    fields.Read("startOnStart", startOnStart_);
    // Without a path the graph set earlier stays, as it also does after a failed load.
    if (!fields.Read("graph", path) || path.empty()) return;
    std::string error;
    auto graph = StateMachineGraph::Load(path, &error);
    if (!graph) {
        PlatformLog::Write(LogType::Error, "State machine graph \"" + path + "\" not loaded: " + error);
        return;
    }
    graph_ = std::make_shared<const StateMachineGraph>(std::move(*graph));
}

void StateMachineComponent::Register() {
    ComponentRegistry::Register<StateMachineComponent>("StateMachine");
}

void StateMachineComponent::Awake() {
    awoken_ = true;
    if (machine_) machine_->SetOwner(&gameObject());
}

void StateMachineComponent::Start() {
    StateMachine* machine = Machine();
    // A machine already started by code is not restarted.
    if (machine != nullptr && startOnStart_ && !machine->IsActive()) machine->Start();
}

}  // namespace Velmora::Engine
