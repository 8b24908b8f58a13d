/*
 * Keeps a process-wide list of float setters and one of event methods, and applies them to an
 * object's components. The stored functions take a plain Component, cast it themselves and return
 * false when it is of another type, so SetFloat and SendEvent find a match by trying the call, not
 * by comparing types.
 */
#include "1_foundation/engine/AnimatorBindings.h"

#include "1_foundation/engine/GameObject.h"

#include <utility>

namespace Velmora::Engine {

namespace {

struct FloatBinding {
    std::string typeName;
    std::string field;
    std::function<bool(Component&, float)> setter;
};

struct EventBinding {
    std::string method;
    std::function<bool(Component&, const AnimationEventArgs&)> call;
};

struct BindingsState {
    std::vector<FloatBinding> floats;
    std::vector<EventBinding> events;
};

BindingsState& State() {
    static BindingsState state;
    return state;
}

// The pointer points into the vector, so use it before anything registers another float or calls
// Reset.
const FloatBinding* FindFloat(std::string_view typeName, std::string_view field) {
    for (const FloatBinding& b : State().floats) {
        if (b.typeName == typeName && b.field == field) return &b;
    }
    return nullptr;
}

}  // namespace

void AnimatorBindings::RegisterFloatErased(std::string typeName, std::string field, ErasedSetter setter) {
    auto& floats = State().floats;
    // Replacing in place keeps each type and field pair unique, so FindFloat has one possible
    // answer.
    for (FloatBinding& b : floats) {
        if (b.typeName == typeName && b.field == field) {
            b.setter = std::move(setter);
            return;
        }
    }
    floats.push_back({std::move(typeName), std::move(field), std::move(setter)});
}

void AnimatorBindings::RegisterEventErased(std::string method, ErasedMethod call) {
    // Entries with the same method name are kept side by side, since several component types may
    // each register it.
    State().events.push_back({std::move(method), std::move(call)});
}

bool AnimatorBindings::HasFloat(std::string_view typeName, std::string_view field) {
    return FindFloat(typeName, field) != nullptr;
}

bool AnimatorBindings::SetFloat(GameObject& target, std::string_view typeName, std::string_view field,
                                float value) {
    const FloatBinding* binding = FindFloat(typeName, field);
    if (binding == nullptr) return false;
    for (std::size_t i = 0; i < target.ComponentCount(); ++i) {
        // The type name only picked the binding; the setter's cast decides which component takes
        // the value, enabled or not.
        if (binding->setter(*target.GetComponentAt(i), value)) return true;
    }
    return false;
}

int AnimatorBindings::SendEvent(GameObject& target, std::string_view method, const AnimationEventArgs& args) {
    int calls = 0;
    // By index: a called method may add components to the object.
    for (std::size_t i = 0; i < target.ComponentCount(); ++i) {
        Component* component = target.GetComponentAt(i);
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        const auto& events = State().events;
        for (std::size_t e = 0; e < events.size(); ++e) {
            if (events[e].method != method) continue;
            // A copy: the call may register more methods.
            const auto call = events[e].call;
            if (call(*component, args)) {
                ++calls;
                // One call per component: if two entries for the method accept it, the earlier
                // registered one wins.
                break;
            }
        }
    }
    return calls;
}

GameObject* AnimatorBindings::FindTarget(GameObject& root, std::string_view path) {
    GameObject* current = &root;
    while (!path.empty() && current != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        // Empty steps are skipped, so "Body//Arm" finds the same object as "Body/Arm".
        if (!step.empty()) current = current->FindChild(step);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

void AnimatorBindings::Reset() {
    State() = BindingsState{};
}

}  // namespace Velmora::Engine
