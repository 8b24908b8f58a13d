#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Time.h"

#include <memory>

namespace Velmora::UI {

// The base of views that show one model object each: attached to an object it builds itself once
// per attachment (_Init), draws from the object (_Refresh) and lets go of it (_Reset). A view
// attached before its component exists in a live scene initialises and draws when it is created.
// Attached stubbed, it steps its object every frame (scaled time) because no simulation does; an
// object steps when it has an Update(float).
template <typename T>
class AbstractAttachable : public Engine::Component {
public:
    AbstractAttachable() = default;
    // A copy is detached.
    AbstractAttachable(const AbstractAttachable& other) : Component(other) {}

    virtual void AttachTo(std::shared_ptr<T> object, bool stubbed = false) {
        isStubbed = stubbed;
        Detach();
        attachedObject = std::move(object);
        wasInitialized = false;
        TryInit(false);
        Refresh(false);
    }

    void Refresh(bool force) {
        if (!(wasEnabledAtLeastOnce || force) || dying) return;
        TryInit(force);
        _Refresh();
    }

    void Detach() {
        _Reset();
        attachedObject.reset();
    }

    const std::shared_ptr<T>& AttachedObject() const { return attachedObject; }
    bool IsStubbed() const { return isStubbed; }

protected:
    virtual void _Init() = 0;
    virtual void _Refresh() = 0;
    // Undoes what _Init and _Refresh hooked up; also runs when nothing was attached or initialised.
    virtual void _Reset() = 0;

    void Awake() override {
        wasEnabledAtLeastOnce = true;
        TryInit(false);
        Refresh(false);
    }
    void Update() override {
        if constexpr (requires(T & t) { t.Update(0.0f); }) {
            if (isStubbed && attachedObject != nullptr) attachedObject->Update(Engine::Time::DeltaTime());
        }
    }
    void OnDestroy() override {
        dying = true;
        Detach();
    }

private:
    void TryInit(bool force) {
        if (wasInitialized || !(wasEnabledAtLeastOnce || force)) return;
        _Init();
        wasInitialized = true;
    }

    bool isStubbed = false;
    std::shared_ptr<T> attachedObject;
    bool wasEnabledAtLeastOnce = false;
    bool wasInitialized = false;
    bool dying = false;
};

}  // namespace Velmora::UI
