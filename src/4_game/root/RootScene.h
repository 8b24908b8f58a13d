#pragma once

#include "2_rules/save/ISerializationErrorHandler.h"
#include "4_game/root/ConfirmPanelSaveErrorPresenter.h"
#include "4_game/root/ICutsceneReturn.h"
#include "4_game/root/IDataDisclaimer.h"
#include "4_game/root/IGameMenu.h"
#include "4_game/root/ILoadingOverlays.h"
#include "4_game/root/IOptionsMenu.h"
#include "4_game/root/ISceneTransition.h"
#include "4_game/root/IUnlockPopup.h"

#include "1_foundation/core/BetaInformationLevel.h"
#include "1_foundation/core/SceneName.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RoutineHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "4_game/gamestate/RunState.h"

#include <functional>
#include <string>
#include <string_view>

namespace Velmora::Engine {
class Scene;
class StateMachine;
}  // namespace Velmora::Engine

namespace Velmora::UI {
class IAndroidBackButtonListener;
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
    static void ShowSector(int _sectorNumber, int _chapterNumber, Callback _callback,
                           Callback _afterCallback);
    static void ShowEndChapter(int _chapterNumber, Callback _callback);
    static void FinishLoading(int _sectorNumber, int _chapterNumber, Callback _callback);
    static void ShowBlackScreen(float _duration, Callback _callback, bool _instant, bool _hide);
    static void HideBlackScreen(Callback _callback);
    void SetLoadingController(ILoadingOverlays* _loadingController);
    void SetSceneTransition(ISceneTransition* _sceneTransition);
    ILoadingOverlays* LoadingController() const { return loadingController; }

    // --- In-game menu (the menu itself belongs to the front end and registers here)
    // Activates the menu, or deactivates it and hides its button.
    static void ActivateGameMenu(bool _activate);
    static bool GameMenuActive();
    // The menu is open; false without a root or a menu.
    static bool MenuIsOpen();
    static void OpenGameMenu();
    static void SetGameMenu(IGameMenu* _gameMenu);

    // --- Options screen: the one way in (the screen registers itself here)
    static void OpenOptionsMenu(bool _fromGameMenu);
    static void SetOptionsMenu(IOptionsMenu* _optionsMenu);
    static IOptionsMenu* OptionsMenu();

    // --- Front-end panels of the root
    static void SetUnlockPopup(IUnlockPopup* _popup);
    static void SetDataDisclaimer(IDataDisclaimer* _disclaimer);
    // Asks the data disclaimer to show itself if it has to (outside confined mode).
    static void TryShowDataDisclaimer();

    // --- Help recaps, loaded beside the current screen
    static constexpr const char* FIGHT_HELP_SCENE = "RecapFight";
    static constexpr const char* NAVIGATION_HELP_SCENE = "RecapNavigation";
    static constexpr const char* EXPEDITION_HELP_SCENE = "RecapExpedition";
    static void OpenFightHelp();
    static void OpenNavigationHelp();
    static void OpenExpeditionHelp();

    // --- Back button (the toolkit's listener stack; only Android's back key reaches it)
    static void RegisterAndroidBackButtonListener(UI::IAndroidBackButtonListener& _listener);
    static void UnregisterAndroidBackButtonListenerNextFrame(UI::IAndroidBackButtonListener& _listener);
    static UI::IAndroidBackButtonListener* CurrentAndroidBackButtonListener();
    static bool HasAndroidBackButtonListener();

    // --- Cutscenes
    // Covers the screen and sends "start-cutscene-" and the scene's name. A cutscene the root's
    // state machine has no way to from where it stands is refused with a warning: false, nothing
    // covered, nothing sent, the callback not called.
    static bool LaunchCutscene(SceneName _sceneName, Callback _callback = {});
    // The root's state machine can go to that cutscene from where it stands.
    static bool CanLaunchCutscene(SceneName _sceneName);
    static void QuitCutscene(bool _goToCredits, Callback _callback = {});

    // --- Language
    static constexpr const char* SELECTED_LANGUAGE_SETTING = "SelectedLanguage";
    static void ChangeGameLanguage(const std::string& _newLanguage, Callback _callback);
    // From the options screen: under a black screen the menus close, the language changes and the
    // game returns to the main menu through the reloading screen (a run in progress is kept).
    static void ChangeLanguageFromMenu(const std::string& _newLanguage);

    // --- Chapter end: called when the player leaves the last system of a chapter. Grants the
    // run's achievements and badge, moves the profile to the next chapter and ends the run as a
    // victory; a new unlock is announced first, then the end-of-chapter overlay when prompted.
    static void EndCurrentChapter(bool _nextChapterPrompt);
    // Back from a story cutscene into the run: the hub returns to the system view (which quits the
    // cutscene), or only forces the system view's dialog to its end. Without the hub the cutscene
    // is quit.
    static void BackFromCutscene(bool _returnToSystemView);
    // The hub, while it lives (none clears it).
    static void SetCutsceneReturn(ICutsceneReturn* _hub);
    static ICutsceneReturn* CutsceneReturn();

    // --- Runs: all end in the root event "restart", then the reloading screen
    static void EndRunAndRestart(GameOverType _gameOverType, bool _restart);
    static void StartNewRunAndLoadScenes();
    static void EndRunAndMainMenu(GameOverType _gameOverType);
    static void ContinueRunAndLoadScenes();
    // The in-game menu's return to the main menu: a 0.25 s black screen, then the end of run.
    // Nothing once the game is leaving.
    static void ReturnToMainMenu();
    // The game leaves: a black screen of `_duration` seconds, then the application is asked to
    // close. From here no way back to the main menu is taken.
    static void LeaveTheGame(float _duration);

    // --- Prompts, through the confirm panel
    static void PromptUpdateInfo(Core::BetaInformationLevel _betaInfo);
    static void PromptRunUpgradeWarning(Core::BetaInformationLevel _betaInfo,
                                        std::function<void(bool)> _callback);
    static void PromptRunUpgradeGift(Callback _callback);
    static void PromptBetaSaveWarning(Callback _callback);

    // --- Development aids
    // Opens the bug-report form.
    void BugReport();
    // Unloads the last loaded screen and loads it again beside the root (while a root exists).
    static void ReloadLastLoadedScene();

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

    // Set while the fight music stays in its low-life state (the player's battleship at low life in
    // a fight); the fight music and the outcome panel share it.
    bool fightMusicStuckInLowMode = false;

    // Forgets the cached root, the start-up failure and the menu flag (tests).
    static void Reset();
    static void Register();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnSceneLoadedCb(Engine::Scene& _scene);

    Engine::Event<SceneHolder*, SceneHolder*> sceneLoaded;
    Engine::ObjectHandle<SceneHolder> lastLoadedScene;
    ILoadingOverlays* loadingController = nullptr;
    ISceneTransition* sceneTransition = nullptr;
    ConfirmPanelSaveErrorPresenter errorPresenter;
    Engine::Subscription serializationErrorSubscription;
    Engine::Subscription sceneLoadedSubscription;
    Engine::RoutineHandle reload;
};

}  // namespace Velmora::Root
