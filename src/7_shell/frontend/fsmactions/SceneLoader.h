#pragma once

#include "1_foundation/core/SceneName.h"
#include "1_foundation/engine/FsmAction.h"

#include <string>

namespace Velmora::FrontEnd {

// "SceneLoader": loads a scene beside the others when its state is entered (and finishes at
// once, the load completing on its own), and unloads one when the state is left: a named scene,
// or with `any` every loaded scene but the root ("_root", or the scene of the root scene) and the
// command centre. With `addToUnloadFence` each unload joins the set a SceneUnloadFence waits for.
// Scenes are named after the members of SceneName; `none` means no scene.
class SceneLoader : public Engine::FsmAction {
public:
    static constexpr const char* ROOT_SCENE_NAME = "_root";
    static constexpr const char* COMMAND_CENTER_SCENE_NAME = "CommandCenter";

    bool Read(const Engine::Json& _fields, std::string& _error) override;
    std::span<const std::string_view> KnownFields() const override;
    void OnEnter() override;
    void OnExit() override;

    SceneName sceneToLoadUponEnter = SceneName::none;
    SceneName sceneToUnloadUponExit = SceneName::none;
    bool addToUnloadFence = false;

    static void Register();

protected:
    // Reads a SceneName member by name; absent leaves `_out` unchanged.
    static bool ReadScene(const Engine::Json& _fields, std::string_view _key, SceneName& _out,
                          std::string& _error);
    static void LoadAdditive(SceneName _scene);
    void EnterLoader();
    void ExitLoader();
};

}  // namespace Velmora::FrontEnd
