#pragma once

#include "core/IStateMachineEventSink.h"
#include "engine/Event.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Velmora::Core {

// A model's current state enumeration. A change raises OnStateChanged and sends
// "model_leave_" + the old state's name and "model_" + the new one's to every registered state
// machine. `StateNameOf(T)` must be findable for the enumeration.
template <class T>
class ModelState {
public:
    virtual ~ModelState() = default;

    T State() const { return state; }

    void ChangeState(T _value) {
        if (_value == state) return;
        const T old = state;
        state = _value;
        OnStateChanged.Raise(*this, old, _value);
        CleanProviders();
        const std::string leave = "model_leave_" + std::string(StateNameOf(old));
        const std::string enter = "model_" + std::string(StateNameOf(_value));
        for (IStateMachineEventSink* provider : providers) provider->SendEvent(leave);
        for (IStateMachineEventSink* provider : providers) provider->SendEvent(enter);
    }

    void RegisterToStateMachineProvider(IStateMachineEventSink* _provider) {
        if (_provider != nullptr &&
            std::find(providers.begin(), providers.end(), _provider) == providers.end())
            providers.push_back(_provider);
    }
    // Removal waits for the next change unless `_cleanImmediately`.
    void UnRegisterFromStateMachineProvider(IStateMachineEventSink* _provider, bool _cleanImmediately) {
        toRemove.push_back(_provider);
        if (_cleanImmediately) CleanProviders();
    }

    Engine::Event<ModelState<T>&, T, T> OnStateChanged;

protected:
    // Sets the state without notifying anyone (save readers).
    void SetStateSilently(T _value) { state = _value; }

private:
    void CleanProviders() {
        for (IStateMachineEventSink* removed : toRemove) std::erase(providers, removed);
        toRemove.clear();
    }

    T state{};
    std::vector<IStateMachineEventSink*> providers;
    std::vector<IStateMachineEventSink*> toRemove;
};

}  // namespace Velmora::Core
