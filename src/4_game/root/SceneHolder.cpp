/*
 * Ties a screen's camera, state machine and transition objects to one component on that screen.
 * Events come in from an object or component of the screen, climb the parents to a holder, and end
 * in SendEvent on the machine beside it. Lookups are made afresh on each call and nothing is
 * cached.
 */
#include "4_game/root/SceneHolder.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineComponent.h"

#include <string>

namespace Velmora::Root {

Engine::Camera* SceneHolder::Camera() {
    Engine::Camera* camera = gameObject().GetComponentInChildren<Engine::Camera>(true);
    // The null is still returned after the report, so callers have to check it.
    if (camera == nullptr)
        Engine::PlatformLog::Assert("Missing camera for scene " + gameObject().Name(), "Scene");
    return camera;
}

Engine::StateMachine* SceneHolder::SceneStateMachine() {
    auto* component = gameObject().GetComponent<Engine::StateMachineComponent>();
    Engine::StateMachine* machine = component != nullptr ? component->Machine() : nullptr;
    if (machine == nullptr)
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "Scene Animator is missing for scene " + gameObject().Name(), "Scene");
    return machine;
}

void SceneHolder::SetTransitingObjectsEnabled(bool _enabled) {
    for (const auto& object : transitingGameObjects) {
        // A handle whose object is gone yields null and is skipped, so the lists need no upkeep.
        if (Engine::GameObject* o = object.Get()) o->SetActive(_enabled);
    }
    for (const auto& behaviour : transitingBehaviours) {
        if (Engine::Component* b = behaviour.Get()) b->SetEnabled(_enabled);
    }
}

void SceneHolder::TriggerEvent(const Engine::GameObject& _source, std::string_view _event) {
    const Engine::GameObject* root = &_source;
    while (root->Parent() != nullptr) root = root->Parent();
    // The topmost object is asked first, so with one holder there and another nearer the source,
    // the top one gets the event.
    SceneHolder* holder = root->GetComponent<SceneHolder>();
    // Runs when the top object has no holder. It starts at the source itself, so a holder on the
    // source is found too.
    for (const Engine::GameObject* o = &_source; holder == nullptr && o != nullptr; o = o->Parent())
        holder = o->GetComponent<SceneHolder>();
    if (holder == nullptr) {
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "Unable to find scene for event source " + _source.Name(), "Scene");
        return;
    }
    holder->TriggerEvent(_event);
}

void SceneHolder::TriggerEvent(const Engine::Component& _source, std::string_view _event) {
    TriggerEvent(_source.gameObject(), _event);
}

void SceneHolder::TriggerEvent(std::string_view _event) {
    // Without a machine the event is dropped, after the warning from SceneStateMachine.
    if (Engine::StateMachine* machine = SceneStateMachine()) machine->SendEvent(_event);
}

void SceneHolder::Register() {
    Engine::ComponentRegistry::Register<SceneHolder>("SceneHolder");
}

}  // namespace Velmora::Root
