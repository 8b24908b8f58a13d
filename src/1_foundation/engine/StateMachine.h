#pragma once

#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/FsmAction.h"
#include "1_foundation/engine/StateMachineGraph.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

class GameObject;
class IFsmSceneService;

// The moments of a state's visit that listeners are told about.
enum class FsmPhase { Entered, Update, Exited };

// One running instance of a state-machine graph, driven by string events.
//  - Start() enters the start state; Stop() leaves the active state, ends the run and drops queued
//    events. A machine that is not running ignores SendEvent; QueueEvent keeps the event for the first
//    Update after Start. Stop() from inside a transition takes effect once that transition is done.
//    Destroying a machine runs no exit hooks.
//  - SendEvent(name) changes state at once: the active state's transition on the event is taken,
//    else a global transition (global transitions apply from any state, but only while running).
//    Leaving runs the Exited listeners, then each action's OnExit; entering runs the Entered
//    listeners, then each action's OnEnter. A transition to the active state re-enters it.
//  - Events sent while a transition runs (from a hook or listener) are queued and delivered in order
//    before the outer SendEvent returns. A run of more than MaxEventsPerSend events in one go (two
//    states bouncing events forever) is cut off and reported, and the rest is dropped.
//  - QueueEvent(name) delivers the event at the machine's next Update.
//  - Update(): delivers queued events, then tells Update listeners and runs OnUpdate of the active
//    state's unfinished actions. StateMachines::Tick() calls it once per frame for every machine.
// An event that no transition handles does nothing. A state whose actions have all finished sends
// itself "FINISHED" when it has a transition on it. Machines register with StateMachines while alive.
// Main thread only. Destroying a machine from inside its own hooks is not supported.
class StateMachine {
public:
    static constexpr std::size_t MaxEventsPerSend = 100;

    explicit StateMachine(std::shared_ptr<const StateMachineGraph> graph, std::string name = {});
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    ~StateMachine();

    void Start();
    void Stop();
    void SendEvent(std::string_view eventName);
    void QueueEvent(std::string_view eventName);
    void Update();

    // The machine's name (the graph's name unless given) for messages.
    const std::string& Name() const { return name_; }
    const StateMachineGraph& Graph() const { return *graph_; }
    // Started and not stopped.
    bool IsActive() const { return running_; }
    // True while a transition, or the delivery of the events it caused, is under way.
    bool IsSwitchingState() const { return switching_; }
    // The active state, if any (none before Start and after Stop).
    const FsmStateRecord* ActiveState() const;
    std::string_view ActiveStateName() const;
    // The state left most recently, or empty.
    std::string_view PreviousStateName() const;
    // Whether the active state has a transition on the event (false with no active state).
    bool HasTransition(std::string_view eventName) const;
    bool HasGlobalTransition(std::string_view eventName) const;
    bool DeclaresEvent(std::string_view eventName) const { return graph_->FindEvent(eventName).has_value(); }

    // Listeners of the states' visits: (phase, state, fromState). fromState is the state just left
    // for Entered (empty when there was none) and empty for Update and Exited.
    Event<FsmPhase, std::string_view, std::string_view>& OnStatePhase() { return onStatePhase_; }

    // The scene service the scene actions use; the machine's own, else the process-wide one.
    void SetSceneService(std::shared_ptr<IFsmSceneService> service) { sceneService_ = std::move(service); }
    std::shared_ptr<IFsmSceneService> SceneService() const;

    std::string_view StateNameAt(std::size_t index) const;
    std::size_t StateCount() const { return states_.size(); }

    // The scene object the machine belongs to (set by its StateMachineComponent). A machine without
    // one is driven by code alone. Owner() reads null once the object is gone.
    void SetOwner(GameObject* owner);
    bool HasOwner() const { return hasOwner_; }
    GameObject* Owner() const;
    // No owner, or an owner active in the hierarchy. StateMachines::Tick updates only such machines,
    // so events queued for a machine on an inactive object wait until it is active again.
    bool OwnerActive() const;

    // Code can give each state one lead action, owned by the machine and run before the graph's own
    // actions of the state on entry, update and exit; the state counts as finished only once the
    // lead action has finished too. A lead action is kept for the life of the machine: setting a
    // second one for a state, or one for a state that does not exist, is refused (reported, null).
    FsmAction* LeadAction(std::size_t state) const;
    FsmAction* SetLeadAction(std::size_t state, std::unique_ptr<FsmAction> action);

private:
    struct StateRuntime {
        std::unique_ptr<FsmAction> lead;
        std::vector<std::unique_ptr<FsmAction>> actions;
    };

    static constexpr std::size_t NoState = static_cast<std::size_t>(-1);

    void Send(std::size_t eventIndex);
    void Drain();
    void Deliver(std::size_t eventIndex);
    void ExitActive();
    void Enter(std::size_t state, std::size_t from);
    void CheckFinished();
    void StopNow();
    void DebugLog(std::string_view what, std::size_t eventIndex) const;
    std::optional<std::size_t> TransitionTarget(std::size_t eventIndex) const;

    std::shared_ptr<const StateMachineGraph> graph_;
    std::string name_;
    std::vector<StateRuntime> states_;
    std::size_t active_ = NoState;
    std::size_t previous_ = NoState;
    // Counts state entries, so that a loop over a state's actions notices the state changed under it.
    std::uint64_t visit_ = 0;
    bool running_ = false;
    bool switching_ = false;
    bool stopRequested_ = false;
    bool finishedSent_ = false;
    std::vector<std::size_t> sendQueue_;  // events waiting for the transition under way
    std::size_t sendHead_ = 0;
    std::vector<std::size_t> updateQueue_;  // events for the next Update
    std::vector<std::size_t> delivering_;   // the update queue while Update delivers it
    std::shared_ptr<IFsmSceneService> sceneService_;
    bool hasOwner_ = false;
    std::weak_ptr<Detail::HandleAnchor> owner_;
    Event<FsmPhase, std::string_view, std::string_view> onStatePhase_;
};

}  // namespace Velmora::Engine
