/*
 * Turns a graph's JSON into an AnimatorController in which names have become indices: conditions
 * refer to parameters by position, transitions to states of their own layer. FromJson reads the
 * parameters first, because conditions look them up, then each layer's states, and resolves
 * transition targets once the whole layer is known. Problems of structure go to the shared
 * AnimatorJsonReader, whose Failed() stops the loops and makes FromJson return nothing. A missing
 * clip or an unknown behaviour type is only logged, and the graph still loads. Load puts this
 * behind the asset system as the loader for ".json" files.
 */
#include "1_foundation/engine/AnimatorController.h"

#include "1_foundation/engine/AnimatorJsonReader.h"
#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/PlatformLog.h"

#include <filesystem>

namespace Velmora::Engine {

namespace {

constexpr std::string_view kLogContext = "Animation";

// The match is exact and case-sensitive; the caller turns an empty result into a read failure that
// quotes the text.
std::optional<AnimatorParameterType> ParseType(std::string_view text) {
    if (text == "float") return AnimatorParameterType::Float;
    if (text == "int") return AnimatorParameterType::Int;
    if (text == "bool") return AnimatorParameterType::Bool;
    if (text == "trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ParseMode(std::string_view text) {
    if (text == "if") return AnimatorConditionMode::If;
    if (text == "ifNot") return AnimatorConditionMode::IfNot;
    if (text == "greater") return AnimatorConditionMode::Greater;
    if (text == "less") return AnimatorConditionMode::Less;
    if (text == "equals") return AnimatorConditionMode::Equals;
    if (text == "notEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

// Decides whether a condition mode makes sense for a parameter's type, so a bad pairing fails
// while loading. "equals" and "notEqual" take ints only: a float parameter has to use "greater" or
// "less", and a bool or trigger "if" or "ifNot".
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

// A transition before its target is resolved: the target's name is kept aside.
struct PendingTransition {
    // Kept as a name because a transition may lead to a state further down the file, which has no
    // index yet.
    std::string target;
    // The transition's place in the file, such as "layer 0 state 2 transition 1", kept so that an
    // unknown target found later can still be reported there.
    std::string where;
};

// Fills `out` except for its target, whose name goes to `pending` for FromJson to resolve.
// Failures are left in `reader` and nothing is returned, so callers must check Failed() before
// they rely on `out`. `parameters` must already be complete, as conditions are matched against it
// by name.
void ReadTransition(AnimatorJsonReader& reader, const std::vector<AnimatorParameter>& parameters,
                    const Json& json, const std::string& where, bool anyState, AnimatorTransition& out,
                    PendingTransition& pending) {
    // Only any-state transitions accept "canTransitionToSelf", so the two kinds are checked
    // against different key lists.
    if (anyState) {
        if (!reader.Object(json, where,
                           {"name", "to", "conditions", "hasExitTime", "exitTime", "canTransitionToSelf"}))
            return;
        reader.Boolean(json, "canTransitionToSelf", where, out.canTransitionToSelf);
    } else if (!reader.Object(json, where, {"name", "to", "conditions", "hasExitTime", "exitTime"})) {
        return;
    }
    reader.Text(json, "name", where, out.name);
    reader.Text(json, "to", where, pending.target, true);
    reader.Boolean(json, "hasExitTime", where, out.hasExitTime);
    reader.Number(json, "exitTime", where, out.exitTime);
    pending.where = where;
    if (const Json* conditions = reader.Array(json, "conditions", where, false)) {
        for (std::size_t i = 0; i < conditions->size() && !reader.Failed(); ++i) {
            const Json& c = (*conditions)[i];
            const std::string cw = where + " condition " + std::to_string(i);
            if (!reader.Object(c, cw, {"parameter", "mode", "threshold"})) return;
            std::string parameter;
            std::string modeText;
            AnimatorCondition condition;
            reader.Text(c, "parameter", cw, parameter, true);
            reader.Text(c, "mode", cw, modeText, true);
            reader.Number(c, "threshold", cw, condition.threshold);
            // Stops before the lookups, so that a missing name or mode is not reported again as an
            // unknown one.
            if (reader.Failed()) return;
            // Finds the parameter's position: with parameters "Speed" and "Jump", a condition on
            // "Jump" stores index 1. The search ending at size() means that there is no such name.
            std::size_t index = 0;
            while (index < parameters.size() && parameters[index].name != parameter) ++index;
            if (index == parameters.size()) return reader.Fail(cw, "unknown parameter \"" + parameter + "\"");
            const auto mode = ParseMode(modeText);
            if (!mode) return reader.Fail(cw, "unknown mode \"" + modeText + "\"");
            if (!ModeFits(*mode, parameters[index].type))
                return reader.Fail(
                    cw, "mode \"" + modeText + "\" does not apply to parameter \"" + parameter + "\"");
            condition.parameter = index;
            condition.mode = *mode;
            out.conditions.push_back(condition);
        }
    }
    // With neither conditions nor an exit time, nothing in the file would say when to take the
    // transition, so it is refused. The Failed() test comes first because an earlier error can
    // leave the conditions incomplete.
    if (!reader.Failed() && out.conditions.empty() && !out.hasExitTime)
        reader.Fail(where, "a transition needs conditions or an exit time");
}

}  // namespace

// A linear search that returns the first match. FromJson refuses duplicate state names within a
// layer, so in a loaded graph the match is the only one; two layers may still use the same name.
std::optional<std::size_t> AnimatorLayerRecord::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return i;
    }
    return std::nullopt;
}

// The index is the position in the file's "parameters" array, the same number that a condition
// stores.
std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return i;
    }
    return std::nullopt;
}

