/*
 * Plays an animator graph on its object. Each LateUpdate picks a time step and moves every layer
 * on: advance time, sample the clip, send its events, run the state's behaviours, then take at
 * most one transition. Events and behaviours may call Play or SetController in the middle of a
 * step. For that reason graphSerial_ counts graph changes and each layer's serial counts state
 * entries, and code that has run a callback compares them before it touches the layer again.
 */
#include "1_foundation/engine/Animator.h"

#include "1_foundation/engine/AnimatorBindings.h"
#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"

#include <cmath>
#include <utility>

namespace Velmora::Engine {

namespace {
constexpr std::string_view kLogContext = "Animation";
}

Animator::Animator() = default;

// Copies the settings and shares the graph, but not the play state: SetController gives the copy
// default parameter values, default states and behaviour objects of its own.
Animator::Animator(const Animator& other)
    : ComponentOf<Animator>(other),
      controllerPath_(other.controllerPath_),
      speed_(other.speed_),
      updateMode_(other.updateMode_) {
    SetController(other.controller_);
}

Animator::~Animator() = default;

// A field that is absent leaves its setting alone. A graph that fails to load is reported and
// clears the current one, while the path is still kept.
void Animator::Read(FieldReader& fields) {
    std::string path;
    if (fields.Read("controller", path)) {
        controllerPath_ = path;
        auto controller = AnimatorController::Load(path);
        if (!controller) fields.Report("animator graph \"" + path + "\" could not be loaded");
        SetController(std::move(controller));
    }
    fields.Read("speed", speed_);
    std::string mode;
    if (fields.Read("updateMode", mode)) {
        if (mode == "normal")
            updateMode_ = AnimatorUpdateMode::Normal;
        else if (mode == "unscaledTime")
            updateMode_ = AnimatorUpdateMode::UnscaledTime;
        else
            fields.Report("unknown animator update mode \"" + mode + "\"");
    }
}

// Rebuilds all run-time state from the graph; null leaves the animator empty. Earlier parameter
// values and the current states are lost, even when the same graph is set again.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    ++graphSerial_;
    // Called from inside a callback, this would destroy the behaviour that is still running. The
    // old lists are parked in retired_ until Evaluate runs outside any callback.
    if (callbackDepth_ > 0) {
        for (auto& layer : behaviours_) retired_.push_back(std::move(layer));
    }
    controller_ = std::move(controller);
    values_.clear();
    layers_.clear();
    behaviours_.clear();
    if (!controller_) return;
    // Values are stored in the graph's parameter order, so an index from FindParameter fits both
    // lists.
    for (const AnimatorParameter& p : controller_->Parameters())
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const AnimatorLayerRecord& layer : controller_->Layers()) {
        LayerState state;
        // Only the index is set here; OnStateEnter for the default state waits until the layer is
        // first stepped.
        state.state = layer.defaultState;
        layers_.push_back(state);
        auto& perState = behaviours_.emplace_back();
        for (const AnimatorStateRecord& record : layer.states) {
            // A state without behaviours still gets an empty list, because behaviours_ is indexed
            // by layer and state number.
            BehaviourList& list = perState.emplace_back();
            for (const AnimatorBehaviourRecord& b : record.behaviours) {
                auto behaviour = AnimatorStateBehaviourRegistry::Create(b.type);
                // A type the registry cannot create is left out and the rest of the state still
                // works.
                if (!behaviour) continue;
                FieldReader reader(b.fields);
                behaviour->Read(reader);
                reader.Finish();
                for (const std::string& problem : reader.Problems())
                    PlatformLog::Write(LogType::Warning,
                                       controller_->Name() + ": state \"" + record.name + "\" behaviour \"" +
                                           b.type + "\": " + problem,
                                       kLogContext);
                list.push_back(std::move(behaviour));
            }
        }
    }
}

// --- Parameters

