#pragma once

#include "1_foundation/engine/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

class GameObject;

// What an animation event hands the method it calls, as the clip writes it.
struct AnimationEventArgs {
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

// How animation clips reach into components: the float fields a component type lets clips drive
// ("SpriteRenderer" / "color.a"), and the methods animation events may call by name ("ShowEnded").
// Component types register theirs at start-up, with the type name scene layouts use. Transform
// fields ("localPosition.x", "localEulerAngles.z", "localScale.y") are built in and written by the
// clip itself. Process-wide; Reset() is for tests.
class AnimatorBindings {
public:
    template <typename T>
    using FloatSetter = std::function<void(T&, float)>;
    template <typename T>
    using EventMethod = std::function<void(T&, const AnimationEventArgs&)>;

    // Lets clips drive `field` of components of type T named `typeName`. Replaces an earlier one.
    template <typename T>
    static void RegisterFloat(std::string typeName, std::string field, FloatSetter<T> setter) {
        RegisterFloatErased(std::move(typeName), std::move(field),
                            [set = std::move(setter)](Component& c, float value) {
                                auto* t = dynamic_cast<T*>(&c);
                                if (t != nullptr) set(*t, value);
                                return t != nullptr;
                            });
    }
    // Lets animation events call `method` on components of type T.
    template <typename T>
    static void RegisterEvent(std::string method, EventMethod<T> call) {
        RegisterEventErased(std::move(method),
                            [fn = std::move(call)](Component& c, const AnimationEventArgs& a) {
                                auto* t = dynamic_cast<T*>(&c);
                                if (t != nullptr) fn(*t, a);
                                return t != nullptr;
                            });
    }

    // Writes `value` into the first component of `target` of the registered type; false when the
    // type or field is not registered or the object has no such component.
    static bool SetFloat(GameObject& target, std::string_view typeName, std::string_view field, float value);
    static bool HasFloat(std::string_view typeName, std::string_view field);
    // Calls `method` on every enabled component of `target` that has it, in component order; the
    // number of calls.
    static int SendEvent(GameObject& target, std::string_view method, const AnimationEventArgs& args);

    // The object a clip path names from `root`: "" is root itself, "Body/Arm" its child Body's child
    // Arm. Nothing when a step is missing.
    static GameObject* FindTarget(GameObject& root, std::string_view path);

    static void Reset();

private:
    using ErasedSetter = std::function<bool(Component&, float)>;
    using ErasedMethod = std::function<bool(Component&, const AnimationEventArgs&)>;
    static void RegisterFloatErased(std::string typeName, std::string field, ErasedSetter setter);
    static void RegisterEventErased(std::string method, ErasedMethod call);
};

}  // namespace Velmora::Engine
