/*
 * Requests one scene on entering a state and unloads one or many on leaving it, with `none`
 * meaning nothing to do. `Read` turns the scene names of the graph into `SceneName` values.
 * `OnEnter` and `OnExit` only forward to `EnterLoader` and `ExitLoader`, so a derived action can
 * put its own steps in front and reuse the rest. Unloads can also be recorded in the pending list
 * of `SceneUnloadOperations`.
 */
#include "7_shell/frontend/fsmactions/SceneLoader.h"

#include "7_shell/frontend/fsmactions/SceneUnloadOperations.h"

#include "1_foundation/core/SceneNameExtensions.h"
#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SceneManagerFsmService.h"
#include "4_game/root/RootScene.h"

#include <array>
#include <vector>

namespace Velmora::FrontEnd {

bool SceneLoader::ReadScene(const Engine::Json& _fields, std::string_view _key, SceneName& _out,
                            std::string& _error) {
    std::string name;
    if (!ReadText(_fields, _key, name, false, _error)) return false;
    // An empty name is not an error: `_out` keeps the value it had.
    if (name.empty()) return true;
    const std::optional<SceneName> parsed = SceneNameExtensions::Parse(name);
    if (!parsed) {
        _error = std::string(_key) + ": \"" + name + "\" names no scene";
        return false;
    }
    _out = *parsed;
    return true;
}

bool SceneLoader::Read(const Engine::Json& _fields, std::string& _error) {
    return ReadScene(_fields, "sceneToLoadUponEnter", sceneToLoadUponEnter, _error) &&
           ReadScene(_fields, "sceneToUnloadUponExit", sceneToUnloadUponExit, _error) &&
           ReadFlag(_fields, "addToUnloadFence", addToUnloadFence, _error);
}

std::span<const std::string_view> SceneLoader::KnownFields() const {
    static constexpr std::array<std::string_view, 3> known{"sceneToLoadUponEnter", "sceneToUnloadUponExit",
                                                           "addToUnloadFence"};
    return known;
}

void SceneLoader::LoadAdditive(SceneName _scene) {
    const std::string name(SceneNameExtensions::ToString(_scene));
    Engine::SceneManager::LoadSceneAsync(Engine::SceneManagerFsmService::LayoutPath(name));
}

void SceneLoader::OnEnter() {
    EnterLoader();
}

void SceneLoader::EnterLoader() {
    if (sceneToLoadUponEnter != SceneName::none) LoadAdditive(sceneToLoadUponEnter);
    // The load is asynchronous and is not waited for, so a finished action means that the scene
    // was requested, not that it is there.
    Finish();
}

void SceneLoader::OnExit() {
    ExitLoader();
}

void SceneLoader::ExitLoader() {
    if (sceneToUnloadUponExit == SceneName::none) return;
    const std::string name(SceneNameExtensions::ToString(sceneToUnloadUponExit));
    const bool any = sceneToUnloadUponExit == SceneName::any;
    // The root scene is kept whatever its layout calls it.
    const Root::RootScene* root = Root::RootScene::Instance();
    // Null when there is no root scene. The comparison with `rootScene` then excludes nothing, and
    // under `any` the two reserved names alone decide what stays.
    const Engine::Scene* rootScene = root != nullptr ? root->gameObject().GetScene() : nullptr;
    // A copy: unloading takes scenes out of the list.
    const std::vector<Engine::Scene*> loaded = Engine::SceneManager::LoadedScenes();
    int unloaded = 0;
    for (Engine::Scene* scene : loaded) {
        // With `any`, all but the root and command center scenes match: of the root and two
        // screens, both screens go. With a given name, every loaded scene of that name matches, so
        // two copies are both unloaded.
        const bool matches = any ? scene != rootScene && scene->Name() != ROOT_SCENE_NAME &&
                                       scene->Name() != COMMAND_CENTER_SCENE_NAME
                                 : scene->Name() == name;
        // A scene that `UnloadScene` refuses is neither counted nor given a pending operation.
        if (!matches || !Engine::SceneManager::UnloadScene(*scene)) continue;
        ++unloaded;
        // One operation is added for each scene unloaded, so an `any` exit that removes two scenes
        // adds two entries.
        if (addToUnloadFence) SceneUnloadOperations::Pending().push_back(SceneUnloadOperations::Start());
    }
    // Finding nothing is normal for `any`, and the two reserved names are passed over silently
    // too. For other names the warning also appears when the scene was found but its unloading was
    // refused, since only successes are counted.
    if (unloaded == 0 && !any && name != ROOT_SCENE_NAME && name != COMMAND_CENTER_SCENE_NAME)
        Engine::PlatformLog::Write(Engine::LogType::Warning, "Could not find the scene to unload : " + name,
                                   "SceneLoader");
}

void SceneLoader::Register() {
    Engine::FsmActionRegistry::Register<SceneLoader>("SceneLoader");
}

}  // namespace Velmora::FrontEnd
