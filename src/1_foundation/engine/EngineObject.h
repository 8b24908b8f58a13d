#pragma once

#include <memory>

namespace Velmora::Engine {

class EngineObject;
class Component;
class GameObject;

namespace Detail {
// What handles point at: the live object, or nothing once it has been freed.
struct HandleAnchor {
    EngineObject* object = nullptr;
};
}  // namespace Detail

// Base of everything that lives in a scene (game objects, components, scenes): it gives the object
// an anchor that `ObjectHandle`s observe, so that holders see it go. It also hosts the engine's
// object operations, so a component can write `Destroy(gameObject())` or `Instantiate(templ, parent)`.
class EngineObject {
public:
    EngineObject() : anchor_(std::make_shared<Detail::HandleAnchor>(Detail::HandleAnchor{this})) {}
    // A copy is a new object with its own anchor: handles to the original keep reading the original.
    EngineObject(const EngineObject&) : EngineObject() {}
    EngineObject& operator=(const EngineObject&) { return *this; }
    virtual ~EngineObject() { anchor_->object = nullptr; }

    const std::shared_ptr<Detail::HandleAnchor>& Anchor() const { return anchor_; }

    // Destroys the object (and, for a game object, its children and components) at the end of the
    // frame. Until then it stays where it is but gets no further Start, Update or LateUpdate.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    // Destroys at once: OnDisable, OnDestroy, then the memory goes and every handle reads empty.
    // Do not call it on the object whose callback is running; use Destroy there.
    static void DestroyImmediate(GameObject& object);
    static void DestroyImmediate(Component& component);
    // Deep-copies a game object with its components and children. The copy goes under `parent`
    // keeping the template's local placement, or with no parent to the template's scene at the
    // template's world placement. The root copy is named after the template plus "(Clone)". Each
    // copy keeps its template's own active flag: a copy of an inactive template does not wake.
    static GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

protected:
    // Cuts every handle off before the object is freed, so a destructor that looks does not see it.
    void ReleaseAnchor() { anchor_->object = nullptr; }

private:
    std::shared_ptr<Detail::HandleAnchor> anchor_;
};

}  // namespace Velmora::Engine
