#pragma once

#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {

class GameObject;

// A loaded scene: a name and the root game objects it owns. Made by the SceneManager, from a layout
// asset or empty; unloading it destroys its objects. Objects of a scene that is still being built
// are not active in the hierarchy, so nothing in it wakes before the whole layout is in place.
class Scene final : public EngineObject {
public:
    Scene(std::string name, std::string resourcePath);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene() override;

    const std::string& Name() const { return name_; }
    // The resource path the scene was loaded from; empty for a scene made in code.
    const std::string& Path() const { return path_; }
    // True once built and until it starts unloading.
    bool IsLoaded() const { return loaded_ && !unloading_; }
    ObjectHandle<Scene> Handle() { return ObjectHandle<Scene>(this); }

    // A new root object, active, at the origin.
    GameObject& CreateGameObject(std::string name);
    std::size_t RootCount() const { return roots_.size(); }
    GameObject* GetRoot(std::size_t index) const {
        return index < roots_.size() ? roots_[index].get() : nullptr;
    }
    void GetRootGameObjects(std::vector<GameObject*>& out) const;

private:
    friend class GameObject;
    friend class SceneGraph;
    friend class SceneManager;
    friend class SceneBuilder;

    std::string name_;
    std::string path_;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Velmora::Engine
