#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Tools::Audio {

// A moment of a scene object that sounds can be bound to beyond the object's own life cycle (a
// pointer entering it, a click): the sound behaviours of the object whose trigger list names
// this trigger's kind subscribe to it when they start. Raised with the object to play on, or
// null for the behaviour's own object.
class WwiseTriggerBase : public Engine::Component {
public:
    WwiseTriggerBase() = default;
    // A copy has no listeners: the copy's own sound behaviours bind it.
    WwiseTriggerBase(const WwiseTriggerBase& _other) : Component(_other) {}

    // The trigger kind of WwiseEventBehaviour's list this trigger answers to.
    virtual int TriggerKind() const = 0;
    // Whether a sound is bound to this trigger.
    bool HasListeners() const { return OnTriggered.HandlerCount() > 0; }

    Engine::Event<Engine::GameObject*> OnTriggered;

protected:
    // Raises the trigger when a sound listens.
    void Fire(Engine::GameObject* target = nullptr) {
        if (HasListeners()) OnTriggered.Raise(target);
    }
};

}  // namespace Velmora::Tools::Audio
