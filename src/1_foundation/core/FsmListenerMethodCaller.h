#pragma once

#include "1_foundation/core/CallMetadata.h"

#include "1_foundation/engine/FsmAction.h"

#include <vector>

namespace Velmora::Core {

class FsmListenerBehaviour;

// The action that calls listener methods from a state of a running machine. It is the state's lead
// action, so its entered calls run before the graph's own actions. Each phase keeps its calls sorted
// by descending priority, equal priorities in registration order. A state with no update calls lets
// the graph go on (the action finishes on entry); one with update calls holds the state and calls
// them at every update until the state is left. Calling allocates nothing.
class FsmListenerMethodCaller : public Engine::FsmAction {
public:
    void RegisterEnteredMethod(const CallMetadata& _call) { RegisterMethodInList(onEnteredMethods, _call); }
    void RegisterUpdateMethod(const CallMetadata& _call) { RegisterMethodInList(onUpdateMethods, _call); }
    void RegisterExitedMethod(const CallMetadata& _call) { RegisterMethodInList(onExitedMethods, _call); }
    // Removes every call of that listener from the three phases.
    void UnregisterListener(const FsmListenerBehaviour* _listener);

    const std::vector<CallMetadata>& EnteredMethods() const { return onEnteredMethods; }
    const std::vector<CallMetadata>& UpdateMethods() const { return onUpdateMethods; }
    const std::vector<CallMetadata>& ExitedMethods() const { return onExitedMethods; }

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    // A call's text for diagnostics: "Class.Method\non Fsm Owner" or "Class.Method\non object Name".
    std::string Describe(const CallMetadata& _call) const;

private:
    static void RegisterMethodInList(std::vector<CallMetadata>& _list, const CallMetadata& _call);
    static void Call(const std::vector<CallMetadata>& _list, FsmListenerPhase _phase, std::string_view _state,
                     std::string_view _fromState);

    std::vector<CallMetadata> onEnteredMethods;
    std::vector<CallMetadata> onUpdateMethods;
    std::vector<CallMetadata> onExitedMethods;
};

}  // namespace Velmora::Core
