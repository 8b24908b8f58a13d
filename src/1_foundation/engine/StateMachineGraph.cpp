/*
 * Turns a JSON asset into a graph whose transitions refer to events and states by index. Load
 * resolves the path, reads and parses the text, and hands the result to FromJson. That works in a
 * fixed order, since each step looks names up in tables filled before it: events, state names,
 * each state's actions and transitions, global transitions, start state. A structural fault is
 * recorded in a GraphReader and ends the build with nullopt, while a bad action or an unknown
 * field is only logged.
 */
#include "1_foundation/engine/StateMachineGraph.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace Velmora::Engine {

namespace {

constexpr std::string_view LogContext = "StateMachineGraph";

// Appended piece by piece: GCC 12 at -O3 warns falsely about `"\"" + std::string(text)`.
std::string Quote(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

// Reports record fields the reader does not know (a typo in content would otherwise go unseen).
void WarnUnknownFields(const Json& record, std::initializer_list<std::string_view> known,
                       const std::string& where) {
    for (const auto& [key, value] : record.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            PlatformLog::Write(LogType::Warning, where + ": unknown field " + Quote(key), LogContext);
        }
    }
}

// Builds a graph, remembering the first fault. Every step returns false once a fault is found.
class GraphReader {
public:
    explicit GraphReader(std::string_view fileName) : file_(fileName) {}

    // Returns false in every case, so a caller can record the fault and leave in one statement.
    // With file "Root.json" and where "states[2]" the message starts "Root.json: states[2]: ";
    // with an empty where it starts "Root.json: ".
    bool Fail(const std::string& where, const std::string& what) {
        error_ = where.empty() ? file_ + ": " + what : file_ + ": " + where + ": " + what;
        return false;
    }
    const std::string& Error() const { return error_; }
    const std::string& File() const { return file_; }

    // Reads an optional string field; false (with the fault set) when present but not a string.
    bool ReadString(const Json& record, std::string_view key, const std::string& where, std::string& out,
                    bool required) {
        const auto it = record.find(key);
        if (it == record.end()) {
            if (required) return Fail(where, "missing " + Quote(key));
            // The caller's value stays in out, which is how a default set beforehand survives an
            // absent field.
            return true;
        }
        if (!it->is_string()) return Fail(where, Quote(key) + " must be a text");
        out = it->get<std::string>();
        // Only a required text is refused when empty; an optional one has already replaced the
        // default by now, even with an empty string.
        if (required && out.empty()) return Fail(where, Quote(key) + " must not be empty");
        return true;
    }

