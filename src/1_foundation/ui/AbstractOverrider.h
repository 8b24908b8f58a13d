#pragma once

#include "1_foundation/ui/OverridePhase.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/tools/SupportedLanguages.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Velmora::UI {

// Writes per-platform values into a component of its object (or a chosen one) so one scene
// serves desktop, mobile and console layouts: once at start (then it switches itself off), or
// every frame, fixed step (stepped with the frame here: the engine has no separate physics rate)
// or late frame. Some values get an offset while the language is one of a list (longer texts).
// Where an overrider's target is kept: components by handle; transforms (no engine objects of their
// own) by their object's handle.
template <typename T, bool IsObject = std::is_base_of_v<Engine::EngineObject, T>>
struct OverriderTarget {
    Engine::ObjectHandle<T> handle;
    T* Get() const { return handle.Get(); }
    void Set(T* target) { handle = target; }
};
template <typename T>
struct OverriderTarget<T, false> {
    Engine::ObjectHandle<Engine::GameObject> handle;
    T* Get() const {
        Engine::GameObject* object = handle.Get();
        return object != nullptr ? dynamic_cast<T*>(&object->transform()) : nullptr;
    }
    void Set(T* target) { handle = target != nullptr ? &target->gameObject() : nullptr; }
};

template <typename T>
class AbstractOverrider : public Engine::Component {
public:
    AbstractOverrider() = default;
    AbstractOverrider(const AbstractOverrider& other) : Component(other), applyOn(other.applyOn) {}

    OverridePhase applyOn = OverridePhase::AtStart;
    OverriderTarget<T> alternativeTargetComponent;

    bool HasBeenAppliedAtLeastOnce() const { return applied; }

    // The alternative target, else the component of kind T on this object (looked up once).
    virtual T* OverridedComponent() {
        if (T* alternative = alternativeTargetComponent.Get()) return alternative;
        if (T* cached = overridedComponent.Get()) return cached;
        T* found = nullptr;
        if constexpr (std::is_base_of_v<Engine::EngineObject, T>)
            found = gameObject().template GetComponent<T>();
        else
            found = dynamic_cast<T*>(&transform());
        overridedComponent.Set(found);
        return found;
    }

    void Apply() {
        ApplySpecifics();
        applied = true;
    }

    // The names of the languages ("RU", "ZH", ...), in order.
    static std::vector<std::string> DeserializeLanguageKeys(
        const std::vector<Tools::SupportedLanguages>& languages);
    // Whether the current language key ("EN" when none is set) is one of the keys.
    static bool ContainsCurrentLanguage(const std::vector<std::string>& keys);

    void Read(Engine::FieldReader& fields) override {
        Component::Read(fields);
        int phase = static_cast<int>(applyOn);
        if (fields.Read("applyOn", phase)) applyOn = static_cast<OverridePhase>(phase);
    }

protected:
    virtual void ApplySpecifics() = 0;

    void Start() override {
        if (applyOn == OverridePhase::AtStart) {
            SetEnabled(false);
            Apply();
        }
    }
    void Update() override {
        if (applyOn == OverridePhase::PerFrame || applyOn == OverridePhase::PerFixedStep) Apply();
    }
    void LateUpdate() override {
        if (applyOn == OverridePhase::PerLateFrame) Apply();
    }

private:
    OverriderTarget<T> overridedComponent;
    bool applied = false;
};

}  // namespace Velmora::UI

#include "1_foundation/ui/AbstractOverriderLanguages.h"
