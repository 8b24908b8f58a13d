#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/SoundEventReference.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Tools::Audio {

// A sound placed on a scene object: it posts its event on the object when one of its triggers
// fires (the object waking, starting, being enabled, disabled or destroyed, or a trigger component
// of the object, such as a pointer entering it, that the behaviour binds when it starts). The event
// is not set in the scene but taken from the link table by the component's key when it wakes;
// later changes of the table do not reach it.
class WwiseEventBehaviour : public Engine::ComponentOf<WwiseEventBehaviour> {
public:
    // The trigger kinds a row of the link table and a behaviour's trigger list name.
    static constexpr int triggerAwake = 0;
    static constexpr int triggerStart = 1;
    static constexpr int triggerEnable = 2;
    static constexpr int triggerDisable = 3;
    static constexpr int triggerDestroy = 4;
    // Kinds raised by trigger components of the object (WwiseTriggerBase).
    static constexpr int triggerPointerClick = 5;
    static constexpr int triggerPointerDown = 6;
    static constexpr int triggerPointerEnter = 7;
    static constexpr int triggerPointerExit = 8;
    static constexpr int triggerPointerUp = 9;

    WwiseEventBehaviour() = default;
    WwiseEventBehaviour(std::string _key, std::vector<int> _triggerList);
    // A copy takes the key and the triggers; it binds its own trigger components when it starts.
    WwiseEventBehaviour(const WwiseEventBehaviour& _other)
        : ComponentOf(_other), key(_other.key), triggerList(_other.triggerList), event(_other.event) {}

    const std::string& ComponentKey() const { return key; }
    const std::string& SerializedKey() const { return key; }
    const std::vector<int>& TriggerList() const { return triggerList; }
    // The event taken from the table when the component woke; nothing before or without one.
    const std::optional<SoundEventReference>& Event() const { return event; }

    // Posts the event for the object (this component's own when none is given), when there is an
    // event with an id other than 0.
    void HandleEvent(Engine::GameObject* _sourceObject);

    // Layout fields: "key" (text) and "triggerList" (integers).
    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fire(int _trigger);
    bool Listens(int _trigger) const;

    std::vector<Engine::Subscription> triggerSubscriptions;

    std::string key;
    std::vector<int> triggerList;
    std::optional<SoundEventReference> event;
};

}  // namespace Velmora::Tools::Audio