    // The array at `key`, or null when absent; false when present but not an array.
    bool FindArray(const Json& record, std::string_view key, const std::string& where, const Json*& out) {
        // Cleared first, so an absent list gives true with a null pointer. Callers have to test
        // both the result and the pointer.
        out = nullptr;
        const auto it = record.find(key);
        if (it == record.end()) return true;
        if (!it->is_array()) return Fail(where, Quote(key) + " must be a list");
        // Points into the record rather than copying, so it is valid only while that JSON value
        // lives unchanged.
        out = &*it;
        return true;
    }

private:
    std::string file_;
    std::string error_;
};

// Names an element in messages, counting from zero: "states" and 2 give "states[2]".
std::string Path(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

}  // namespace

// Compares names exactly, including case. The index returned is the one stored in
// FsmTransition::target and startState_.
std::optional<std::size_t> StateMachineGraph::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> StateMachineGraph::FindEvent(std::string_view name) const {
    for (std::size_t i = 0; i < events_.size(); ++i) {
        if (events_[i] == name) return i;
    }
    return std::nullopt;
}

std::optional<StateMachineGraph> StateMachineGraph::FromJson(const Json& json, std::string_view fileName,
                                                             std::string* error) {
    GraphReader reader(fileName);
    StateMachineGraph graph;
    graph.fileName_ = std::string(fileName);

    // Copies out the fault the reader holds, so the reader must have recorded one before this is
    // called. On success the caller's error string is left untouched here.
    auto fail = [&]() -> std::optional<StateMachineGraph> {
        if (error != nullptr) *error = reader.Error();
        return std::nullopt;
    };

    if (!json.is_object()) {
        reader.Fail("", "a state-machine graph must be an object");
        return fail();
    }
    WarnUnknownFields(json, {"name", "events", "startState", "states", "globalTransitions"}, reader.File());

    // The default name is the file name without folder and extension: "content/fsm/Root.json"
    // gives "Root". It has to be set before the read below, which overwrites it only if "name" is
    // present.
    graph.name_ = std::filesystem::path(std::string(fileName)).stem().string();
    if (!reader.ReadString(json, "name", "", graph.name_, false)) return fail();

    // Events.
    graph.events_.emplace_back(FinishedEvent);
    const Json* events = nullptr;
    if (!reader.FindArray(json, "events", "", events)) return fail();
    if (events != nullptr) {
        for (std::size_t i = 0; i < events->size(); ++i) {
            const Json& event = (*events)[i];
            // The type test must come first, because get<std::string>() throws on a value that is
            // not a string.
            if (!event.is_string() || event.get<std::string>().empty()) {
                reader.Fail(Path("events", i), "an event must be a non-empty text");
                return fail();
            }
            const std::string name = event.get<std::string>();
            // A repeat is skipped, not refused, so each name keeps a single index. Listing
            // "FINISHED" is accepted silently because it already holds index 0. For example,
            // ["go", "FINISHED", "go", "stop"] gives go index 1 and stop index 2, with one warning
            // for the second "go".
            if (graph.FindEvent(name).has_value()) {
                if (name != FinishedEvent) {
                    PlatformLog::Write(LogType::Warning,
                                       reader.File() + ": " + Path("events", i) + ": event " + Quote(name) +
                                           " is declared twice",
                                       LogContext);
                }
                continue;
            }
            graph.events_.push_back(name);
        }
    }

    // States, first their names so that transitions can point forward.
    const Json* states = nullptr;
    if (!reader.FindArray(json, "states", "", states)) return fail();
    // An absent list and an empty one are the same fault, as there would be no state to start in.
    if (states == nullptr || states->empty()) {
        reader.Fail("", "a state-machine graph needs at least one state");
        return fail();
    }
    for (std::size_t i = 0; i < states->size(); ++i) {
        const Json& state = (*states)[i];
        const std::string where = Path("states", i);
        if (!state.is_object()) {
            reader.Fail(where, "a state must be an object");
            return fail();
        }
        FsmStateRecord record;
        if (!reader.ReadString(state, "name", where, record.name, true)) return fail();
        // Transitions name their target, and FindState returns the first match, so a second state
        // of the same name could never be reached. Checking against the states added so far is
        // enough, since each one passes here.
        if (graph.FindState(record.name).has_value()) {
            reader.Fail(where, "duplicate state name " + Quote(record.name));
            return fail();
        }
        // Each entry is either added here or ends the load, so graph.states_[i] always matches
        // element i of the JSON list. The second loop over the states relies on this.
        graph.states_.push_back(std::move(record));
    }

    // Shared by the states and the global list. It needs the complete event and state tables,
    // because it replaces names with indices. With events ["goToMenu"] and states Start and Menu,
    // a transition on goToMenu to Menu gets eventIndex 1 and target 1. False means the fault is
    // already recorded.
    auto readTransitions = [&](const Json& owner, std::string_view key, const std::string& where,
                               std::vector<FsmTransition>& out) {
        const Json* list = nullptr;
        if (!reader.FindArray(owner, key, where, list)) return false;
        if (list == nullptr) return true;
        for (std::size_t t = 0; t < list->size(); ++t) {
            const Json& item = (*list)[t];
            // Gives, for instance, "states[0] "Start": transitions[1]" for a state's entry and
            // "globalTransitions[1]" for a global one.
            const std::string at = (where.empty() ? "" : where + ": ") + Path(key, t);
            if (!item.is_object()) return reader.Fail(at, "a transition must be an object");
            WarnUnknownFields(item, {"event", "to"}, reader.File() + ": " + at);
            FsmTransition transition;
            if (!reader.ReadString(item, "event", at, transition.eventName, true)) return false;
            if (!reader.ReadString(item, "to", at, transition.targetName, true)) return false;
            const auto eventIndex = graph.FindEvent(transition.eventName);
            if (!eventIndex)
                return reader.Fail(at, "event " + Quote(transition.eventName) + " is not declared");
            const auto target = graph.FindState(transition.targetName);
            if (!target) return reader.Fail(at, "unknown target state " + Quote(transition.targetName));
            // An event may occur once per list, so it leads to one target. Lists are checked
            // separately: a state may use an event that another state or the global list also
            // uses.
            const bool duplicate = std::any_of(out.begin(), out.end(), [&](const FsmTransition& other) {
                return other.eventIndex == *eventIndex;
            });
            if (duplicate) return reader.Fail(at, "a second transition on " + Quote(transition.eventName));
            transition.eventIndex = *eventIndex;
            transition.target = *target;
            out.push_back(std::move(transition));
        }
        return true;
    };

    for (std::size_t i = 0; i < states->size(); ++i) {
        const Json& state = (*states)[i];
        FsmStateRecord& record = graph.states_[i];
        const std::string where = Path("states", i) + " " + Quote(record.name);
        WarnUnknownFields(state, {"name", "actions", "transitions"}, reader.File() + ": " + where);

        const Json* actions = nullptr;
        if (!reader.FindArray(state, "actions", where, actions)) return fail();
        if (actions != nullptr) {
            for (std::size_t a = 0; a < actions->size(); ++a) {
                const Json& action = (*actions)[a];
                const std::string at = where + ": " + Path("actions", a);
                if (!action.is_object()) {
                    reader.Fail(at, "an action must be an object");
                    return fail();
                }
                FsmActionRecord actionRecord;
                if (!reader.ReadString(action, "type", at, actionRecord.type, true)) return fail();
                // The fields are a copy, so removing "type" leaves the source JSON intact. Without
                // the removal, "type" would be passed to the action as one of its own fields and
                // checked against its known ones.
                actionRecord.fields = action;
                actionRecord.fields.erase("type");

                // An action the game cannot run is left out; the rest of the graph still works.
                std::unique_ptr<FsmAction> probe = FsmActionRegistry::Create(actionRecord.type);
                // The probe serves only to test the record and is destroyed at the end of this
                // iteration. The graph stores the type and fields, never the action object itself.
                if (!probe) {
                    PlatformLog::Write(LogType::Error,
                                       reader.File() + ": " + at + ": unknown action type " +
                                           Quote(actionRecord.type) + ", action left out",
                                       LogContext);
                    continue;
                }
                std::string actionError;
                if (!probe->Read(actionRecord.fields, actionError)) {
                    PlatformLog::Write(LogType::Error,
                                       reader.File() + ": " + at + ": " + Quote(actionRecord.type) + ": " +
                                           actionError + ", action left out",
                                       LogContext);
                    continue;
                }
                const auto known = probe->KnownFields();
                // An empty list means the action names no fields to check against, so nothing is
                // reported. An unknown field only causes a warning; the action is still added.
                if (!known.empty()) {
                    for (const auto& [key, value] : actionRecord.fields.items()) {
                        if (std::find(known.begin(), known.end(), key) == known.end()) {
                            PlatformLog::Write(LogType::Warning,
                                               reader.File() + ": " + at + ": unknown field " + Quote(key) +
                                                   " for " + Quote(actionRecord.type),
                                               LogContext);
                        }
                    }
                }
                // Order is kept, but positions can shift when an action was left out: if
                // actions[0] is rejected, actions[1] is stored at position 0. The messages above
                // use the position in the JSON.
                record.actions.push_back(std::move(actionRecord));
            }
        }
        if (!readTransitions(state, "transitions", where, record.transitions)) return fail();
    }
    if (!readTransitions(json, "globalTransitions", "", graph.globalTransitions_)) return fail();

    std::string start;
    if (!reader.ReadString(json, "startState", "", start, true)) return fail();
    // Looked up only now that all states are known. The field is required and has no fallback to
    // the first state.
    const auto startIndex = graph.FindState(start);
    if (!startIndex) {
        reader.Fail("", "start state " + Quote(start) + " is not a state of the graph");
        return fail();
    }
    graph.startState_ = *startIndex;
    return graph;
}

std::optional<StateMachineGraph> StateMachineGraph::Load(std::string_view resourcePath, std::string* error) {
    // The one place graphs are read from disk; the asset cache can take over here.
    const std::filesystem::path file = ContentPaths::Resolve(resourcePath);
    if (file.empty()) {
        if (error != nullptr) *error = Quote(resourcePath) + " is not a content resource path";
        return std::nullopt;
    }
    // Binary mode hands the bytes to the parser as stored, without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error != nullptr) *error = file.string() + ": cannot read the state-machine graph";
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file inserts nothing and sets the fail bit on text, but str() still returns an
    // empty string, which goes on to ParseJson.
    text << in.rdbuf();
    const std::optional<Json> json = ParseJson(text.str(), file.string(), error);
    if (!json) return std::nullopt;
    // The resolved file path, not the resource path, becomes the graph's FileName and the source
    // of its default name.
    return FromJson(*json, file.string(), error);
}

}  // namespace Velmora::Engine
