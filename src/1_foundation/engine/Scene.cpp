/*
 * Creates and lists a scene's root objects, which roots_ owns and callers see by reference or
 * pointer.
 */
#include "1_foundation/engine/Scene.h"

#include "1_foundation/engine/GameObject.h"

namespace Velmora::Engine {

Scene::Scene(std::string name, std::string resourcePath)
    : name_(std::move(name)), path_(std::move(resourcePath)) {}

Scene::~Scene() {
    ReleaseAnchor();
    roots_.clear();
}

GameObject& Scene::CreateGameObject(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), this));
    GameObject& ref = *object;
    roots_.push_back(std::move(object));
    return ref;
}

// Appends to `out` without clearing it, so a caller that reuses a list empties it first.
void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    for (const auto& root : roots_) out.push_back(root.get());
}

}  // namespace Velmora::Engine
