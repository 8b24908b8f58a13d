#pragma once

#include "1_foundation/engine/Json.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// A transition of a graph: on `eventName`, go to the state `target` (index into the graph's states).
struct FsmTransition {
    std::string eventName;
    std::size_t eventIndex = 0;  // into StateMachineGraph::Events()
    std::string targetName;
    std::size_t target = 0;
};

// An action of a state as the graph writes it: its type name and its own fields.
struct FsmActionRecord {
    std::string type;
    Json fields;  // the action's record without "type"
};

// A named state with its ordered actions and its transitions, in the order the graph gives them.
struct FsmStateRecord {
    std::string name;
    std::vector<FsmActionRecord> actions;
    std::vector<FsmTransition> transitions;
};

// A state-machine graph as loaded from its JSON asset (content/fsm/<Name>.json):
//   { "name": "Root", "events": ["goToMenu", ...], "startState": "Start",
//     "states": [ { "name": "Start",
//                   "actions": [ { "type": "SendEvent", "event": "goToMenu" } ],
//                   "transitions": [ { "event": "goToMenu", "to": "Menu" } ] }, ... ],
//     "globalTransitions": [ { "event": "restart", "to": "Reloading" } ] }
// Transitions may only use declared events; "FINISHED" (sent when all actions of a state are done)
// is always declared. A graph is shared read-only by every machine that runs it.
class StateMachineGraph {
public:
    // The event a state sends itself once all its actions have finished.
    static constexpr std::string_view FinishedEvent = "FINISHED";

    // Builds a graph from parsed JSON. A fault of structure (missing or unknown start state, duplicate
    // state names, a transition to an unknown state or on an undeclared event, fields of the wrong
    // kind) fails the load with a message naming the file and the fault. Unknown action types and
    // rejected action fields are reported with file and state, and the action is left out.
    static std::optional<StateMachineGraph> FromJson(const Json& json, std::string_view fileName,
                                                     std::string* error = nullptr);
    // Reads and builds the graph at a resource path ("fsm/Root" is content/fsm/Root.json).
    static std::optional<StateMachineGraph> Load(std::string_view resourcePath, std::string* error = nullptr);

    const std::string& Name() const { return name_; }
    const std::string& FileName() const { return fileName_; }
    // Declared events, "FINISHED" first.
    const std::vector<std::string>& Events() const { return events_; }
    const std::vector<FsmStateRecord>& States() const { return states_; }
    const std::vector<FsmTransition>& GlobalTransitions() const { return globalTransitions_; }
    std::size_t StartState() const { return startState_; }

    std::optional<std::size_t> FindState(std::string_view name) const;
    std::optional<std::size_t> FindEvent(std::string_view name) const;

private:
    std::string name_;
    std::string fileName_;
    std::vector<std::string> events_;
    std::vector<FsmStateRecord> states_;
    std::vector<FsmTransition> globalTransitions_;
    std::size_t startState_ = 0;
};

}  // namespace Velmora::Engine
