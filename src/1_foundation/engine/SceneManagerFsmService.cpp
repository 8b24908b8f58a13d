/*
 * Passes the scene requests of state machines on to the SceneManager, widening a bare name to a
 * layout path for loading and cutting a path down to a name for unloading.
 */
#include "1_foundation/engine/SceneManagerFsmService.h"

#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"

#include <vector>

namespace Velmora::Engine {

std::string SceneManagerFsmService::LayoutPath(std::string_view sceneName) {
    if (sceneName.find('/') != std::string_view::npos) return std::string(sceneName);
    return "scenes/" + std::string(sceneName);
}

void SceneManagerFsmService::LoadSceneAsync(std::string_view sceneName, bool additive, LoadedCb loaded) {
    if (!additive) {
        // A copy, because UnloadScene takes each scene out of the loaded list while this loop
        // runs.
        const std::vector<Scene*> scenes = SceneManager::LoadedScenes();
        for (Scene* scene : scenes) SceneManager::UnloadScene(*scene);
    }
    SceneManager::LoadSceneAsync(LayoutPath(sceneName),
                                 [loaded = std::move(loaded)](const SceneLoadResult& result) {
                                     // The callback may be empty; otherwise it learns only success
                                     // or failure.
                                     if (loaded) loaded(result.Ok());
                                 });
}

bool SceneManagerFsmService::UnloadScene(std::string_view sceneName) {
    std::string_view name = sceneName;
    const std::size_t slash = name.rfind('/');
    // "scenes/Root" has its last slash at 6, so "Root" is looked up.
    if (slash != std::string_view::npos) name = name.substr(slash + 1);
    return SceneManager::UnloadScene(name);
}

}  // namespace Velmora::Engine
