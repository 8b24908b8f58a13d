#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneLoadResult.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// The loaded scenes. Every scene is loaded additively beside the others, from a layout asset named
// by its resource path ("scenes/Root"), at once or over the coming frames; or made empty in code.
// Unloading destroys a scene's objects at the end of the frame. Process-wide; Reset() unloads
// everything at once (tests, and the end of the program).
class SceneManager {
public:
    using LoadedCb = std::function<void(const SceneLoadResult&)>;

    // A new, empty, loaded scene.
    static Scene& CreateScene(std::string name);
    // Loads a layout now: its objects wake (Awake, OnEnable), then OnSceneLoaded is raised.
    // Errors and skipped entries are logged as well as returned.
    static SceneLoadResult LoadScene(std::string_view resourcePath);
    // Loads a layout over the coming frame steps: the file is read on the next one and the scene
    // built, woken and announced on the one after, then `completedCb` gets the result.
    static void LoadSceneAsync(std::string_view resourcePath, LoadedCb completedCb = {});
    // Asynchronous loads not completed yet.
    static std::size_t PendingLoadCount();
    // Takes the scene out of the loaded scenes now and destroys its objects at the end of the frame.
    // False for a scene already unloading.
    static bool UnloadScene(Scene& scene);
    // Unloads the first loaded scene of that name; false when there is none.
    static bool UnloadScene(std::string_view name);

    // Loaded scenes in load order.
    static const std::vector<Scene*>& LoadedScenes();
    static Scene* GetSceneByName(std::string_view name);
    // Raised when a scene has been loaded and its objects have woken.
    static Event<Scene&>& OnSceneLoaded();

    // The first component of type T on an object active in the hierarchy, searching the loaded
    // scenes in load order and each one depth first from its roots; or nothing.
    template <typename T>
    static T* FindFirstActive() {
        for (Scene* scene : LoadedScenes()) {
            for (std::size_t i = 0; i < scene->RootCount(); ++i) {
                if (T* t = scene->GetRoot(i)->GetComponentInChildren<T>(false)) return t;
            }
        }
        return nullptr;
    }

    // --- Frame steps, driven by the EngineLoop.
    // Advances pending loads, then Start and Update of the components.
    static void StepUpdate();
    static void StepLateUpdate();
    // Frees the objects destroyed during the frame and the scenes unloaded.
    static void EndFrame();
    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();

    static void Reset();
};

}  // namespace Velmora::Engine
