#pragma once

#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/AnimatorStateBehaviour.h"
#include "1_foundation/engine/Component.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays an animator graph on its object: each layer has a current state whose clip is sampled into
// the object and its children, fires the clip's animation events on the components of the object,
// runs the state's behaviours and follows transitions when their conditions on the parameters hold.
// Transitions are instant. Stepped in LateUpdate by the frame's scaled time (or unscaled time with
// AnimatorUpdateMode::UnscaledTime) times `Speed()` times the state's speed; a trigger stays set
// until a transition uses it or it is reset.
//
// Scene layout fields: "controller" (resource path of the graph), "speed" (1), "updateMode"
// ("normal" or "unscaledTime").
class Animator : public ComponentOf<Animator> {
public:
    // Play's default time: a state that is already current keeps its time, another starts at 0.
    static constexpr float KeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    // Copies the settings (graph, speed, update mode); the copy starts the graph afresh.
    Animator(const Animator& other);
    ~Animator() override;

    void Read(FieldReader& fields) override;

    // Starts `controller` afresh: parameters at their defaults, each layer in its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // --- Parameters. A name the graph does not have, or of another type, is logged and ignored.
    std::size_t ParameterCount() const;
    const AnimatorParameter* GetParameter(std::size_t index) const;
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    // A bool's value, or whether a trigger is set.
    bool GetBool(std::string_view name) const;

    // --- States
    // Makes `state` current on `layer` (-1: the first layer that has it) at `normalizedTime`, and
    // shows it at once. Entering another state runs the old state's exit and the new state's enter
    // behaviours; playing the current state again only moves its time. An unknown state is logged.
    void Play(std::string_view state, int layer = -1, float normalizedTime = KeepTime);
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // The current state of a layer; an empty record for a layer that does not exist.
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    bool IsInState(std::string_view state, int layer = 0) const {
        return GetCurrentStateInfo(layer).name == state;
    }
    // The clip of the layer's current state, or nothing.
    const AnimationClip* CurrentClip(int layer) const;
    // While a transition's exit and enter behaviours run: true and its name. Transitions take no
    // time, so both read false and empty at any other moment.
    bool IsInTransition(int layer) const;
    std::string_view CurrentTransitionName(int layer) const;

    // Steps every layer by `deltaTime` seconds of animator time (before speeds); LateUpdate calls it.
    void Evaluate(float deltaTime);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        std::size_t state = 0;
        float time = 0.0f;            // seconds played in the state, before wrapping
        bool entered = false;         // the enter behaviours of the current state have run
        bool holdTime = false;        // the next step shows `time` without advancing (after Play)
        bool eventsFromStart = true;  // events at `time` itself fire on the next step
        unsigned serial = 0;          // counts state changes, so callbacks that change state are seen
        const AnimatorTransition* taking = nullptr;
    };
    using BehaviourList = std::vector<std::unique_ptr<AnimatorStateBehaviour>>;

    const AnimatorStateRecord* StateRecord(std::size_t layer) const;
    float Length(std::size_t layer) const;
    AnimatorStateInfo Info(std::size_t layer) const;
    std::optional<std::size_t> Parameter(std::string_view name, AnimatorParameterType type,
                                         bool forWrite) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool ExitTimeReached(const AnimatorTransition& transition, std::size_t layer, float from, float to) const;
    const AnimatorTransition* FindTransition(std::size_t layer, float fromNormalized,
                                             float toNormalized) const;
    void TakeTransition(std::size_t layer, const AnimatorTransition& transition);
    // Runs the behaviours of the layer's current state; false when one of them changed the state
    // or the graph, so the caller stops.
    template <typename Call>
    bool RunBehaviours(std::size_t layer, Call call);
    void EnterState(std::size_t layer, std::size_t state, float time, bool holdTime);
    void SampleLayer(std::size_t layer);
    void StepLayer(std::size_t layer, float deltaTime);
    void Warn(std::string_view message) const;

    std::string controllerPath_;
    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool awake_ = false;
    unsigned graphSerial_ = 0;  // counts SetController calls
    int callbackDepth_ = 0;     // behaviours or animation events running
    std::vector<ParameterValue> values_;
    std::vector<LayerState> layers_;
    std::vector<std::vector<BehaviourList>> behaviours_;  // [layer][state]
    // Behaviours of a graph replaced while one of them ran, freed at the next step.
    std::vector<std::vector<BehaviourList>> retired_;
};

}  // namespace Velmora::Engine
