/*
 * Runs one instance of a shared, read-only state graph, keeping the actions, the active state and
 * the pending events to itself. Events are delivered one at a time: Send puts them in a queue,
 * Drain empties it, and Deliver leaves one state and enters the next. While switching_ is set,
 * events sent by hooks wait in that queue and Stop is put off, so a transition is not interrupted
 * halfway. Update first delivers the events from QueueEvent, then updates the active state's
 * actions, and sends the first declared event once they have all finished.
 */
#include "1_foundation/engine/StateMachine.h"

#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/IFsmSceneService.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StateMachines.h"

#include <utility>

namespace Velmora::Engine {

namespace {

// Appended piece by piece: GCC 12 at -O3 warns falsely about `"\"" + std::string(text)`.
std::string Quote(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

}  // namespace

StateMachine::StateMachine(std::shared_ptr<const StateMachineGraph> graph, std::string name)
    : graph_(std::move(graph)), name_(std::move(name)) {
    // The empty graph put in here spares the other methods a null check; Start then refuses to
    // run, as there are no states.
    if (!graph_) {
        PlatformLog::Assert("State machine " + Quote(name_) + " was given no graph", "StateMachine");
        graph_ = std::make_shared<const StateMachineGraph>();
    }
    if (name_.empty()) name_ = graph_->Name();

    const auto& records = graph_->States();
    // states_ runs parallel to the graph's states, so one index serves for both.
    states_.resize(records.size());
    for (std::size_t s = 0; s < records.size(); ++s) {
        for (const FsmActionRecord& record : records[s].actions) {
            std::unique_ptr<FsmAction> action = FsmActionRegistry::Create(record.type);
            std::string error;
            if (!action) {
                error = "unknown action type";
            } else if (!action->Read(record.fields, error)) {
                action.reset();
            }
            // A faulty action is logged and left out while the rest of the state still works. A
            // state left with no actions and no lead counts as finished as soon as it is entered.
            if (!action) {
                PlatformLog::Write(LogType::Error,
                                   "State machine " + Quote(name_) + ": state " + Quote(records[s].name) +
                                       ": action " + Quote(record.type) + " left out: " + error,
                                   name_);
                continue;
            }
            // The action points back at this machine by raw pointer, so the machine has to stay at
            // its address for as long as it holds actions.
            action->machine_ = this;
            action->stateIndex_ = s;
            states_[s].actions.push_back(std::move(action));
        }
    }
    sendQueue_.reserve(16);
    updateQueue_.reserve(16);
    delivering_.reserve(16);
    // Registered last, when the states and their actions are complete.
    StateMachines::Add(this);
}

StateMachine::~StateMachine() {
    // Takes back the raw pointer registered by the constructor, which would dangle otherwise.
    StateMachines::Remove(this);
}

void StateMachine::Start() {
    if (running_ || switching_) {
        PlatformLog::Write(LogType::Warning, "State machine " + Quote(name_) + " is already running", name_);
        return;
    }
    if (graph_->States().empty()) {
        PlatformLog::Assert("State machine " + Quote(name_) + " has no states to start in", name_);
        return;
    }
    running_ = true;
    // Set before Enter, so that events sent from the start state's OnEnter hooks wait until all of
    // those hooks have run. Drain then delivers them and clears the flag.
    switching_ = true;
    Enter(graph_->StartState(), NoState);
    Drain();
}

void StateMachine::Stop() {
    if (!running_) return;
    // Inside a transition the stop is only noted; Drain carries it out once the current delivery
    // is complete. Called from an action's OnUpdate, it takes effect at once.
    if (switching_) {
        stopRequested_ = true;
        return;
    }
    StopNow();
}

void StateMachine::StopNow() {
    // Pending events are discarded, not delivered. Clearing delivering_ also ends the loop in
    // Update if the stop came from there.
    updateQueue_.clear();
    delivering_.clear();
    sendQueue_.clear();
    sendHead_ = 0;
    // Makes events sent by the exit hooks stay in the queue, where they are thrown away below,
    // instead of starting a new transition out of the state being left.
    switching_ = true;
    ExitActive();
    running_ = false;
    sendQueue_.clear();  // anything the exit hooks sent
    sendHead_ = 0;
    updateQueue_.clear();
    switching_ = false;
    // An exit hook that calls Stop again only sets this flag; left set, it would end the next run
    // as soon as it started.
    stopRequested_ = false;
}

void StateMachine::SendEvent(std::string_view eventName) {
    const auto index = graph_->FindEvent(eventName);
    if (!index) {
        if (StateMachines::DebugLogging()) {
            PlatformLog::Write(
                LogType::Log,
                "State machine " + Quote(name_) + " does not declare the event " + Quote(eventName), name_);
        }
        return;
    }
    if (!running_) {
        DebugLog("is not running, ignores", *index);
        return;
    }
    Send(*index);
}

void StateMachine::QueueEvent(std::string_view eventName) {
    const auto index = graph_->FindEvent(eventName);
    if (!index) {
        if (StateMachines::DebugLogging()) {
            PlatformLog::Write(
                LogType::Log,
                "State machine " + Quote(name_) + " does not declare the event " + Quote(eventName), name_);
        }
        return;
    }
    // Accepted even when the machine is not running: unlike SendEvent, which drops the event, this
    // keeps it for the first Update after a Start.
    updateQueue_.push_back(*index);
}

void StateMachine::Update() {
    if (!running_) return;
    if (switching_) {
        PlatformLog::Assert("State machine " + Quote(name_) + " updated from inside one of its transitions",
                            name_);
        return;
    }

    // Events queued before this update; those queued while delivering them wait for the next one.
    delivering_.swap(updateQueue_);
    // An event may stop the machine, which clears delivering_ in the middle of the loop, so the
    // loop goes by index and checks the size and running_ at each step.
    for (std::size_t i = 0; i < delivering_.size() && running_; ++i) Send(delivering_[i]);
    delivering_.clear();
    if (!running_ || active_ == NoState) return;

    const std::size_t state = active_;
    // ExitActive raises visit_ each time a state is left, so comparing it also notices a state
    // that was left and entered again, which comparing active_ would miss.
    const std::uint64_t visit = visit_;
    // Listeners hear of the update before the actions run and may themselves cause a transition,
    // hence the visit check on the lead action.
    onStatePhase_.Raise(FsmPhase::Update, graph_->States()[state].name, std::string_view{});
    if (FsmAction* lead = states_[state].lead.get();
        lead != nullptr && visit_ == visit && !lead->Finished()) {
        lead->OnUpdate();
    }
    for (const auto& action : states_[state].actions) {
        if (visit_ != visit) return;  // the state was left (an event, or Stop) during the update
        if (!action->Finished()) action->OnUpdate();
    }
    // Actions can finish during their update, so this is where a state that takes several updates
    // comes to its finished event.
    if (visit_ == visit) CheckFinished();
}

void StateMachine::Send(std::size_t eventIndex) {
    // Queued even when nothing is under way, so that direct and nested sends take the same path
    // and keep their order.
    sendQueue_.push_back(eventIndex);
    if (switching_) return;  // delivered by the transition under way, in order
    switching_ = true;
    Drain();
}

void StateMachine::Drain() {
    std::size_t delivered = 0;
    while (running_ && !stopRequested_ && sendHead_ < sendQueue_.size()) {
        // Checked before delivery, so exactly MaxEventsPerSend events get through; the next one
        // and those behind it are dropped. Without the limit, two states answering each other
        // would loop here without end.
        if (++delivered > MaxEventsPerSend) {
            const std::size_t dropped = sendQueue_.size() - sendHead_;
            PlatformLog::Write(
                LogType::Error,
                "State machine " + Quote(name_) + ": more than " + std::to_string(MaxEventsPerSend) +
                    " events in one go (now in state " + Quote(ActiveStateName()) + ", next event " +
                    Quote(graph_->Events()[sendQueue_[sendHead_]]) + "); dropped " + std::to_string(dropped) +
                    " pending events. Do two states send each other events forever?",
                name_);
            break;
        }
        // The head moves on before the delivery, since hooks may append to the queue meanwhile.
        // The index is passed by value, so it survives a reallocation of the queue.
        Deliver(sendQueue_[sendHead_++]);
    }
    sendQueue_.clear();
    sendHead_ = 0;
    switching_ = false;
    if (stopRequested_) StopNow();
}

std::optional<std::size_t> StateMachine::TransitionTarget(std::size_t eventIndex) const {
    // The active state's own transitions take precedence over the global ones, and within each
    // list the first match wins. With no active state only the global ones apply.
    if (active_ != NoState) {
        for (const FsmTransition& t : graph_->States()[active_].transitions) {
            if (t.eventIndex == eventIndex) return t.target;
        }
    }
    for (const FsmTransition& t : graph_->GlobalTransitions()) {
        if (t.eventIndex == eventIndex) return t.target;
    }
    return std::nullopt;
}

void StateMachine::Deliver(std::size_t eventIndex) {
    const auto target = TransitionTarget(eventIndex);
    if (!target) {
        DebugLog("has no transition for", eventIndex);
        return;
    }
    // The target is already known at this point, which matters because ExitActive clears active_
    // and the lookup depends on it. A transition to the same state still runs its exit and enter
    // hooks.
    const std::size_t from = active_;
    ExitActive();
    Enter(*target, from);
}

void StateMachine::ExitActive() {
    if (active_ == NoState) return;
    const std::size_t state = active_;
    // Raised before the listeners and hooks run, so the old visit is already over for an Update
    // further up the call stack.
    ++visit_;
    onStatePhase_.Raise(FsmPhase::Exited, graph_->States()[state].name, std::string_view{});
    if (states_[state].lead) states_[state].lead->OnExit();
    for (const auto& action : states_[state].actions) action->OnExit();
    // active_ is cleared only after the hooks, so during OnExit ActiveStateName still gives the
    // state being left.
    previous_ = state;
    active_ = NoState;
}

void StateMachine::Enter(std::size_t state, std::size_t from) {
    active_ = state;
    finishedSent_ = false;
    // All marks are cleared before any listener or hook runs; clearing them later would wipe out
    // an action that finishes during its own OnEnter.
    if (states_[state].lead) states_[state].lead->finished_ = false;
    for (const auto& action : states_[state].actions) action->finished_ = false;
    onStatePhase_.Raise(FsmPhase::Entered, graph_->States()[state].name, StateNameAt(from));
    if (states_[state].lead) states_[state].lead->OnEnter();
    for (const auto& action : states_[state].actions) action->OnEnter();
    // Covers states whose actions finish on entry or that have none. switching_ is still set here,
    // so the finished event is queued and delivered by Drain after this entry.
    CheckFinished();
}

void StateMachine::CheckFinished() {
    if (active_ == NoState || finishedSent_) return;
    if (states_[active_].lead && !states_[active_].lead->Finished()) return;
    for (const auto& action : states_[active_].actions) {
        if (!action->Finished()) return;
    }
    // Set before Send, because outside a transition Send may enter another state before it
    // returns, and Enter resets the flag for that state. Setting it afterwards would mark the new
    // state as already reported.
    finishedSent_ = true;
    constexpr std::size_t finishedEvent = 0;  // always the first declared event
    // Only the state's own transitions are searched, so finishing does not by itself set off a
    // global transition on this event.
    for (const FsmTransition& t : graph_->States()[active_].transitions) {
        if (t.eventIndex == finishedEvent) {
            Send(finishedEvent);
            return;
        }
    }
}

const FsmStateRecord* StateMachine::ActiveState() const {
    return active_ != NoState ? &graph_->States()[active_] : nullptr;
}

std::string_view StateMachine::ActiveStateName() const {
    return active_ != NoState ? std::string_view(graph_->States()[active_].name) : std::string_view{};
}

std::string_view StateMachine::PreviousStateName() const {
    return previous_ != NoState ? std::string_view(graph_->States()[previous_].name) : std::string_view{};
}

std::string_view StateMachine::StateNameAt(std::size_t index) const {
    // The range check turns an index outside the graph into an empty name.
    return index < graph_->States().size() ? std::string_view(graph_->States()[index].name)
                                           : std::string_view{};
}

bool StateMachine::HasTransition(std::string_view eventName) const {
    // Looks at the active state's own transitions only; an event handled globally is reported by
    // HasGlobalTransition.
    if (active_ == NoState) return false;
    const auto index = graph_->FindEvent(eventName);
    if (!index) return false;
    for (const FsmTransition& t : graph_->States()[active_].transitions) {
        if (t.eventIndex == *index) return true;
    }
    return false;
}

bool StateMachine::HasGlobalTransition(std::string_view eventName) const {
    const auto index = graph_->FindEvent(eventName);
    if (!index) return false;
    for (const FsmTransition& t : graph_->GlobalTransitions()) {
        if (t.eventIndex == *index) return true;
    }
    return false;
}

void StateMachine::SetOwner(GameObject* owner) {
    // Remembers that an owner was given even after it is gone, so OwnerActive can tell a machine
    // that has no owner, which counts as active, from one whose owner was destroyed, which does
    // not.
    hasOwner_ = owner != nullptr;
    owner_ = owner != nullptr ? std::weak_ptr<Detail::HandleAnchor>(owner->Anchor())
                              : std::weak_ptr<Detail::HandleAnchor>();
}

GameObject* StateMachine::Owner() const {
    // The anchor can still be held elsewhere after its object has gone, so both the lock and the
    // object pointer have to be checked.
    const std::shared_ptr<Detail::HandleAnchor> anchor = owner_.lock();
    return anchor != nullptr && anchor->object != nullptr ? static_cast<GameObject*>(anchor->object)
                                                          : nullptr;
}

bool StateMachine::OwnerActive() const {
    if (!hasOwner_) return true;
    const GameObject* owner = Owner();
    return owner != nullptr && owner->ActiveInHierarchy();
}

FsmAction* StateMachine::LeadAction(std::size_t state) const {
    return state < states_.size() ? states_[state].lead.get() : nullptr;
}

FsmAction* StateMachine::SetLeadAction(std::size_t state, std::unique_ptr<FsmAction> action) {
    // Null actions are refused here too. On either refusal the action passed in is destroyed on
    // return, as the machine does not take it over.
    if (state >= states_.size() || !action) {
        PlatformLog::Assert(
            "State machine " + Quote(name_) + ": no state " + std::to_string(state) + " for a lead action",
            name_);
        return nullptr;
    }
    if (states_[state].lead) {
        PlatformLog::Assert("State machine " + Quote(name_) + ": state " + Quote(StateNameAt(state)) +
                                " already has a lead action",
                            name_);
        return nullptr;
    }
    // The same links the constructor sets for ordinary actions. OnEnter is not called here, so a
    // lead given to the state now active gets it on the next entry.
    action->machine_ = this;
    action->stateIndex_ = state;
    states_[state].lead = std::move(action);
    return states_[state].lead.get();
}

std::shared_ptr<IFsmSceneService> StateMachine::SceneService() const {
    // A service set on this machine takes precedence over the one shared through StateMachines.
    return sceneService_ ? sceneService_ : StateMachines::SceneService();
}

void StateMachine::DebugLog(std::string_view what, std::size_t eventIndex) const {
    // Checked before the message is put together, so ignored events cost no string building when
    // debug logging is off.
    if (!StateMachines::DebugLogging()) return;
    PlatformLog::Write(LogType::Log,
                       "State machine " + Quote(name_) + " in state " + Quote(ActiveStateName()) + " " +
                           std::string(what) + " the event " + Quote(graph_->Events()[eventIndex]),
                       name_);
}

}  // namespace Velmora::Engine
