#pragma once

#include "core/root/ConfirmPanelSaveErrorPresenter.h"
#include "core/root/ILoadingOverlays.h"
#include "core/root/ISceneTransition.h"
#include "core/save/ISerializationErrorHandler.h"

#include "core/BetaInformationLevel.h"
#include "core/SceneName.h"
#include "core/gamestate/RunState.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectHandle.h"
#include "engine/Subscription.h"

#include <functional>
#include <string>
#include <string_view>

namespace Velmora::Engine {
class Scene;
class StateMachine;
}

namespace Velmora::Root {

class SceneHolder;

// The component at the top of the root scene, the one scene loaded for the whole process; every
// screen is loaded beside it. It carries the root state machine (on the same object) and reaches
// the overlays shared by all screens (the loading controller and the scene transition, which
// register themselves). Code everywhere reaches it through its static operations. It answers the
// save and load errors (the game's error handler, through the confirm panel), restarts and leaves
// runs through the reloading screen, starts and quits cutscenes and changes the language.
//
// Without a root scene the game is in confined mode (one screen started on its own while
// developing): the operations that need the root then do nothing or report.
class RootScene : public Engine::ComponentOf<RootScene>, public ISerializationErrorHandler {
public:
    using GameOverType = RunState::GameOverType;
    using Callback = std::function<void()>;

    RootScene() = default;
    // A copy has no subscriptions and no registered overlays.
    RootScene(const RootScene& _other);
    ~RootScene() override;

    // --- Access and modes
    // The root of the loaded scenes, searched once and cached; none in confined mode.
    static RootScene* Instance();
    // True without a root; reported as an assertion outside development builds.
    static bool GameInConfinedMode();
    // No root, or its loading overlay is up.
    static bool IsLoading();
    // The state machine on the root's object; "Root Animator is missing !" while there is none.
    static Engine::StateMachine* RootStateMachine();
    // The game state's main screen is not none.
    static bool RunIsActive();

    // --- Root state machine
    // Sends the event to the root state machine; without a root, a warning and nothing sent.
    static void TriggerEvent(std::string_view _trigger);
    void Trigger(std::string_view _trigger);

    // --- Overlays (relayed to the loading controller)
    static void ShowLoading(Callback _callback);
    static void ShowSector(int _sectorNumber, int _chapterNumber, Callback _callback, Callback _afterCallback);
    static void ShowEndChapter(int _chapterNumber, Callback _callback);
    static void FinishLoading(int _sectorNumber, int _chapterNumber, Callback _callback);
    static void ShowBlackScreen(float _duration, Callback _callback, bool _instant, bool _hide);
    static void HideBlackScreen(Callback _callback);
    void SetLoadingController(ILoadingOverlays* _loadingController);
    void SetSceneTransition(ISceneTransition* _sceneTransition);
    ILoadingOverlays* LoadingController() const { return loadingController; }

    // --- In-game menu (the menu itself belongs to the front end; the root keeps whether it may open)
    static void ActivateGameMenu(bool _activate);
    static bool GameMenuActive();
    static bool MenuIsOpen();

    // --- Cutscenes
    static void LaunchCutscene(SceneName _sceneName, Callback _callback = {});
    static void QuitCutscene(bool _goToCredits, Callback _callback = {});

    // --- Language
    static constexpr const char* SELECTED_LANGUAGE_SETTING = "SelectedLanguage";
    static void ChangeGameLanguage(const std::string& _newLanguage, Callback _callback);

    // --- Runs: all end in the root event "restart", then the reloading screen
    static void EndRunAndRestart(GameOverType _gameOverType, bool _restart);
    static void StartNewRunAndLoadScenes();
    static void EndRunAndMainMenu(GameOverType _gameOverType);
    static void ContinueRunAndLoadScenes();
    // The in-game menu's return to the main menu: a 0.25 s black screen, then the end of run.
    static void ReturnToMainMenu();

    // --- Prompts, through the confirm panel
    static void PromptUpdateInfo(Core::BetaInformationLevel _betaInfo);
    static void PromptRunUpgradeWarning(Core::BetaInformationLevel _betaInfo, std::function<void(bool)> _callback);
    static void PromptRunUpgradeGift(Callback _callback);
    static void PromptBetaSaveWarning(Callback _callback);

    // --- Scenes
    // Raised with (new, previous) when a loaded scene brings a scene holder.
    Engine::Event<SceneHolder*, SceneHolder*>& SceneLoaded() { return sceneLoaded; }
    SceneHolder* LastLoadedScene() const;

    // A screen could not be loaded. Before any screen has been shown (start-up), or when the menu
    // itself fails, the game ends with that message; otherwise the flow goes back to the menu.
    static void ReportScreenLoadFailure(std::string_view _screen);
    // A screen was shown.
    static void ReportScreenLoaded(std::string_view _screen);
    // The reason the game had to stop at start-up, empty when none.
    static const std::string& StartupFailure();

    // ISerializationErrorHandler
    void OnSerializationErrorNotifCb() override;
    void OnSaveStateLoadErrorConfirmCb(bool _confirmed) override;
    void OnRunStateLoadErrorConfirmCb(bool _confirmed) override;
    void OnLaterIncompatibleVersionDroppedCb() override;

    // Forgets the cached root, the start-up failure and the menu flag (tests).
    static void Reset();
    static void Register();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSceneLoadedCb(Engine::Scene& _scene);

    Engine::Event<SceneHolder*, SceneHolder*> sceneLoaded;
    Engine::ObjectHandle<SceneHolder> lastLoadedScene;
    ILoadingOverlays* loadingController = nullptr;
    ISceneTransition* sceneTransition = nullptr;
    ConfirmPanelSaveErrorPresenter errorPresenter;
    Engine::Subscription serializationErrorSubscription;
    Engine::Subscription sceneLoadedSubscription;
};

}  // namespace Velmora::Root
