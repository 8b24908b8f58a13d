#pragma once

#include "1_foundation/core/IFiniteStateMachineProvider.h"

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StateMachine.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velmora::Core {

// The base of a game model that carries one current state of the enumeration T (a dock's
// DockState, a unit's HcoState, a star system's alert level). Code listens to OnStateChanged; every
// change is also mirrored into the state machines of the registered providers as two events,
// "model_leave_" + old state's name then "model_" + new state's name. The model never knows its
// views: they register and unregister themselves. A state's text is the name an ADL-visible
// `ToString(T)` gives, else its number.
//
// Removal of a provider is deferred to the start and end of the next mirrored change (or done at
// once on request), so a provider may unregister from inside its own reaction to an event.
template <typename T>
requires std::is_enum_v<T>
class ModelState {
public:
    using StateChangedEvent = Engine::Event<ModelState<T>&, T, T>;

    ModelState() = default;
    ModelState(const ModelState&) = delete;
    ModelState& operator=(const ModelState&) = delete;
    virtual ~ModelState() = default;

    T State() const { return state; }
    // Raised after each accepted change with (model, previous state, new state).
    StateChangedEvent& OnStateChanged() { return onStateChanged; }

    // Changes to `_state` unless it is the current state (then nothing happens).
    void ChangeState(T _state) {
        if (_state == state) return;
        const T previous = state;
        state = _state;
        onStateChanged.Raise(*this, previous, _state);
    }

    // Changes to `_state` when the current state is one of `_stateIfs`, raising OnStateChanged even
    // when the state stays the same; otherwise reports and leaves the state as it is.
    void ChangeStateIf(T _state, std::span<const T> _stateIfs) {
        if (std::find(_stateIfs.begin(), _stateIfs.end(), state) == _stateIfs.end()) {
            std::string list = "[";
            for (std::size_t i = 0; i < _stateIfs.size(); ++i) {
                if (i > 0) list += ", ";
                list += StateText(_stateIfs[i]);
            }
            list += "]";
            Engine::PlatformLog::Assert("Upon changing State of " + ModelText() + " To \"" +
                                        StateText(_state) + "\", previousState \"" + StateText(state) +
                                        "\" is not handled. PreviousState should be among " + list);
            return;
        }
        const T previous = state;
        state = _state;
        onStateChanged.Raise(*this, previous, _state);
    }
    void ChangeStateIf(T _state, std::initializer_list<T> _stateIfs) {
        ChangeStateIf(_state, std::span<const T>(_stateIfs.begin(), _stateIfs.size()));
    }

    // Starts mirroring changes to the provider's machine. The mirroring handler is subscribed at
    // most once, however often providers come and go.
    void RegisterToStateMachineProvider(IFiniteStateMachineProvider& _provider) {
        if (!bridgeSubscribed) {
            bridgeSubscription = onStateChanged.Subscribe(
                [this](ModelState<T>& _model, T _old, T _new) { OnStateChangeCallback(_model, _old, _new); });
            bridgeSubscribed = true;
        }
        fsmProviders.push_back({&_provider, _provider.ProviderLifetime()});
    }

    // Buffers the provider's removal until the next mirrored change, or applies it at once when
    // `_cleanImmediately`.
    void UnRegisterFromStateMachineProvider(IFiniteStateMachineProvider& _provider, bool _cleanImmediately) {
        fsmProvidersToRemove.push_back({&_provider, _provider.ProviderLifetime()});
        if (fsmProviders.empty() && bridgeSubscribed) {
            bridgeSubscription.Reset();
            bridgeSubscribed = false;
        }
        if (_cleanImmediately) EffectivelyRemoveBufferedFsm();
    }

    // Removes each buffered provider (its first occurrence) from the providers, then empties the buffer.
    void EffectivelyRemoveBufferedFsm() {
        for (const ProviderEntry& removed : fsmProvidersToRemove) {
            const auto it =
                std::find_if(fsmProviders.begin(), fsmProviders.end(),
                             [&](const ProviderEntry& e) { return e.provider == removed.provider; });
            if (it != fsmProviders.end()) fsmProviders.erase(it);
        }
        fsmProvidersToRemove.clear();
    }

    // Reports when the provider is gone, or when its machine has no transition for `_event` in its
    // active state (unless the provider silences it). Never blocks the sends.
    void CheckEventOk(IFiniteStateMachineProvider* _provider, std::string_view _event,
                      T _previousState) const {
        if (_provider == nullptr || _provider->IsProviderDestroyed()) {
            ReportMissingProvider(_event, _previousState);
            return;
        }
        Engine::StateMachine* machine = _provider->FiniteStateMachine();
        if (machine == nullptr) return;
        if (machine->HasGlobalTransition(_event)) return;
        if (machine->ActiveState() == nullptr) {
            Engine::PlatformLog::Write(Engine::LogType::Warning,
                                       "Current State is null for state machine : " + machine->Name() +
                                           " for event : " + std::string(_event));
            return;
        }
        if (machine->HasTransition(_event)) return;
        const std::string activeState(machine->ActiveStateName());
        if (!_provider->ShouldSilenceTransition(_event, activeState)) {
            Engine::PlatformLog::Assert("No transition found for event \"" + std::string(_event) +
                                        "\" in State \"" + activeState + "\" model state was \"" +
                                        StateText(_previousState) + "\" in StateMachine \"" +
                                        machine->Name() + "\"");
        }
    }

    // The model's text in messages; derived models may describe themselves.
    virtual std::string ModelText() const { return "ModelState"; }

    // The name of a state, or its number when it has no name.
    static std::string StateText(T _state) {
        if constexpr (requires { ToString(_state); }) {
            const std::string_view name = ToString(_state);
            if (!name.empty()) return std::string(name);
        }
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<T>>(_state)));
    }

    std::size_t ProviderCount() const { return fsmProviders.size(); }

