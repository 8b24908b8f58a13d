#pragma once

#include <string_view>

namespace Velmora::Engine {

class Animator;
class FieldReader;

// Where an animator layer stands: its current state and how far it has played. `name` points into
// the animator's graph and stays valid while the animator keeps that graph.
struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0.0f;  // time played over the clip's length, loops included
    float length = 0.0f;          // seconds of the state's clip (1 for a state without a clip)
    float speed = 1.0f;           // the state's own speed
    bool loop = false;
};

// A behaviour attached to a state of an animator graph ("behaviours" of a state), called when the
// state is entered, on each step while it is current, and when it is left. Each animator gets its
// own instances, made through AnimatorStateBehaviourRegistry, so a behaviour may keep state.
class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;

    // Sets fields from the graph's record of the behaviour.
    virtual void Read(FieldReader& fields) { (void)fields; }

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
        (void)animator, (void)state, (void)layer;
    }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
        (void)animator, (void)state, (void)layer;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {
        (void)animator, (void)state, (void)layer;
    }
};

}  // namespace Velmora::Engine
