#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <string_view>
#include <vector>

namespace Velmora::Engine {
class Camera;
class GameObject;
class StateMachine;
}  // namespace Velmora::Engine

namespace Velmora::Root {

// The root component of every screen loaded beside the root scene: the screen's camera, its own
// state machine (on the same object), the objects and components switched together around
// transitions, and the relay of events from any object of the screen to that machine.
class SceneHolder : public Engine::ComponentOf<SceneHolder> {
public:
    std::vector<Engine::ObjectHandle<Engine::GameObject>> transitingGameObjects;
    std::vector<Engine::ObjectHandle<Engine::Component>> transitingBehaviours;

    // The first camera among the holder's children; "Missing camera for scene …" without one.
    Engine::Camera* Camera();
    // The machine on the holder's object; a warning each time it is missing.
    Engine::StateMachine* SceneStateMachine();
    void SetTransitingObjectsEnabled(bool _enabled);

    // Sends the event to the machine of the screen the source belongs to: the holder on its root
    // object, else the first holder up its parents. Without one, a warning.
    static void TriggerEvent(const Engine::GameObject& _source, std::string_view _event);
    static void TriggerEvent(const Engine::Component& _source, std::string_view _event);
    void TriggerEvent(std::string_view _event);

    static void Register();
};

}  // namespace Velmora::Root
