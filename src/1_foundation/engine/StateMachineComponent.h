#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineGraph.h"

#include <memory>
#include <string>

namespace Velmora::Engine {

// Puts a state machine on a scene object. In a scene layout its field "graph" names the graph by
// resource path ("fsm/Root"); code may give one with SetGraph instead. The machine is made on first
// request, belongs to the object (its owner, for whoever needs to know whether it is active), and
// starts at the component's Start unless "startOnStart" is false.
class StateMachineComponent : public ComponentOf<StateMachineComponent> {
public:
    StateMachineComponent() = default;
    // A copy runs the same graph in a machine of its own.
    StateMachineComponent(const StateMachineComponent& other);

    // Replaces the graph; a machine already made keeps running the old one, so give it first.
    void SetGraph(std::shared_ptr<const StateMachineGraph> graph) { graph_ = std::move(graph); }
    const std::shared_ptr<const StateMachineGraph>& Graph() const { return graph_; }
    // The machine, made on first request; null while there is no graph.
    StateMachine* Machine();
    void SetStartOnStart(bool start) { startOnStart_ = start; }

    void Read(FieldReader& fields) override;
    // Makes "StateMachine" available to scene layouts.
    static void Register();

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<const StateMachineGraph> graph_;
    std::unique_ptr<StateMachine> machine_;
    bool startOnStart_ = true;
    bool awoken_ = false;
};

}  // namespace Velmora::Engine