std::size_t Animator::ParameterCount() const {
    return controller_ ? controller_->Parameters().size() : 0;
}

const AnimatorParameter* Animator::GetParameter(std::size_t index) const {
    return index < ParameterCount() ? &controller_->Parameters()[index] : nullptr;
}

std::optional<std::size_t> Animator::Parameter(std::string_view name, AnimatorParameterType type,
                                               bool forWrite) const {
    (void)forWrite;
    // Each failed lookup warns and returns nothing; setters then do nothing and getters return 0
    // or false.
    if (!controller_) {
        Warn("has no graph; parameter \"" + std::string(name) + "\" ignored");
        return std::nullopt;
    }
    const auto index = controller_->FindParameter(name);
    if (!index) {
        Warn("parameter \"" + std::string(name) + "\" does not exist");
        return std::nullopt;
    }
    const AnimatorParameterType actual = controller_->Parameters()[*index].type;
    // A trigger may be read through GetBool but not written through SetBool; any other type
    // mismatch is refused.
    const bool boolLike =
        type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger && !forWrite;
    if (actual != type && !boolLike) {
        Warn("parameter \"" + std::string(name) + "\" is of another type");
        return std::nullopt;
    }
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto i = Parameter(name, AnimatorParameterType::Float, true)) values_[*i].f = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const auto i = Parameter(name, AnimatorParameterType::Int, true)) values_[*i].i = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const auto i = Parameter(name, AnimatorParameterType::Bool, true)) values_[*i].b = value;
}

// The trigger stays set until a transition that has it as a condition is taken, or until
// ResetTrigger.
void Animator::SetTrigger(std::string_view name) {
    if (const auto i = Parameter(name, AnimatorParameterType::Trigger, true)) values_[*i].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto i = Parameter(name, AnimatorParameterType::Trigger, true)) values_[*i].b = false;
}

float Animator::GetFloat(std::string_view name) const {
    const auto i = Parameter(name, AnimatorParameterType::Float, false);
    return i ? values_[*i].f : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const auto i = Parameter(name, AnimatorParameterType::Int, false);
    return i ? values_[*i].i : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const auto i = Parameter(name, AnimatorParameterType::Bool, false);
    return i ? values_[*i].b : false;
}

// --- States

const AnimatorStateRecord* Animator::StateRecord(std::size_t layer) const {
    if (!controller_ || layer >= layers_.size()) return nullptr;
    return &controller_->Layers()[layer].states[layers_[layer].state];
}

float Animator::Length(std::size_t layer) const {
    const AnimatorStateRecord* state = StateRecord(layer);
    if (state == nullptr) return 0.0f;
    // A state without a clip counts as one second long, so exit times and normalized times still
    // work for it.
    return state->clip ? state->clip->Duration() : 1.0f;
}

AnimatorStateInfo Animator::Info(std::size_t layer) const {
    const AnimatorStateRecord* state = StateRecord(layer);
    if (state == nullptr) return {};
    AnimatorStateInfo info;
    info.name = state->name;
    info.length = Length(layer);
    // Not wrapped: a looping clip of 1.5 s at play time 3 gives 2. A length of 0 reads as 1, that
    // is, finished.
    info.normalizedTime = info.length > 0.0f ? layers_[layer].time / info.length : 1.0f;
    info.speed = state->speed;
    info.loop = state->clip && state->clip->Loop();
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    return layer < 0 ? AnimatorStateInfo{} : Info(static_cast<std::size_t>(layer));
}

const AnimationClip* Animator::CurrentClip(int layer) const {
    const AnimatorStateRecord* state = layer < 0 ? nullptr : StateRecord(static_cast<std::size_t>(layer));
    return state != nullptr ? state->clip.get() : nullptr;
}

// TakeTransition sets and clears the mark within one call, so this is true only for code that runs
// during the switch, such as exit and enter behaviours.
bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && static_cast<std::size_t>(layer) < layers_.size() &&
           layers_[static_cast<std::size_t>(layer)].taking != nullptr;
}

