#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Transform.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velmora::Engine {

class Scene;

// A node of a scene: a name, an active flag, a layer, a transform, ordered children and components.
// It owns its children and components; its scene (for a root) or its parent owns it. Made with
// Scene::CreateGameObject or CreateChild, never on its own.
//
// An object is active in the hierarchy when it and all its parents are active and its scene is
// loaded; only then do its components wake and run.
class GameObject final : public EngineObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Activating wakes and enables the components of the objects that become active in the
    // hierarchy (parents first); deactivating disables them.
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    // Swaps the plain transform for a derived kind (a rect transform of the presentation layer),
    // keeping the local placement. T is constructed from the owning GameObject&.
    template <typename T>
    T& UseTransform() {
        static_assert(std::is_base_of_v<Transform, T>);
        auto replacement = std::make_unique<T>(*this);
        Transform& fresh = *replacement;
        fresh.SetLocalPosition(transform_->LocalPosition());
        fresh.SetLocalRotation(transform_->LocalRotation());
        fresh.SetLocalScale(transform_->LocalScale());
        fresh.layoutBelow_ = transform_->layoutBelow_;
        fresh.LinkParent(transform_->parent_);
        for (const auto& child : children_) child->transform_->parent_ = &fresh;
        T& ref = *replacement;
        transform_ = std::move(replacement);
        return ref;
    }
    Scene* GetScene() const { return scene_; }
    ObjectHandle<GameObject> Handle() { return ObjectHandle<GameObject>(this); }
    // Set by Destroy until the object is freed at the end of the frame.
    bool IsBeingDestroyed() const { return pendingDestroy_; }

    // --- Hierarchy
    GameObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    // The first direct child with that name, or nothing.
    GameObject* FindChild(std::string_view name) const;
    GameObject& CreateChild(std::string name);
    // Place among the parent's children (or the scene's roots).
    std::size_t SiblingIndex() const;
    // Moves the object among its siblings; indices past the end put it last.
    void SetSiblingIndex(std::size_t index);
    // Moves the object under `parent`, as its last child, or to its scene's roots with no parent.
    // With `worldPositionStays` the world position, rotation and (approximately) scale are kept;
    // without, the local values are. An object cannot go under itself or its own descendants.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // True when `ancestor` is this object's parent, or its parent's parent, and so on.
    bool IsChildOf(const GameObject& ancestor) const;

    // --- Components
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AddComponent(std::unique_ptr<Component>(std::move(component)));
        return ref;
    }
    // Adds the component last; it wakes at once when the object is active in the hierarchy.
    // Returns it, or nothing (with an assertion report) when given nothing.
    Component* AddComponent(std::unique_ptr<Component> component);
    std::size_t ComponentCount() const { return components_.size(); }
    Component* GetComponentAt(std::size_t index) const {
        return index < components_.size() ? components_[index].get() : nullptr;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    // Depth first from this object; inactive objects (and what is under them) are skipped unless asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        return FindInSubtree<T>(includeInactive);
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        CollectInSubtree<T>(out, includeInactive);
    }
    // This object first, then its parents up to the root.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_) {
            if (!includeInactive && !o->ActiveInHierarchy()) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

private:
    friend class Scene;
    friend class SceneGraph;
    friend class EngineObject;

    GameObject(std::string name, Scene* scene);

    template <typename T>
    T* FindInSubtree(bool includeInactive) const {
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (T* t = child->FindInSubtree<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void CollectInSubtree(std::vector<T*>& out, bool includeInactive) const {
        GetComponents<T>(out);
        for (const auto& child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            child->CollectInSubtree<T>(out, includeInactive);
        }
    }
    // Sets the parent, and links the transform under the parent's.
    void LinkParent(GameObject* parent) {
        parent_ = parent;
        transform_->LinkParent(parent != nullptr ? parent->transform_.get() : nullptr);
    }
    // The list that owns this object: the parent's children or the scene's roots.
    std::vector<std::unique_ptr<GameObject>>* OwnerList() const;
    void SetSceneInSubtree(Scene* scene);

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Velmora::Engine
