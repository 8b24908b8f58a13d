#pragma once

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::Engine {

class EventSystem;

// What every UI event carries: the event system that sent it and whether a handler used it up.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    EventSystem* GetEventSystem() const { return eventSystem_; }
    bool Used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    // The event system's current selection.
    GameObject* SelectedObject() const;

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

}  // namespace Velmora::Engine