std::string_view Animator::CurrentTransitionName(int layer) const {
    if (!IsInTransition(layer)) return {};
    return layers_[static_cast<std::size_t>(layer)].taking->name;
}

// Switches at once, without conditions. A layer of 0 or more searches that layer only; a negative
// one searches all and takes the first that has the state. normalizedTime is a share of the
// state's length: 0.5 of 1.5 s starts at 0.75 s.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_) {
        Warn("has no graph; cannot play \"" + std::string(state) + "\"");
        return;
    }
    const auto& layers = controller_->Layers();
    std::optional<std::size_t> found;
    std::size_t l = 0;
    if (layer >= 0) {
        l = static_cast<std::size_t>(layer);
        if (l < layers.size()) found = layers[l].FindState(state);
    } else {
        for (; l < layers.size() && !found; ++l) found = layers[l].FindState(state);
        // The loop increments l once more before it sees the hit: a state found on layer 1 leaves
        // l at 2.
        if (found) --l;
    }
    if (!found) {
        Warn("state \"" + std::string(state) + "\" not found on layer " + std::to_string(layer));
        return;
    }
    const AnimatorStateRecord& target = layers[l].states[*found];
    const float length = target.clip ? target.clip->Duration() : 1.0f;
    LayerState& current = layers_[l];
    // The state is already playing, so this only moves its time; no exit or enter behaviours run.
    // With KeepTime nothing changes at all.
    if (current.state == *found && current.entered) {
        if (normalizedTime == KeepTime) return;
        current.time = normalizedTime * length;
        // Makes the next step show exactly this time instead of moving past it.
        current.holdTime = true;
        current.eventsFromStart = true;
        SampleLayer(l);
        return;
    }
    // A state that was never entered gets no exit call. None is made during a transition either,
    // so Play called from OnStateExit does not run the exit behaviours a second time.
    if (current.entered && current.taking == nullptr) {
        if (!RunBehaviours(l, [this, l](AnimatorStateBehaviour& b, const AnimatorStateInfo& info) {
                b.OnStateExit(*this, info, static_cast<int>(l));
            }))
            return;  // an exit behaviour moved the layer elsewhere first
    }
    EnterState(l, *found, normalizedTime == KeepTime ? 0.0f : normalizedTime * length, true);
}

// Calls each behaviour of the layer's current state. False means a callback replaced the graph or
// entered a state; the caller must then stop, since its references and indices may be stale.
template <typename Call>
bool Animator::RunBehaviours(std::size_t layer, Call call) {
    // Holds the graph alive in case a callback replaces it.
    const auto keep = controller_;
    const unsigned graph = graphSerial_;
    const unsigned serial = layers_[layer].serial;
    BehaviourList& list = behaviours_[layer][layers_[layer].state];
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Built anew for each behaviour, because the one before may have changed the time.
        const AnimatorStateInfo info = Info(layer);
        ++callbackDepth_;
        call(*list[i], info);
        --callbackDepth_;
        // The graph is compared first: after a change the new one may have fewer layers, and
        // indexing this layer could run out of range.
        if (graphSerial_ != graph || layers_[layer].serial != serial) return false;
    }
    return true;
}

// The serial is raised before any callback runs, so outer calls for this layer notice the switch.
// The pose is sampled before OnStateEnter, so behaviours see the objects already in the new state.
void Animator::EnterState(std::size_t layer, std::size_t state, float time, bool holdTime) {
    LayerState& ls = layers_[layer];
    ls.state = state;
    ls.time = time;
    ls.holdTime = holdTime;
    ls.eventsFromStart = true;
    ls.entered = true;
    ++ls.serial;
    SampleLayer(layer);
    RunBehaviours(layer, [this, layer](AnimatorStateBehaviour& b, const AnimatorStateInfo& info) {
        b.OnStateEnter(*this, info, static_cast<int>(layer));
    });
}