// Builds the graph in one pass over the parameters and one over the layers. The result is all or
// nothing: after any reader failure the partly built graph is dropped. `error` may be null when
// the caller does not want the message.
std::optional<AnimatorController> AnimatorController::FromJson(const Json& json, std::string_view fileName,
                                                               std::string* error) {
    AnimatorJsonReader reader{std::string(fileName)};
    AnimatorController graph;
    // The graph is named after its file without folder or extension: "anims/Hero.json" gives
    // "Hero".
    graph.name_ = std::filesystem::path(fileName).stem().string();
    // The result is not tested here; a failure keeps the loops below from running and is returned
    // at the end.
    reader.Object(json, "graph", {"parameters", "layers"});

    if (const Json* parameters = reader.Array(json, "parameters", "graph", false)) {
        for (std::size_t i = 0; i < parameters->size() && !reader.Failed(); ++i) {
            const Json& p = (*parameters)[i];
            const std::string where = "parameter " + std::to_string(i);
            if (!reader.Object(p, where, {"name", "type", "default"})) break;
            AnimatorParameter parameter;
            std::string typeText;
            reader.Text(p, "name", where, parameter.name, true);
            reader.Text(p, "type", where, typeText, true);
            if (reader.Failed()) break;
            const auto type = ParseType(typeText);
            if (!type) {
                reader.Fail(where, "unknown type \"" + typeText + "\"");
                break;
            }
            // Conditions find parameters by name, so a second one with the same name could never
            // be reached.
            if (graph.FindParameter(parameter.name)) {
                reader.Fail(where, "duplicate parameter \"" + parameter.name + "\"");
                break;
            }
            parameter.type = *type;
            switch (parameter.type) {
                case AnimatorParameterType::Float:
                    reader.Number(p, "default", where, parameter.defaultFloat);
                    break;
                case AnimatorParameterType::Int:
                    reader.Integer(p, "default", where, parameter.defaultInt);
                    break;
                case AnimatorParameterType::Bool:
                    reader.Boolean(p, "default", where, parameter.defaultBool);
                    break;
                // Triggers have no default, so one written in the file is not read.
                case AnimatorParameterType::Trigger:
                    break;
            }
            graph.parameters_.push_back(std::move(parameter));
        }
    }

    const Json* layers = reader.Array(json, "layers", "graph", true);
    if (layers != nullptr && layers->empty()) reader.Fail("graph", "a graph needs at least one layer");
    // `layers` is tested in the loop condition because the array may be absent; the failure is
    // then reported after the loop.
    for (std::size_t l = 0; layers != nullptr && l < layers->size() && !reader.Failed(); ++l) {
        const Json& lj = (*layers)[l];
        const std::string lw = "layer " + std::to_string(l);
        if (!reader.Object(lj, lw, {"name", "defaultState", "states", "anyStateTransitions"})) break;
        AnimatorLayerRecord layer;
        std::string defaultState;
        reader.Text(lj, "name", lw, layer.name);
        reader.Text(lj, "defaultState", lw, defaultState);
        const Json* states = reader.Array(lj, "states", lw, true);
        if (states != nullptr && states->empty()) reader.Fail(lw, "a layer needs at least one state");
        if (states != nullptr) layer.states.reserve(states->size());
        // Runs parallel to layer.states: pendings[s][t] belongs to transition t of state s. Every
        // state that is stored must add one entry here, even if it has no transitions, or the
        // resolving below would pair the wrong names.
        std::vector<std::vector<PendingTransition>> pendings;
        for (std::size_t s = 0; states != nullptr && s < states->size() && !reader.Failed(); ++s) {
            const Json& sj = (*states)[s];
            const std::string sw = lw + " state " + std::to_string(s);
            if (!reader.Object(sj, sw, {"name", "clip", "speed", "behaviours", "transitions"})) break;
            AnimatorStateRecord state;
            reader.Text(sj, "name", sw, state.name, true);
            reader.Text(sj, "clip", sw, state.clipPath);
            reader.Number(sj, "speed", sw, state.speed);
            if (reader.Failed()) break;
            // The state is not in the layer yet, so this finds only earlier ones. Names must be
            // unique because transitions and the default state refer to them.
            if (layer.FindState(state.name)) {
                reader.Fail(sw, "duplicate state \"" + state.name + "\"");
                break;
            }
            // An empty clip path is allowed and leaves the state without a clip, with nothing
            // logged.
            if (!state.clipPath.empty()) {
                state.clip = AnimationClip::Load(state.clipPath);
                // A missing clip does not fail the graph: the state stays with a null clip, so its
                // index and the transitions to it remain valid. Code that uses the clip has to
                // allow for null.
                if (!state.clip)
                    PlatformLog::Write(LogType::Error,
                                       reader.FileName() + ": " + sw + ": clip \"" + state.clipPath +
                                           "\" is missing; the state plays nothing",
                                       kLogContext);
            }
            if (const Json* behaviours = reader.Array(sj, "behaviours", sw, false)) {
                for (std::size_t b = 0; b < behaviours->size() && !reader.Failed(); ++b) {
                    const Json& bj = (*behaviours)[b];
                    const std::string bw = sw + " behaviour " + std::to_string(b);
                    if (!bj.is_object()) {
                        reader.Fail(bw, "expected an object");
                        break;
                    }
                    AnimatorBehaviourRecord record;
                    reader.Text(bj, "type", bw, record.type, true);
                    if (reader.Failed()) break;
                    // Behaviour types have to be registered before the graph is loaded, since an
                    // unknown one is dropped here and not looked up again later.
                    if (!AnimatorStateBehaviourRegistry::Has(record.type)) {
                        PlatformLog::Write(LogType::Error,
                                           reader.FileName() + ": " + bw +
                                               ": unknown state behaviour type \"" + record.type +
                                               "\"; left out",
                                           kLogContext);
                        // Skips only this behaviour; the state and its other behaviours are kept.
                        continue;
                    }
                    // The whole object is copied and "type" removed, so that what remains are the
                    // behaviour's own fields. Their names are not checked here, as they depend on
                    // the type.
                    record.fields = bj;
                    record.fields.erase("type");
                    state.behaviours.push_back(std::move(record));
                }
            }
            // Added before the transitions are read, because the loop below fills pendings.back().
            pendings.emplace_back();
            if (const Json* transitions = reader.Array(sj, "transitions", sw, false)) {
                for (std::size_t t = 0; t < transitions->size() && !reader.Failed(); ++t) {
                    AnimatorTransition transition;
                    PendingTransition pending;
                    ReadTransition(reader, graph.parameters_, (*transitions)[t],
                                   sw + " transition " + std::to_string(t), false, transition, pending);
                    state.transitions.push_back(std::move(transition));
                    pendings.back().push_back(std::move(pending));
                }
            }
            layer.states.push_back(std::move(state));
        }
        std::vector<PendingTransition> anyPendings;
        if (const Json* any = reader.Array(lj, "anyStateTransitions", lw, false)) {
            for (std::size_t t = 0; t < any->size() && !reader.Failed(); ++t) {
                AnimatorTransition transition;
                PendingTransition pending;
                ReadTransition(reader, graph.parameters_, (*any)[t],
                               lw + " any-state transition " + std::to_string(t), true, transition, pending);
                layer.anyStateTransitions.push_back(std::move(transition));
                anyPendings.push_back(std::move(pending));
            }
        }
        // Resolving needs complete lists: a state or transition that failed part-way may have no
        // target name.
        if (reader.Failed()) break;
        // Replaces a target name by its index in this layer. A transition cannot lead to another
        // layer, because only this layer's states are searched.
        auto resolve = [&](AnimatorTransition& transition, const PendingTransition& pending) {
            const auto target = layer.FindState(pending.target);
            if (!target) return reader.Fail(pending.where, "unknown target state \"" + pending.target + "\"");
            transition.target = *target;
        };
        for (std::size_t s = 0; s < layer.states.size() && !reader.Failed(); ++s) {
            for (std::size_t t = 0; t < layer.states[s].transitions.size(); ++t)
                resolve(layer.states[s].transitions[t], pendings[s][t]);
        }
        for (std::size_t t = 0; t < layer.anyStateTransitions.size() && !reader.Failed(); ++t)
            resolve(layer.anyStateTransitions[t], anyPendings[t]);
        // Without a "defaultState" the layer keeps the index its record started with. The name is
        // looked up only now because it may mean any state of the layer.
        if (!defaultState.empty() && !reader.Failed()) {
            const auto index = layer.FindState(defaultState);
            if (!index)
                reader.Fail(lw, "unknown default state \"" + defaultState + "\"");
            else
                layer.defaultState = *index;
        }
        graph.layers_.push_back(std::move(layer));
    }
    // The one place where failures turn into a result, which is why the loops above can simply
    // break.
    if (reader.Failed()) {
        if (error != nullptr) *error = reader.Error();
        return std::nullopt;
    }
    return graph;
}

// Registers the loader on each call before asking for the asset, so no separate start-up step is
// needed. A file that cannot be read or parsed is logged and gives null.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
    Assets::RegisterLoader<AnimatorController>(
        ".json", [](const std::filesystem::path& file) -> std::shared_ptr<const AnimatorController> {
            std::string error;
            const std::optional<Json> json = AnimatorJsonReader::ReadFile(file, &error);
            // FromJson runs only when the file was read, so `error` holds the message of whichever
            // step failed. It gets the full file path, which its messages use and from which it
            // takes the graph's name.
            std::optional<AnimatorController> graph =
                json ? FromJson(*json, file.string(), &error) : std::nullopt;
            if (!graph) {
                PlatformLog::Write(LogType::Error, error, kLogContext);
                return nullptr;
            }
            // The graph is moved into shared const ownership, so its holders can read the same
            // graph but not change it through this pointer.
            return std::make_shared<const AnimatorController>(std::move(*graph));
        });
    return Assets::Load<AnimatorController>(resourcePath);
}

}  // namespace Velmora::Engine
