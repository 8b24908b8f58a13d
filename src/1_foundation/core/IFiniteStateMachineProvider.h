#pragma once

#include <memory>
#include <string_view>

namespace Velmora::Engine {
class StateMachine;
}

namespace Velmora::Core {

// What a model needs of a view to reach its state machine. Models keep providers by pointer with
// the provider's lifetime token beside it, so a provider that goes away without unregistering is
// noticed (and reported) instead of being called.
class IFiniteStateMachineProvider {
public:
    IFiniteStateMachineProvider() : lifetime_(std::make_shared<char>()) {}
    // A copy is a new provider with its own token.
    IFiniteStateMachineProvider(const IFiniteStateMachineProvider&) : IFiniteStateMachineProvider() {}
    IFiniteStateMachineProvider& operator=(const IFiniteStateMachineProvider&) { return *this; }
    virtual ~IFiniteStateMachineProvider() = default;

    // The state machine this provider drives, or null.
    virtual Engine::StateMachine* FiniteStateMachine() = 0;
    // True when a missing transition for `transition` in the state `fromState` is expected and
    // must not be reported.
    virtual bool ShouldSilenceTransition(std::string_view transition, std::string_view fromState) = 0;
    // True for a scene component that has been destroyed but not yet freed.
    virtual bool IsProviderDestroyed() const { return false; }

    std::weak_ptr<const void> ProviderLifetime() const { return lifetime_; }

private:
    std::shared_ptr<const char> lifetime_;
};

}  // namespace Velmora::Core
