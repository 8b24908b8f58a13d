/*
 * Binds a component's methods to the states of the state machine on its own game object.
 * RegisterToFsm collects the declared bindings, RegisterMethodToFsm matches each one against the
 * state names, and the resulting calls are stored in the FsmListenerMethodCaller that is a
 * matching state's lead action. UnregisterFromFsm takes them out again. The machine is looked up
 * anew for each operation, and without one the queries give null or empty and events go nowhere.
 */
#include "1_foundation/core/FsmListenerBehaviour.h"

#include "1_foundation/core/FsmListenerMethodCaller.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineComponent.h"

#include <cxxabi.h>

#include <cstdlib>
#include <regex>
#include <typeinfo>

namespace Velmora::Core {

// Of this class's own fields only the setting is copied. The registration state and the
// onStateChanged subscribers stay behind, since the calls already bound point at the other
// listener; the copy has to register itself.
FsmListenerBehaviour::FsmListenerBehaviour(const FsmListenerBehaviour& _other)
    : Engine::Component(_other),
      IFiniteStateMachineProvider(_other),
      registerOnAwake(_other.registerOnAwake) {}

FsmListenerBehaviour::~FsmListenerBehaviour() = default;

Engine::StateMachine* FsmListenerBehaviour::FiniteStateMachine() {
    auto* component = gameObject().GetComponent<Engine::StateMachineComponent>();
    return component != nullptr ? component->Machine() : nullptr;
}

bool FsmListenerBehaviour::ShouldSilenceTransition(std::string_view, std::string_view) {
    return false;
}

const Engine::FsmStateRecord* FsmListenerBehaviour::CurrentState() {
    Engine::StateMachine* machine = FiniteStateMachine();
    return machine != nullptr ? machine->ActiveState() : nullptr;
}

std::string_view FsmListenerBehaviour::CurrentStateStr() {
    Engine::StateMachine* machine = FiniteStateMachine();
    return machine != nullptr ? machine->ActiveStateName() : std::string_view{};
}

void FsmListenerBehaviour::SendEvent(std::string_view _eventName) {
    if (Engine::StateMachine* machine = FiniteStateMachine()) machine->SendEvent(_eventName);
}

bool FsmListenerBehaviour::RegisterToFsm() {
    if (registered) return true;
    Engine::StateMachine* machine = FiniteStateMachine();
    // Without a machine the flag stays unset, so a later call can try again.
    if (machine == nullptr) return false;

    // The listener's own handler; a graph without a state named "*" simply binds nothing.
    static const FsmListenerMethodAttribute ownBinding("*", FsmListenerPhase::OnEntered);
    auto self = this;
    RegisterMethodToFsm(*machine, "OnCurrentStateChangedCb",
                        std::make_shared<const Method>(
                            [self](FsmListenerPhase _phase, std::string_view _state, std::string_view _from) {
                                self->OnCurrentStateChangedCb(_phase, _state, _from);
                            }),
                        ownBinding);

    // A method may carry several bindings, and the first one that matches no state ends the
    // registration. A malformed pattern ends it too, after RegisterMethodToFsm has logged its own
    // entry.
    MethodList methods(this);
    DeclareFsmListenerMethods(methods);
    for (const MethodList::Entry& entry : methods.entries) {
        for (const FsmListenerMethodAttribute& binding : entry.bindings) {
            if (!RegisterMethodToFsm(*machine, entry.name, entry.method, binding)) {
                Engine::PlatformLog::Write(Engine::LogType::Exception, "State '" + binding.stateOrPattern +
                                                                           "' does not exists on '" +
                                                                           gameObject().Name() + "'");
                return false;
            }
        }
    }
    registered = true;
    return true;
}

bool FsmListenerBehaviour::RegisterMethodToFsm(Engine::StateMachine& _machine, const std::string& _methodName,
                                               const std::shared_ptr<const Method>& _method,
                                               const FsmListenerMethodAttribute& _binding) {
    // Compiled once, ahead of the state loop; left empty, it means that names are compared
    // exactly.
    std::optional<std::regex> pattern;
    if (_binding.usesRegex) {
        try {
            pattern.emplace(_binding.stateOrPattern, std::regex::ECMAScript);
        } catch (const std::regex_error& error) {
            Engine::PlatformLog::Write(Engine::LogType::Error,
                                       "Malformed state pattern '" + _binding.stateOrPattern + "' on '" +
                                           gameObject().Name() + "': " + error.what());
            return false;
        }
    }
    // The same call is copied to each matching state and phase. It holds a raw pointer to this
    // listener, so the lifetime token has to travel with it.
    const CallMetadata call{this, ProviderLifetime(), _methodName, _method, _binding.priority};
    const auto& states = _machine.Graph().States();
    bool matched = false;
    for (std::size_t s = 0; s < states.size(); ++s) {
        const std::string& name = states[s].name;
        // A pattern may match anywhere in the name: "Idle" also finds "PreIdle", and "^Idle$" is
        // needed for the whole name.
        const bool matches = pattern ? std::regex_search(name, *pattern) : name == _binding.stateOrPattern;
        if (!matches) continue;
        // Records that the state exists, whether or not a caller can be had for it.
        matched = true;
        FsmListenerMethodCaller* caller = CallerOf(_machine, s, true);
        if (caller != nullptr) {
            if (HasPhase(_binding.phases, FsmListenerPhase::OnEntered)) caller->RegisterEnteredMethod(call);
            if (HasPhase(_binding.phases, FsmListenerPhase::OnUpdate)) caller->RegisterUpdateMethod(call);
            if (HasPhase(_binding.phases, FsmListenerPhase::OnExited)) caller->RegisterExitedMethod(call);
        }
        // A plain name stops at its first state; a pattern goes on through the rest.
        if (!pattern) break;
    }
    return matched;
}

// An existing caller is reused, so several listeners can share a state. A lead action of another
// type is left in place and gives null. An empty slot is filled only when _create is set.
FsmListenerMethodCaller* FsmListenerBehaviour::CallerOf(Engine::StateMachine& _machine, std::size_t _state,
                                                        bool _create) {
    Engine::FsmAction* lead = _machine.LeadAction(_state);
    if (auto* caller = dynamic_cast<FsmListenerMethodCaller*>(lead)) return caller;
    if (lead != nullptr || !_create) return nullptr;
    return static_cast<FsmListenerMethodCaller*>(
        _machine.SetLeadAction(_state, std::make_unique<FsmListenerMethodCaller>()));
}

void FsmListenerBehaviour::UnregisterFromFsm() {
    if (Engine::StateMachine* machine = FiniteStateMachine()) {
        // No list of bound states is kept, so every state is visited; passing false keeps this
        // from adding callers to states that have none.
        for (std::size_t s = 0; s < machine->StateCount(); ++s) {
            if (FsmListenerMethodCaller* caller = CallerOf(*machine, s, false))
                caller->UnregisterListener(this);
        }
    }
    registered = false;
}

std::string FsmListenerBehaviour::ListenerTypeName() const {
    // On a polymorphic object typeid gives the most derived type, so a subclass reports its own
    // name.
    const char* raw = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. If it fails,
    // the raw name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(raw);
}

void FsmListenerBehaviour::Read(Engine::FieldReader& _fields) {
    _fields.Read("registerOnAwake", registerOnAwake);
}

void FsmListenerBehaviour::Awake() {
    // The result is ignored; a listener with the flag off must call RegisterToFsm itself.
    if (registerOnAwake) RegisterToFsm();
}

void FsmListenerBehaviour::OnDestroy() {
    destroyed = true;
    UnregisterFromFsm();
}

void FsmListenerBehaviour::OnCurrentStateChangedCb(FsmListenerPhase, std::string_view _state,
                                                   std::string_view _fromState) {
    // The order is swapped here: entering "B" from "A" arrives as ("B", "A") and is raised as
    // ("A", "B").
    onStateChanged.Raise(_fromState, _state);
}

}  // namespace Velmora::Core
