/*
 * Passes a squadron's state on to the state machine of its visual's object. Bind registers the
 * bridge with the squadron as a provider, FiniteStateMachine hands out the machine when asked, and
 * SendCurrentState brings that machine to the present state. The squadron is held weakly and the
 * object through a handle, so both are looked up again at each use and may be gone.
 */
#include "6_screens/fight/view/HcoSquadronVizStateBridge.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "2_rules/fight/model/HcoSquadron.h"

#include <string>

namespace Velmora::Fight {

HcoSquadronVizStateBridge::~HcoSquadronVizStateBridge() {
    // The squadron was given a reference to this bridge, so the registration has to end before the
    // bridge does.
    Unbind();
}

std::shared_ptr<const Engine::StateMachineGraph> HcoSquadronVizStateBridge::Graph() {
    static std::shared_ptr<const Engine::StateMachineGraph> graph;
    // A failed load leaves the pointer empty, so the next call tries again and reports again.
    if (!graph) {
        std::string error;
        auto loaded = Engine::StateMachineGraph::Load(GRAPH_PATH, &error);
        if (!loaded) {
            Engine::PlatformLog::Assert("Unable to load the squadron visual's state machine: " + error);
            return nullptr;
        }
        graph = std::make_shared<const Engine::StateMachineGraph>(std::move(*loaded));
    }
    return graph;
}

void HcoSquadronVizStateBridge::Bind(const std::shared_ptr<HcoSquadron>& _squadron) {
    // Runs before the null test, so binding to null simply leaves the earlier squadron.
    Unbind();
    if (_squadron == nullptr) return;
    squadron = _squadron;
    _squadron->RegisterToStateMachineProvider(*this);
}

void HcoSquadronVizStateBridge::SendCurrentState() {
    const std::shared_ptr<HcoSquadron> unit = squadron.lock();
    Engine::StateMachine* machine = Machine();
    if (unit == nullptr || machine == nullptr) return;
    // The machine is started first so that the event finds an active state.
    if (!machine->IsActive()) machine->Start();
    machine->SendEvent("model_" + std::string(ToString(unit->State())));
}

void HcoSquadronVizStateBridge::Unbind() {
    if (const std::shared_ptr<HcoSquadron> unit = squadron.lock())
        unit->UnRegisterFromStateMachineProvider(*this, false);
    squadron.reset();
}

Engine::StateMachine* HcoSquadronVizStateBridge::FiniteStateMachine() {
    return Machine();
}

Engine::StateMachine* HcoSquadronVizStateBridge::Machine() const {
    Engine::GameObject* owner = object.Get();
    if (owner == nullptr) return nullptr;
    auto* component = owner->GetComponent<Engine::StateMachineComponent>();
    return component != nullptr ? component->Machine() : nullptr;
}

bool HcoSquadronVizStateBridge::IsProviderDestroyed() const {
    // An object being destroyed still unregisters when its visual goes (at the end of the frame):
    // until then its machine keeps hearing the squadron.
    return object.Get() == nullptr;
}

std::string_view HcoSquadronVizStateBridge::ActiveStateName() const {
    const Engine::StateMachine* machine = Machine();
    return machine != nullptr && machine->IsActive() ? machine->ActiveStateName() : std::string_view();
}

}  // namespace Velmora::Fight
