#pragma once

#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/RoutineHandle.h"

#include <cstddef>
#include <memory>

namespace Velmora::Engine {

class FieldReader;
class RoutineRunner;
class GameObject;
class Transform;

// Base of every behaviour on a game object. The engine calls the hooks below:
// - Awake once, when the object is first active in the hierarchy (even if the component is disabled);
// - OnEnable each time the component becomes active and enabled, OnDisable when it stops being so;
// - Start once, at the start of the first frame step in which it is active and enabled, before its
//   first Update;
// - Update, then LateUpdate, every frame while active and enabled;
// - OnDestroy when it is destroyed, if it was ever awake (after OnDisable);
// - OnApplicationPause and OnApplicationQuit while active and enabled.
// A component keeps its event `Subscription`s as members so they end with it. Multi-frame work is
// a routine started with StartRoutine: it runs while the component is active and enabled, and
// stops when the component is disabled, deactivated or destroyed.
//
// Copies for `Instantiate` come from Clone(). Derive from `ComponentOf<T>` to get it from T's copy
// constructor; a component with members that must not be copied (subscriptions, routine runners)
// writes a copy constructor that copies its settings only. A component without Clone is skipped
// when its object is copied, with a warning.
class Component : public EngineObject {
public:
    Component();
    // A copy shares the settings (enabled flag, and a subclass's fields) but none of the life:
    // it belongs to no object and has not woken.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const { return enabledState_; }

    // A copy for Instantiate, or nothing when the type cannot be copied.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Sets fields from a scene layout. Read each field through `fields`; what is not read is
    // reported as unknown. Called before the component joins its object.
    virtual void Read(FieldReader& fields);

    // Runs `routine` up to its first wait and keeps it going on later frames. Refused (reported,
    // empty handle) while the component is not active and enabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend class SceneGraph;
    friend class GameObject;

    std::unique_ptr<RoutineRunner> routines_;  // made on the first StartRoutine
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable has run and OnDisable has not
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    std::ptrdiff_t updateSlot_ = -1;  // place in the engine's list of active components
};

// Gives a component type T its Clone() through T's copy constructor: `class Turret : public
// ComponentOf<Turret>`. `Base` lets a type derive from another component type: `ComponentOf<Heavy, Turret>`.
template <typename T, typename Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

}  // namespace Velmora::Engine
