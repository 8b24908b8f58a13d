/*
 * Creates, loads, unloads and steps scenes, all kept in one process-wide state. LoadScene reads,
 * builds and wakes a scene in one call; LoadSceneAsync queues a request that StepUpdate reads in
 * one step and builds in a later one. Both end in SceneBuilder::Finish, which wakes the scene and
 * raises the loaded event. Unloading takes a scene off the loaded list at once, but its memory
 * stays until FreeUnloaded runs at the end of the frame.
 */
#include "1_foundation/engine/SceneManager.h"

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SceneGraph.h"
#include "1_foundation/engine/SceneLayoutReader.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace Velmora::Engine {

namespace {

// A queued load moves through its flags: `fileRead` is set in the first step that handles it,
// `done` once its result is known. An empty `error` after reading means there is a layout to
// build.
struct PendingLoad {
    std::string resourcePath;
    SceneManager::LoadedCb completedCb;
    bool fileRead = false;
    bool done = false;
    Json layout;
    std::string fileName;
    std::string error;
};

struct ManagerState {
    // Owns every scene. The unique_ptrs keep a Scene at the same address when this vector grows,
    // which the pointers in `loaded` and the references handed to callers depend on.
    std::vector<std::unique_ptr<Scene>> scenes;  // loaded and unloading
    std::vector<Scene*> loaded;
    std::vector<PendingLoad> pending;
    Event<Scene&> onSceneLoaded;
};

ManagerState& State() {
    static ManagerState state;
    return state;
}

void LogResult(const SceneLoadResult& result) {
    for (const auto& problem : result.problems) PlatformLog::Write(LogType::Warning, problem);
    for (const auto& missing : result.missing) PlatformLog::Write(LogType::Error, missing);
    if (!result.error.empty()) PlatformLog::Write(LogType::Error, result.error);
}

}  // namespace

// Builds a parsed layout into a new scene, wakes it and announces it.
class SceneBuilder {
public:
    // Builds the whole tree before waking any of it, so a component's Awake can already find its
    // siblings and children. Missing parts or hosts are only recorded; the result still carries
    // the scene and counts as Ok.
    static SceneLoadResult Finish(std::string_view resourcePath, const Json& layout,
                                  const std::string& fileName) {
        SceneLoadResult result;
        if (!SceneLayoutReader::CheckLayout(layout, fileName, result.error)) return result;
        // The last part of the resource path names a scene whose layout gives no usable name:
        // "scenes/Root" becomes "Root".
        const std::string fallback = std::filesystem::path(std::string(resourcePath)).filename().string();
        ManagerState& s = State();
        s.scenes.push_back(std::make_unique<Scene>(SceneLayoutReader::SceneName(layout, fallback),
                                                   std::string(resourcePath)));
        Scene& scene = *s.scenes.back();
        SceneLayoutReader::Build(layout, scene, fileName, result.problems);
        result.missing = SceneLayoutReader::MissingParts(layout, fileName);
        Wake(scene);
        // The hosts are filled while the scene wakes (its hub registers itself) or before.
        for (std::string& host : SceneLayoutReader::MissingHosts(layout, fileName))
            result.missing.push_back(std::move(host));
        result.scene = &scene;  // still valid if a handler unloaded it: it is freed at the end of the frame
        return result;
    }

    // The scene joins the loaded list before its objects wake, so hooks that run during waking can
    // already find it by name.
    static void Wake(Scene& scene) {
        ManagerState& s = State();
        scene.loaded_ = true;
        s.loaded.push_back(&scene);
        // Waking runs game code that may destroy or add roots, so the roots are copied to handles
        // first, and one that is gone by its turn is skipped.
        std::vector<ObjectHandle<GameObject>> roots;
        for (std::size_t i = 0; i < scene.RootCount(); ++i) roots.emplace_back(scene.GetRoot(i));
        for (const auto& root : roots) {
            if (GameObject* g = root.Get()) SceneGraph::Refresh(*g);
        }
        // Asked again although loaded_ was set above, because a hook run during waking may have
        // unloaded the scene.
        if (scene.IsLoaded()) s.onSceneLoaded.Raise(scene);
    }

    // Returns false when the scene is already unloading. Otherwise it only marks the roots; the
    // scene object stays valid until FreeUnloaded erases it.
    static bool Unload(Scene& scene) {
        if (scene.unloading_) return false;
        ManagerState& s = State();
        scene.unloading_ = true;
        std::erase(s.loaded, &scene);
        for (std::size_t i = 0; i < scene.RootCount(); ++i) SceneGraph::MarkForDestroy(*scene.GetRoot(i));
        return true;
    }