void Animator::SampleLayer(std::size_t layer) {
    // Before Awake nothing is written to the scene; time and state still change.
    if (!awake_) return;
    const AnimatorStateRecord* state = StateRecord(layer);
    if (state != nullptr && state->clip) state->clip->Sample(gameObject(), layers_[layer].time);
}

// All conditions must hold, and an empty list holds. Greater and Less are strict, so a value equal
// to the threshold passes neither.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        const ParameterValue& v = values_[c.parameter];
        const bool isFloat = controller_->Parameters()[c.parameter].type == AnimatorParameterType::Float;
        const float number = isFloat ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is stored as a float and rounded to the nearest integer: 1.9999
                // compares as 2.
                holds = v.i == static_cast<int>(std::lround(c.threshold));
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v.i != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// from and to are the step's play times in units of the state's length, not wrapped, so 2.5 is the
// middle of the third loop.
bool Animator::ExitTimeReached(const AnimatorTransition& transition, std::size_t layer, float from,
                               float to) const {
    if (!transition.hasExitTime) return true;
    const float exit = transition.exitTime;
    if (to < exit) return false;
    const AnimatorStateRecord* state = StateRecord(layer);
    const bool loop = state != nullptr && state->clip && state->clip->Loop();
    // Once reached, such an exit time stays open, so a condition that becomes true later can still
    // fire the transition.
    if (!loop || exit >= 1.0f) return true;
    // A looping state offers an exit time below 1 once per loop: when play crosses it.
    auto passes = [exit](float t) { return t < exit ? 0.0f : std::floor(t - exit) + 1.0f; };
    // Counts the crossings up to each time. With exit 0.75, a step from 0.7 to 0.8 goes from 0 to
    // 1 and passes; 0.8 to 1.7 stays at 1 and fails; 1.7 to 1.8 reaches 2 and passes again.
    return passes(to) > passes(from);
}

// Transitions from any state come before those of the current state, each list in its stored
// order, and the first that fits wins.
const AnimatorTransition* Animator::FindTransition(std::size_t layer, float fromNormalized,
                                                   float toNormalized) const {
    const AnimatorLayerRecord& record = controller_->Layers()[layer];
    for (const AnimatorTransition& t : record.anyStateTransitions) {
        // Without this skip, a condition that stays true would restart the target state on every
        // step.
        if (!t.canTransitionToSelf && t.target == layers_[layer].state) continue;
        if (ExitTimeReached(t, layer, fromNormalized, toNormalized) && ConditionsHold(t)) return &t;
    }
    for (const AnimatorTransition& t : record.states[layers_[layer].state].transitions) {
        if (ExitTimeReached(t, layer, fromNormalized, toNormalized) && ConditionsHold(t)) return &t;
    }
    return nullptr;
}

void Animator::TakeTransition(std::size_t layer, const AnimatorTransition& transition) {
    // The transition lives inside the graph, so the graph must outlive the callbacks below.
    const auto keep = controller_;
    const unsigned graph = graphSerial_;
    // Triggers are used up before the callbacks, so one set again in OnStateExit remains for a
    // later transition. Only the triggers this transition tests are cleared.
    for (const AnimatorCondition& c : transition.conditions) {
        if (controller_->Parameters()[c.parameter].type == AnimatorParameterType::Trigger)
            values_[c.parameter].b = false;
    }
    layers_[layer].taking = &transition;
    const bool stayed =
        RunBehaviours(layer, [this, layer](AnimatorStateBehaviour& b, const AnimatorStateInfo& info) {
            b.OnStateExit(*this, info, static_cast<int>(layer));
        });
    if (graphSerial_ != graph) return;
    // If an exit behaviour has already moved the layer with Play, that choice stands and the
    // transition's target is dropped. Otherwise the target starts at time 0.
    if (stayed) EnterState(layer, transition.target, 0.0f, false);
    // Entering the state ran callbacks too, so the graph is compared again before the layer is
    // touched.
    if (graphSerial_ == graph) layers_[layer].taking = nullptr;
}

