#pragma once

#include <cstddef>

namespace Velmora::Engine {

class Component;
class GameObject;

// The machinery under game objects and components: waking, enabling and disabling components as
// objects change, the list of active components that frames step, and destruction, deferred or
// immediate. Game code uses GameObject, Component and EngineObject; the SceneManager drives the
// frame steps. Process-wide (there is one world); Reset() is for tests.
class SceneGraph {
public:
    // Brings every component under `root` in line with its object's state: Awake on first
    // activation, OnEnable / OnDisable as it starts or stops being active and enabled.
    static void Refresh(GameObject& root);
    static void Refresh(Component& component);

    // One frame's passes over the active components, in the order they were enabled.
    // Start runs for those not started yet (including ones enabled by another's Start).
    static void RunStart();
    // Update and LateUpdate skip components enabled during the pass: they start next frame.
    static void RunUpdate();
    static void RunLateUpdate();
    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();

    static void MarkForDestroy(GameObject& object);
    static void MarkForDestroy(Component& component);
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);
    // Frees what was destroyed during the frame (and what that destruction destroyed in turn).
    static void FreePending();

    static GameObject& Instantiate(const GameObject& original, GameObject* parent);

    // Number of components currently active and enabled.
    static std::size_t ActiveComponentCount();
    static void Reset();

private:
    friend class Component;
    static void Unregister(Component& component);
    static void Compact();
    // Runs `hook` on every started, live component active when the pass begins.
    static void RunStartedPass(void (Component::*hook)());
    // Destroyed during the frame: it waits, without further updates, to be freed.
    static bool IsInert(const Component& component);
};

}  // namespace Velmora::Engine