    // Frees unloading scenes with whatever objects are left in them.
    static void FreeUnloaded() {
        ManagerState& s = State();
        for (std::size_t i = 0; i < s.scenes.size();) {
            Scene& scene = *s.scenes[i];
            if (!scene.unloading_) {
                ++i;
                continue;
            }
            // `n` limits the work to the number of roots at the start, so destruction that keeps
            // making new roots cannot loop forever. With one root whose destruction creates
            // another, one is destroyed and the scene stays for the next call. The second test
            // covers a destruction that removes other roots as well.
            for (std::size_t n = scene.RootCount(); n > 0 && scene.RootCount() > 0; --n) {
                SceneGraph::DestroyNow(*scene.GetRoot(scene.RootCount() - 1));
            }
            if (scene.RootCount() == 0) {
                s.scenes.erase(s.scenes.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;  // its destruction made new objects; they go next frame
            }
        }
    }
};

// Goes through Wake like a loaded scene, so the loaded event is raised for it too, with an empty
// resource path and no objects yet.
Scene& SceneManager::CreateScene(std::string name) {
    ManagerState& s = State();
    s.scenes.push_back(std::make_unique<Scene>(std::move(name), std::string()));
    Scene& scene = *s.scenes.back();
    SceneBuilder::Wake(scene);
    return scene;
}

SceneLoadResult SceneManager::LoadScene(std::string_view resourcePath) {
    Json layout;
    std::string fileName;
    SceneLoadResult result;
    if (SceneLayoutReader::ReadFile(resourcePath, layout, fileName, result.error)) {
        result = SceneBuilder::Finish(resourcePath, layout, fileName);
    }
    LogResult(result);
    return result;
}

// Only queues the request; nothing is read until StepUpdate. The path is copied, as the caller's
// view may be gone by then.
void SceneManager::LoadSceneAsync(std::string_view resourcePath, LoadedCb completedCb) {
    PendingLoad load;
    load.resourcePath = std::string(resourcePath);
    load.completedCb = std::move(completedCb);
    State().pending.push_back(std::move(load));
}

// Finished loads are removed after the whole pass, so a completion callback still sees its own
// load counted.
std::size_t SceneManager::PendingLoadCount() {
    return State().pending.size();
}

bool SceneManager::UnloadScene(Scene& scene) {
    return SceneBuilder::Unload(scene);
}

bool SceneManager::UnloadScene(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    return scene != nullptr && SceneBuilder::Unload(*scene);
}

// This is the live list, not a copy: loading or unloading a scene while iterating over it
// invalidates the iteration.
const std::vector<Scene*>& SceneManager::LoadedScenes() {
    return State().loaded;
}

// When names repeat, the scene loaded first wins. Scenes being unloaded are no longer found.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (Scene* scene : State().loaded) {
        if (scene->Name() == name) return scene;
    }
    return nullptr;
}

Event<Scene&>& SceneManager::OnSceneLoaded() {
    return State().onSceneLoaded;
}

void SceneManager::StepUpdate() {
    ManagerState& s = State();
    // Loads asked for during this step wait for the next one. Callbacks may add loads, which moves
    // the list, so entries are reached by index each time.
    const std::size_t count = s.pending.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!s.pending[i].fileRead) {
            PendingLoad& load = s.pending[i];
            load.fileRead = true;
            // A successful read ends this load's work for the step, and the next step builds it. A
            // failed read falls through and is reported in the same step.
            if (SceneLayoutReader::ReadFile(load.resourcePath, load.layout, load.fileName, load.error))
                continue;
        }
        SceneLoadResult result;
        if (s.pending[i].error.empty()) {
            const std::string path = s.pending[i].resourcePath;
            const Json layout = std::move(s.pending[i].layout);
            result = SceneBuilder::Finish(path, layout, s.pending[i].fileName);
        } else {
            result.error = s.pending[i].error;
        }
        LogResult(result);
        s.pending[i].done = true;
        // Moved to a local first, because the callback may queue another load and so relocate the
        // entry it was stored in.
        LoadedCb completedCb = std::move(s.pending[i].completedCb);
        if (completedCb) completedCb(result);
    }
    std::erase_if(s.pending, [](const PendingLoad& load) { return load.done; });

    // Runs after the loads, so components of a scene built in this step get their Start and first
    // Update in the same step.
    SceneGraph::RunStart();
    SceneGraph::RunUpdate();
}

void SceneManager::StepLateUpdate() {
    SceneGraph::RunLateUpdate();
}

void SceneManager::EndFrame() {
    // Marked objects go first; FreeUnloaded then destroys any roots left in unloading scenes and
    // erases the scenes that are empty.
    SceneGraph::FreePending();
    SceneBuilder::FreeUnloaded();
}

void SceneManager::SendApplicationPause(bool paused) {
    SceneGraph::SendApplicationPause(paused);
}

void SceneManager::SendApplicationQuit() {
    SceneGraph::SendApplicationQuit();
}

void SceneManager::Reset() {
    ManagerState& s = State();
    s.pending.clear();
    // Unload in reverse load order, each scene's objects at once, so OnDisable and OnDestroy run.
    for (int round = 0; round < 4 && !s.scenes.empty(); ++round) {
        for (auto it = s.scenes.rbegin(); it != s.scenes.rend(); ++it) SceneBuilder::Unload(**it);
        SceneGraph::FreePending();
        SceneBuilder::FreeUnloaded();
    }
    s.scenes.clear();
    s.loaded.clear();
    // Cleared a second time because hooks run during the rounds may have queued new loads.
    s.pending.clear();
    s.onSceneLoaded.Clear();
    SceneGraph::Reset();
}

}  // namespace Velmora::Engine
