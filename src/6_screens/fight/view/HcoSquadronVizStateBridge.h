#pragma once

#include "1_foundation/core/IFiniteStateMachineProvider.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <memory>
#include <string_view>

namespace Velmora::Engine {
class GameObject;
class StateMachine;
class StateMachineGraph;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class HcoSquadron;

// Carries a squadron's state changes to the state machine on its visual's object: while bound,
// every change of the squadron's state reaches the machine as "model_leave_" + the old state's
// name, then "model_" + the new one's ("idle", "moving", "skirmish", "fleeing", "beingRemoved").
// The machine's graph is content/fsm/HcoSquadronViz.json.
class HcoSquadronVizStateBridge : public Core::IFiniteStateMachineProvider {
public:
    static constexpr std::string_view GRAPH_PATH = "fsm/HcoSquadronViz";

    explicit HcoSquadronVizStateBridge(Engine::GameObject& _object) : object(_object) {}
    ~HcoSquadronVizStateBridge() override;

    // Registers with the squadron's state.
    void Bind(const std::shared_ptr<HcoSquadron>& _squadron);
    // Starts the machine if it is not running and sends it "model_" + the squadron's present state.
    void SendCurrentState();
    // Unregisters; the squadron drops the bridge at its next change.
    void Unbind();

    Engine::StateMachine* FiniteStateMachine() override;
    // Every model event without a transition is reported.
    bool ShouldSilenceTransition(std::string_view, std::string_view) override { return false; }
    bool IsProviderDestroyed() const override;

    // The machine's active state, or empty.
    std::string_view ActiveStateName() const;

    // The graph of a squadron visual's machine, loaded once; none (reported) when it is missing.
    static std::shared_ptr<const Engine::StateMachineGraph> Graph();

private:
    Engine::StateMachine* Machine() const;

    Engine::ObjectHandle<Engine::GameObject> object;
    std::weak_ptr<HcoSquadron> squadron;
};

}  // namespace Velmora::Fight
