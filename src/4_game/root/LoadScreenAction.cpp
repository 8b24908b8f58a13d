/*
 * Swaps the screen beside the root scene: Read checks the graph's fields, OnEnter raises the
 * loading overlay if asked, Load unloads and loads, and LoadedCb finishes the action, reports the
 * result and settles the overlay. The steps are joined by callbacks that may come late, so
 * `pending` marks the visit they belong to, and resetting it turns a callback still under way into
 * nothing.
 */
#include "4_game/root/LoadScreenAction.h"

#include "4_game/root/RootScene.h"

#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SceneManagerFsmService.h"
#include "1_foundation/engine/StateMachine.h"
#include "4_game/gamestate/GameState.h"

#include <array>
#include <vector>

namespace Velmora::Root {

bool LoadScreenAction::Read(const Engine::Json& _fields, std::string& _error) {
    // Defaults for fields the graph leaves out: no overlay is put up, and one already up is faded
    // out.
    std::string loading = "none";
    std::string finishName = "hide";
    if (!ReadText(_fields, "scene", scene, true, _error) ||
        !ReadText(_fields, "loading", loading, false, _error) ||
        !ReadText(_fields, "finish", finishName, false, _error) ||
        !ReadText(_fields, "event", event, false, _error))
        return false;
    if (loading != "none" && loading != "show") {
        _error = "loading must be \"none\" or \"show\", not \"" + loading + "\"";
        return false;
    }
    showLoading = loading == "show";
    if (finishName == "hide") {
        ending = Ending::Hide;
    } else if (finishName == "sector") {
        ending = Ending::Sector;
    } else if (finishName == "keep") {
        ending = Ending::Keep;
    } else {
        _error = "finish must be \"hide\", \"sector\" or \"keep\", not \"" + finishName + "\"";
        return false;
    }
    return true;
}

std::span<const std::string_view> LoadScreenAction::KnownFields() const {
    static constexpr std::array<std::string_view, 4> known{"scene", "loading", "finish", "event"};
    return known;
}

void LoadScreenAction::OnEnter() {
    // A new token for each visit, so a callback from an earlier one finds its weak pointer expired
    // even though the action object is the same.
    pending = std::make_shared<LoadScreenAction*>(this);
    RootScene* root = RootScene::Instance();
    ILoadingOverlays* overlays = root != nullptr ? root->LoadingController() : nullptr;
    if (showLoading && overlays != nullptr && !overlays->IsLoading()) {
        std::weak_ptr<LoadScreenAction*> weak = pending;
        overlays->ShowLoading(GameState::CurrentChapterNumber(), [weak] {
            if (const auto self = weak.lock()) (*self)->Load();
        });
        return;
    }
    // Reached too when the overlay is already up or none is registered, as there is then nothing
    // to wait for.
    Load();
}

void LoadScreenAction::OnExit() {
    pending.reset();
}

void LoadScreenAction::Load() {
    // Every screen but the root scene goes; the new one takes their place.
    const Engine::GameObject* owner = Machine().Owner();
    // Without an owner this is null, and every loaded scene is unloaded.
    const Engine::Scene* rootScene = owner != nullptr ? owner->GetScene() : nullptr;
    // A local list, so unloading does not disturb the loop.
    const std::vector<Engine::Scene*> loaded = Engine::SceneManager::LoadedScenes();
    for (Engine::Scene* loadedScene : loaded) {
        if (loadedScene != rootScene) Engine::SceneManager::UnloadScene(*loadedScene);
    }
    std::weak_ptr<LoadScreenAction*> weak = pending;
    Engine::SceneManager::LoadSceneAsync(Engine::SceneManagerFsmService::LayoutPath(scene),
                                         [weak](const Engine::SceneLoadResult& _result) {
                                             if (const auto self = weak.lock())
                                                 (*self)->LoadedCb(_result.Ok());
                                         });
}

void LoadScreenAction::LoadedCb(bool _loaded) {
    // The wait is over whatever the result, so a failed load finishes the action too.
    pending.reset();
    Finish();
    if (!_loaded) {
        RootScene::ReportScreenLoadFailure(scene);
        return;
    }
    RootScene::ReportScreenLoaded(scene);
    RootScene* root = RootScene::Instance();
    ILoadingOverlays* overlays = root != nullptr ? root->LoadingController() : nullptr;
    if (overlays != nullptr && overlays->IsLoading()) {
        if (ending == Ending::Hide) {
            overlays->HideLoading({});
        } else if (ending == Ending::Sector) {
            // Without a run the titles use sector 1.
            const RunState* run = GameState::CurrentRunState();
            RootScene::FinishLoading(run != nullptr ? run->SectorNumber() : 1,
                                     GameState::CurrentChapterNumber(), {});
        }
    }
    // Last, because the event may move the machine out of this state.
    if (!event.empty()) Machine().SendEvent(event);
}

void LoadScreenAction::Register() {
    Engine::FsmActionRegistry::Register<LoadScreenAction>("LoadScreen");
}

}  // namespace Velmora::Root
