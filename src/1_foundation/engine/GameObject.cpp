/*
 * Keeps the ownership tree of scene objects: an object sits in one owning list, its parent's
 * children or its scene's roots, and moves by handing over its unique_ptr. The parent pointer, the
 * transform's link and the scene pointer mirror that place, so a move updates them together.
 * Activation, a new parent and a new component each end in SceneGraph::Refresh.
 */
#include "1_foundation/engine/GameObject.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneGraph.h"

#include <algorithm>

namespace Velmora::Engine {

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), transform_(std::make_unique<Transform>(*this)) {}

GameObject::~GameObject() {
    ReleaseAnchor();
    // Components go before the children, so a component's destructor still finds its children.
    components_.clear();
    children_.clear();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        // One inactive or destroyed object on the way up to the root is enough for false.
        if (!o->activeSelf_ || o->destroyed_) return false;
    }
    return scene_ != nullptr && scene_->loaded_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    SceneGraph::Refresh(*this);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

GameObject& GameObject::CreateChild(std::string name) {
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    auto child = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene_));
    child->LinkParent(this);
    // Taken before the move, which leaves child null. The reference outlives growth of the vector,
    // since only the pointers are moved.
    GameObject& ref = *child;
    children_.push_back(std::move(child));
    return ref;
}

std::vector<std::unique_ptr<GameObject>>* GameObject::OwnerList() const {
    if (parent_ != nullptr) return &parent_->children_;
    return scene_ != nullptr ? &scene_->roots_ : nullptr;
}

std::size_t GameObject::SiblingIndex() const {
    const auto* list = OwnerList();
    if (list == nullptr) return 0;
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
    return static_cast<std::size_t>(it - list->begin());
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto* list = OwnerList();
    if (list == nullptr) return;
    const std::size_t from = SiblingIndex();
    // SiblingIndex gives the list's size for an object it does not find, and there is then nothing
    // to rotate.
    if (from >= list->size()) return;
    const std::size_t to = std::min(index, list->size() - 1);
    // With A B C D, moving B from 1 to 3 rotates B C D left by one and gives A C D B; moving D
    // from 3 to 1 gives A D B C.
    if (from < to) {
        std::rotate(list->begin() + static_cast<std::ptrdiff_t>(from),
                    list->begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    list->begin() + static_cast<std::ptrdiff_t>(to) + 1);
    } else if (to < from) {
        std::rotate(list->begin() + static_cast<std::ptrdiff_t>(to),
                    list->begin() + static_cast<std::ptrdiff_t>(from),
                    list->begin() + static_cast<std::ptrdiff_t>(from) + 1);
    }
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A move below itself would make the subtree own itself in a loop, cut off from the scene.
    if (parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        PlatformLog::Assert("An object cannot be put under itself or one of its children", name_);
        return;
    }
    if (destroyed_ || (parent != nullptr && parent->destroyed_)) {
        PlatformLog::Assert("Cannot move an object that is being destroyed, or under one", name_);
        return;
    }
    auto* from = OwnerList();
    if (from == nullptr) return;
    // The world values are read before relinking, because afterwards they would be worked out
    // through the new parent.
    const Vector3 position = transform_->Position();
    const Quaternion rotation = transform_->Rotation();
    const Vector3 scale = transform_->LossyScale();

    auto it = std::find_if(from->begin(), from->end(), [this](const auto& p) { return p.get() == this; });
    // Ownership moves out before the erase; otherwise removing the list entry would destroy this
    // object.
    std::unique_ptr<GameObject> self = std::move(*it);
    from->erase(it);
    Scene* scene = parent != nullptr ? parent->scene_ : scene_;
    LinkParent(parent);
    (parent != nullptr ? parent->children_ : scene->roots_).push_back(std::move(self));
    // Each descendant holds its own scene pointer, so a move to another scene must reach the whole
    // subtree.
    if (scene != scene_) SetSceneInSubtree(scene);

    if (worldPositionStays) {
        transform_->SetPosition(position);
        transform_->SetRotation(rotation);
        transform_->SetLocalScale(
            parent != nullptr ? Vector3::InverseScale(scale, parent->transform().LossyScale()) : scale);
    }
    SceneGraph::Refresh(*this);
}

void GameObject::SetSceneInSubtree(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneInSubtree(scene);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (component == nullptr) {
        PlatformLog::Assert("AddComponent was given no component", name_);
        return nullptr;
    }
    Component& ref = *component;
    // The owner and the place in the list are set before Refresh, which may wake the component.
    ref.gameObject_ = this;
    components_.push_back(std::move(component));
    SceneGraph::Refresh(ref);
    return &ref;
}

}  // namespace Velmora::Engine