protected:
    // Sets the state without any event (a derived model's starting state).
    void SetStateSilently(T _state) { state = _state; }

private:
    struct ProviderEntry {
        IFiniteStateMachineProvider* provider = nullptr;
        std::weak_ptr<const void> alive;
    };

    void OnStateChangeCallback(ModelState<T>&, T _old, T _new) {
        const std::string leave = "model_leave_" + StateText(_old);
        const std::string enter = "model_" + StateText(_new);
        EffectivelyRemoveBufferedFsm();
        // By index: a provider registering during the sends is served too, one removing itself waits.
        for (std::size_t i = 0; i < fsmProviders.size(); ++i) {
            const ProviderEntry entry = fsmProviders[i];
            if (entry.alive.expired()) {
                ReportMissingProvider(enter, _old);
                continue;
            }
            CheckEventOk(entry.provider, enter, _old);
            if (entry.provider->IsProviderDestroyed()) continue;
            Engine::StateMachine* machine = entry.provider->FiniteStateMachine();
            if (machine == nullptr) continue;
            if (!machine->HasOwner() || machine->OwnerActive()) {
                machine->SendEvent(leave);
                machine->SendEvent(enter);
            } else {
                // Delivered when the machine runs again; events it does not declare are dropped.
                if (machine->DeclaresEvent(leave)) machine->QueueEvent(leave);
                if (machine->DeclaresEvent(enter)) machine->QueueEvent(enter);
            }
        }
        EffectivelyRemoveBufferedFsm();
    }

    void ReportMissingProvider(std::string_view _event, T _previousState) const {
        Engine::PlatformLog::Assert("fsmProvider was null when checking event \"" + std::string(_event) +
                                    "\" from state \"" + StateText(_previousState) + "\" of " + ModelText());
    }

    T state{};
    StateChangedEvent onStateChanged;
    std::vector<ProviderEntry> fsmProviders;
    std::vector<ProviderEntry> fsmProvidersToRemove;
    Engine::Subscription bridgeSubscription;
    bool bridgeSubscribed = false;
};

}  // namespace Velmora::Core