void Animator::StepLayer(std::size_t layer, float deltaTime) {
    const unsigned graph = graphSerial_;
    // First step of the default state: its enter behaviours run here, since SetController does not
    // run them.
    if (!layers_[layer].entered) {
        layers_[layer].entered = true;
        if (!RunBehaviours(layer, [this, layer](AnimatorStateBehaviour& b, const AnimatorStateInfo& info) {
                b.OnStateEnter(*this, info, static_cast<int>(layer));
            }))
            return;
    }
    const AnimatorStateRecord* state = StateRecord(layer);
    LayerState& ls = layers_[layer];
    const float from = ls.time;
    // After Play the first step keeps the requested time; a state entered by a transition moves on
    // from 0 straight away.
    if (!ls.holdTime) ls.time += deltaTime * state->speed;
    ls.holdTime = false;
    // On the first step after an entry or a jump, an event exactly at the start time counts. Later
    // steps leave the start out, because the step before already sent it.
    const bool includeFrom = ls.eventsFromStart;
    ls.eventsFromStart = false;
    const float to = ls.time;
    const unsigned serial = ls.serial;
    SampleLayer(layer);

    if (state->clip && awake_) {
        bool interrupted = false;
        // An event handler may replace the graph; the raised depth makes SetController park the
        // old behaviours instead of destroying them.
        ++callbackDepth_;
        state->clip->VisitEvents(from, to, includeFrom, [&](const AnimationClipEvent& e) {
            AnimatorBindings::SendEvent(gameObject(), e.function, e.args);
            // Remaining events are dropped once a handler has switched state, replaced the graph
            // or disabled the animator, and the rest of this step is skipped.
            interrupted = graphSerial_ != graph || layers_[layer].serial != serial || !IsActiveAndEnabled();
            return !interrupted;
        });
        --callbackDepth_;
        if (interrupted) return;
    }
    if (!RunBehaviours(layer, [this, layer](AnimatorStateBehaviour& b, const AnimatorStateInfo& info) {
            b.OnStateUpdate(*this, info, static_cast<int>(layer));
        }))
        return;
    const float length = Length(layer);
    auto normalized = [length](float t) { return length > 0.0f ? t / length : 1.0f; };
    // Uses the times taken before the callbacks. With length 1.5, a step from 1.4 to 1.6 s becomes
    // about 0.93 to 1.07 and so reaches an exit time of 1.
    if (const AnimatorTransition* t = FindTransition(layer, normalized(from), normalized(to)))
        TakeTransition(layer, *t);
}

void Animator::Evaluate(float deltaTime) {
    // At depth 0 no behaviour is on the call stack, so the parked ones can be destroyed.
    if (callbackDepth_ == 0) retired_.clear();
    if (!controller_) return;
    const auto keep = controller_;
    const unsigned graph = graphSerial_;
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        // The animator's speed multiplies with the state's: a step of 0.02 at speeds 2 and 0.5
        // advances play by 0.02.
        StepLayer(l, deltaTime * speed_);
        // The layers belong to a new graph now; they start with the next call.
        if (graphSerial_ != graph) return;
    }
}

void Animator::Awake() {
    awake_ = true;
}

void Animator::LateUpdate() {
    // Unscaled time keeps the animator playing at its normal pace while game time is slowed or
    // stopped.
    Evaluate(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::Warn(std::string_view message) const {
    // The owner's name is added only after Awake; before that the object is not asked for it.
    const std::string owner = awake_ ? "Animator on \"" + gameObject().Name() + "\": " : "Animator: ";
    PlatformLog::Write(LogType::Warning, owner + std::string(message), kLogContext);
}

}  // namespace Velmora::Engine
