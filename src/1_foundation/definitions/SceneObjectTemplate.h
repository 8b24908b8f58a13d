#pragma once

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Velmora {

// A ready-made scene object stored as an asset: a scene layout file (content/scenes/prefabs/...)
// whose first object is the template. It is built into a scene of its own that is never loaded,
// so the template's components never wake; copies are made with Instantiate.
class SceneObjectTemplate {
public:
    explicit SceneObjectTemplate(std::unique_ptr<Engine::Scene> _scene) : scene(std::move(_scene)) {}
    SceneObjectTemplate(const SceneObjectTemplate&) = delete;
    SceneObjectTemplate& operator=(const SceneObjectTemplate&) = delete;

    // The template object; nothing for a layout without objects.
    Engine::GameObject* Root() const { return scene->GetRoot(0); }

    // Reads a layout file into a template; nothing, after a logged error, when it cannot be read
    // or holds no object.
    static std::shared_ptr<const SceneObjectTemplate> FromLayoutFile(const std::filesystem::path& _file);
    // Makes templates loadable through Engine::Assets (idempotent, and again after Assets::Reset).
    static void RegisterLoader();

private:
    std::unique_ptr<Engine::Scene> scene;
};

}  // namespace Velmora
