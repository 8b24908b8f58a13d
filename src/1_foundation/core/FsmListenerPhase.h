#pragma once

namespace Velmora::Core {

// The moments of a state's visit a listener method may be bound to; a binding may combine them.
enum class FsmListenerPhase : int { OnEntered = 1, OnUpdate = 2, OnExited = 4 };

constexpr FsmListenerPhase operator|(FsmListenerPhase _a, FsmListenerPhase _b) {
    return static_cast<FsmListenerPhase>(static_cast<int>(_a) | static_cast<int>(_b));
}
constexpr bool HasPhase(FsmListenerPhase _phases, FsmListenerPhase _phase) {
    return (static_cast<int>(_phases) & static_cast<int>(_phase)) != 0;
}

}  // namespace Velmora::Core
