#pragma once

#include "1_foundation/core/CallMetadata.h"
#include "1_foundation/core/FsmListenerMethodAttribute.h"
#include "1_foundation/core/FsmListenerPhase.h"
#include "1_foundation/core/IFiniteStateMachineProvider.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/StateMachineGraph.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class StateMachine;
}

namespace Velmora::Core {

class FsmListenerMethodCaller;

// The base of every scene component that reacts in code to the state machine on its own object
// (the StateMachineComponent beside it). A subclass lists its bound methods in
// DeclareFsmListenerMethods, each with one or more bindings to a state name or pattern and to
// phases; registration wires each binding into every matching state's lead calling action. Bound
// methods take (phase, state, fromState). The listener is also the provider through which models
// mirror their state into that machine.
class FsmListenerBehaviour : public Engine::Component, public IFiniteStateMachineProvider {
public:
    using Method = CallMetadata::Method;

    // The bound methods of a listener class, in the order they were listed.
    class MethodList {
    public:
        template <typename L>
        void Add(std::string _name, void (L::*_method)(FsmListenerPhase, std::string_view, std::string_view),
                 std::initializer_list<FsmListenerMethodAttribute> _bindings) {
            L* self = static_cast<L*>(owner);
            entries.push_back({std::move(_name),
                               std::make_shared<const Method>([self, _method](FsmListenerPhase _phase,
                                                                              std::string_view _state,
                                                                              std::string_view _fromState) {
                                   (self->*_method)(_phase, _state, _fromState);
                               }),
                               std::vector<FsmListenerMethodAttribute>(_bindings)});
        }

    private:
        friend class FsmListenerBehaviour;
        struct Entry {
            std::string name;
            std::shared_ptr<const Method> method;
            std::vector<FsmListenerMethodAttribute> bindings;
        };
        explicit MethodList(FsmListenerBehaviour* _owner) : owner(_owner) {}
        FsmListenerBehaviour* owner;
        std::vector<Entry> entries;
    };

    FsmListenerBehaviour() = default;
    // A copy has the settings (registerOnAwake) and is not registered.
    FsmListenerBehaviour(const FsmListenerBehaviour& _other);
    ~FsmListenerBehaviour() override;

    // IFiniteStateMachineProvider: the machine of the StateMachineComponent on this object, or null.
    Engine::StateMachine* FiniteStateMachine() override;
    bool ShouldSilenceTransition(std::string_view _transition, std::string_view _fromState) override;
    bool IsProviderDestroyed() const override { return destroyed; }

    // The machine's active state, or null; its name, or empty.
    const Engine::FsmStateRecord* CurrentState();
    std::string_view CurrentStateStr();
    // Sends the event to the machine; nothing without one.
    void SendEvent(std::string_view _eventName);

    bool RegisterOnAwake() const { return registerOnAwake; }
    void SetRegisterOnAwake(bool _registerOnAwake) { registerOnAwake = _registerOnAwake; }
    bool Registered() const { return registered; }

    // Raised with (previousState, currentState) by the listener's own "*" binding.
    Engine::Event<std::string_view, std::string_view>& OnStateChanged() { return onStateChanged; }

    // Removes every call of this listener from the machine's states; the calling actions stay.
    void UnregisterFromFsm();

    // The class name used in diagnostics.
    virtual std::string ListenerTypeName() const;

    void Read(Engine::FieldReader& _fields) override;

protected:
    // Lists the bound methods; subclasses call their base's first.
    virtual void DeclareFsmListenerMethods(MethodList& _methods) { (void)_methods; }

    // Wires every binding, once. Does nothing without a machine. A binding that matches no state is
    // reported as "State '<state>' does not exists on '<object>'" and stops the registration, which
    // keeps the calls wired before it and leaves the listener unregistered. Returns whether it is
    // registered.
    bool RegisterToFsm();

    void Awake() override;
    void OnDestroy() override;

    void OnCurrentStateChangedCb(FsmListenerPhase _phase, std::string_view _state,
                                 std::string_view _fromState);

private:
    // Wires one binding into every matching state (the first only, for an exact name); returns
    // whether any state matched.
    bool RegisterMethodToFsm(Engine::StateMachine& _machine, const std::string& _methodName,
                             const std::shared_ptr<const Method>& _method,
                             const FsmListenerMethodAttribute& _binding);
    FsmListenerMethodCaller* CallerOf(Engine::StateMachine& _machine, std::size_t _state, bool _create);

    Engine::Event<std::string_view, std::string_view> onStateChanged;
    bool registerOnAwake = true;
    bool registered = false;
    bool destroyed = false;
};

}  // namespace Velmora::Core
