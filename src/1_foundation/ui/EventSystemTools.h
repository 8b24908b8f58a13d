#pragma once

#include "1_foundation/engine/Event.h"

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::UI {

// Reads and sets the UI selection of the current event system, and tells who listens when it is
// set through here.
class EventSystemTools {
public:
    // Selects the object (or nothing) in the current event system, if there is one, then raises
    // OnUISelectionChanged either way.
    static void SetCurrentSelectedObject(Engine::GameObject* object);
    // The current event system's selection, or nothing without an event system.
    static Engine::GameObject* GetCurrentSelectedObject();
    static Engine::Event<>& OnUISelectionChanged();
    static void Reset();
};

}  // namespace Velmora::UI
