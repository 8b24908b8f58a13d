/*
 * Gives the rest of the game one place to move the root state machine, cover scene changes, open
 * menus and help, play cutscenes, and start, end or reload runs. Static calls reach the live
 * component through Instance(); menus, popups and the hub register plain pointers in RootStatics,
 * while the component itself holds the overlays and the transition. A reload stores its strategy
 * in GameState and sends "restart", and ReloadingScreenController does the rest. Work behind a
 * covered screen continues in callbacks, so code after such a call may run before them.
 */
#include "4_game/root/RootScene.h"

#include "2_rules/save/CaughtException.h"
#include "2_rules/save/ISerializationErrorHandlerExtensions.h"
#include "2_rules/save/SaveFiles.h"
#include "4_game/root/SceneHolder.h"

#include "1_foundation/core/BetaInformationLevelExtensions.h"
#include "1_foundation/core/SceneNameExtensions.h"
#include "1_foundation/definitions/AchievementDatabase.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SceneManagerFsmService.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/Culture.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/SupportedLanguagesExtensions.h"
#include "1_foundation/tools/UITranslate.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/AndroidBackButtonListeners.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/diagnostics/AnalyticsHelper.h"
#include "4_game/diagnostics/UserReportVelxSpecifics.h"
#include "4_game/gamestate/GameState.h"

#include <utility>

namespace Velmora::Root {

namespace {

using Tools::Internationalization::i18n;

constexpr std::string_view kLogContext = "RootScene";

// State that outlives a single root component, such as the registered screens and whether a screen
// was ever shown. The interface pointers are not owned and are null while nothing is registered,
// so each use checks them first.
struct RootStatics {
    Engine::ObjectHandle<RootScene> rootScene;
    bool instanceAlreadyInitialize = false;
    bool gameMenuActive = false;
    IGameMenu* gameMenu = nullptr;
    IOptionsMenu* optionsMenu = nullptr;
    IUnlockPopup* unlockPopup = nullptr;
    IDataDisclaimer* dataDisclaimer = nullptr;
    ICutsceneReturn* cutsceneReturn = nullptr;
    bool screenShown = false;
    bool leavingTheGame = false;
    std::string startupFailure;
};

// Built on first use, so it can be called during static initialisation without depending on the
// order of source files.
RootStatics& Statics() {
    static RootStatics statics;
    return statics;
}

// Null both without a root scene and before its view has registered the overlays; callers treat
// the two alike.
ILoadingOverlays* Overlays() {
    RootScene* root = RootScene::Instance();
    return root != nullptr ? root->LoadingController() : nullptr;
}

void Warn(std::string_view _text) {
    Engine::PlatformLog::Write(Engine::LogType::Warning, _text, kLogContext);
}

}  // namespace

// Only the base is copied. The members start from their own defaults, so a copy does not take over
// the source's subscriptions or its registered overlays.
RootScene::RootScene(const RootScene& _other) : ComponentOf<RootScene>(_other) {}

RootScene::~RootScene() = default;

// --- Access and modes

RootScene* RootScene::Instance() {
    RootStatics& statics = Statics();
    if (RootScene* cached = statics.rootScene.Get()) return cached;
    // The search runs at most once until the flag is cleared, so a game without a root scene does
    // not search on every call. Awake and OnDestroy clear it, which lets the next call look again.
    // With a test configuration no search is made, and the result is null unless the handle is
    // already set.
    if (!GameConfig::IsUsingTestConfiguration() && !statics.instanceAlreadyInitialize) {
        statics.rootScene = Engine::SceneManager::FindFirstActive<RootScene>();
        statics.instanceAlreadyInitialize = true;
    }
    return statics.rootScene.Get();
}

bool RootScene::GameInConfinedMode() {
    // Confined means that no root scene can be found, as when a scene is run on its own; outside
    // development builds this is also reported by an assertion.
    const bool confined = Instance() == nullptr;
    if (confined && !Engine::Device::IsDevelopmentBuild())
        Engine::PlatformLog::Assert("Confined mode detected outside the development environment",
                                    kLogContext);
    return confined;
}

bool RootScene::IsLoading() {
    RootScene* root = Instance();
    // Without a root scene the answer is true, but with a root whose overlays are not registered
    // yet it is false.
    return root == nullptr || (root->loadingController != nullptr && root->loadingController->IsLoading());
}

Engine::StateMachine* RootScene::RootStateMachine() {
    RootScene* root = Instance();
    // Each link may be missing: the root, its state machine component, or the machine inside it.
    // All three end in the same warning and a null result.
    Engine::StateMachineComponent* component =
        root != nullptr ? root->gameObject().GetComponent<Engine::StateMachineComponent>() : nullptr;
    Engine::StateMachine* machine = component != nullptr ? component->Machine() : nullptr;
    if (machine == nullptr) Warn("Root Animator is missing !");
    return machine;
}

bool RootScene::RunIsActive() {
    return GameState::MainScene() != SceneName::none;
}

// --- Root state machine

void RootScene::TriggerEvent(std::string_view _trigger) {
    RootScene* root = Instance();
    // Without a root the event is dropped with a warning and is not kept for later.
    if (root == nullptr) {
        Warn("RootScene instance does not exists. Unable to trigger \"" + std::string(_trigger) + "\"");
        return;
    }
    root->Trigger(_trigger);
}

void RootScene::Trigger(std::string_view _trigger) {
    if (Engine::StateMachine* machine = RootStateMachine()) machine->SendEvent(_trigger);
}

// --- Overlays

void RootScene::ShowLoading(Callback _callback) {
    // With no overlay there is nothing to wait for, so the callback runs before this method
    // returns. Callers must therefore be ready for it to run either at once or later.
    if (ILoadingOverlays* overlays = Overlays()) {
        overlays->ShowLoading(GameState::CurrentChapterNumber(), std::move(_callback));
    } else if (_callback) {
        _callback();
    }
}

void RootScene::ShowSector(int _sectorNumber, int _chapterNumber, Callback _callback,
                           Callback _afterCallback) {
    if (ILoadingOverlays* overlays = Overlays()) {
        overlays->ShowSector(_sectorNumber, _chapterNumber, std::move(_callback), false,
                             std::move(_afterCallback));
        return;
    }
    // Without overlays both callbacks still run, in the order the overlay version names them, so
    // the caller's flow is not left hanging.
    if (_callback) _callback();
    if (_afterCallback) _afterCallback();
}

void RootScene::ShowEndChapter(int _chapterNumber, Callback _callback) {
    if (ILoadingOverlays* overlays = Overlays()) {
        overlays->ShowEndChapter(_chapterNumber, std::move(_callback), false);
    } else if (_callback) {
        _callback();
    }
}

void RootScene::FinishLoading(int _sectorNumber, int _chapterNumber, Callback _callback) {
    ILoadingOverlays* overlays = Overlays();
    // Unlike the Show and Hide calls, this drops the callback when there are no overlays, just as
    // SceneIsLoaded does while the loading overlay is not up. Nothing essential may hang on it.
    if (overlays == nullptr) return;
    // The old screen has been unloaded by now and the overlay hides the view, so this is the
    // moment to free what the old screen used.
    if (overlays->IsLoading()) Engine::Assets::ReleaseUnused();
    overlays->SceneIsLoaded(_sectorNumber, _chapterNumber, std::move(_callback));
}

void RootScene::ShowBlackScreen(float _duration, Callback _callback, bool _instant, bool _hide) {
    if (ILoadingOverlays* overlays = Overlays()) {
        overlays->ShowBlackScreen(_duration, std::move(_callback), _instant, _hide);
    } else if (_callback) {
        _callback();
    }
}

void RootScene::HideBlackScreen(Callback _callback) {
    if (ILoadingOverlays* overlays = Overlays()) {
        overlays->HideBlackScreen(std::move(_callback));
    } else if (_callback) {
        _callback();
    }
}

void RootScene::SetLoadingController(ILoadingOverlays* _loadingController) {
    // Not owned: whoever registers must pass null before the object goes, since Overlays() hands
    // this pointer out unchecked.
    loadingController = _loadingController;
}

void RootScene::SetSceneTransition(ISceneTransition* _sceneTransition) {
    sceneTransition = _sceneTransition;
}

// --- In-game menu

void RootScene::ActivateGameMenu(bool _activate) {
    RootStatics& statics = Statics();
    // Recorded even with no menu registered, so GameMenuActive gives the last wish whether or not
    // a menu was there to receive it. SetGameMenu does not replay it.
    statics.gameMenuActive = _activate;
    if (statics.gameMenu == nullptr) return;
    if (_activate) {
        statics.gameMenu->Activate();
    } else {
        // Passing true takes the menu button away at once.
        statics.gameMenu->Deactivate(true);
    }
}

bool RootScene::GameMenuActive() {
    return Statics().gameMenuActive;
}

bool RootScene::MenuIsOpen() {
    const RootStatics& statics = Statics();
    return statics.gameMenu != nullptr && statics.gameMenu->IsOpen();
}

void RootScene::OpenGameMenu() {
    // Does nothing without a registered menu; whether the panel may open is left to the menu,
    // which shows it only while active.
    if (IGameMenu* menu = Statics().gameMenu) menu->Show();
}

void RootScene::SetGameMenu(IGameMenu* _gameMenu) {
    Statics().gameMenu = _gameMenu;
}

// --- Options screen

void RootScene::OpenOptionsMenu(bool _fromGameMenu) {
    if (IOptionsMenu* options = Statics().optionsMenu) {
        options->Open(_fromGameMenu);
        return;
    }
    Warn("No options screen is loaded");
    // Nothing opened: the game menu the player came from comes back.
    if (_fromGameMenu) ActivateGameMenu(true);
}

void RootScene::SetOptionsMenu(IOptionsMenu* _optionsMenu) {
    Statics().optionsMenu = _optionsMenu;
}

IOptionsMenu* RootScene::OptionsMenu() {
    return Statics().optionsMenu;
}

// --- Front-end panels

void RootScene::SetUnlockPopup(IUnlockPopup* _popup) {
    Statics().unlockPopup = _popup;
}

void RootScene::SetDataDisclaimer(IDataDisclaimer* _disclaimer) {
    Statics().dataDisclaimer = _disclaimer;
}

void RootScene::TryShowDataDisclaimer() {
    // In confined mode the panel is not asked for, even if one has registered itself.
    if (Instance() == nullptr) return;
    if (IDataDisclaimer* disclaimer = Statics().dataDisclaimer) disclaimer->TryShow();
}

// --- Help recaps

namespace {
void OpenHelp(const char* _scene) {
    // The help is loaded beside the current scenes, and nothing is unloaded here. The name is
    // copied into the callback because that runs after this function has returned.
    Engine::SceneManager::LoadSceneAsync(
        Engine::SceneManagerFsmService::LayoutPath(_scene),
        [scene = std::string(_scene)](const Engine::SceneLoadResult& _result) {
            if (_result.Ok()) return;
            Engine::PlatformLog::Write(Engine::LogType::Error,
                                       "The help \"" + scene + "\" could not be loaded", kLogContext);
            // Back to the game the player left for the help.
            RootScene::ActivateGameMenu(true);
        });
}
}  // namespace

void RootScene::OpenFightHelp() {
    OpenHelp(FIGHT_HELP_SCENE);
}

void RootScene::OpenNavigationHelp() {
    OpenHelp(NAVIGATION_HELP_SCENE);
}

void RootScene::OpenExpeditionHelp() {
    OpenHelp(EXPEDITION_HELP_SCENE);
}

// --- Back button

void RootScene::RegisterAndroidBackButtonListener(UI::IAndroidBackButtonListener& _listener) {
    UI::AndroidBackButtonListeners::Register(_listener);
}

void RootScene::UnregisterAndroidBackButtonListenerNextFrame(UI::IAndroidBackButtonListener& _listener) {
    UI::AndroidBackButtonListeners::Unregister(_listener);
}

UI::IAndroidBackButtonListener* RootScene::CurrentAndroidBackButtonListener() {
    return UI::AndroidBackButtonListeners::Top();
}

bool RootScene::HasAndroidBackButtonListener() {
    return UI::AndroidBackButtonListeners::Count() > 0;
}

void RootScene::Update() {
    // Runs once a frame and passes on both whether the game menu is open and whether the button is
    // down, so the listeners' dispatcher can weigh one against the other.
    UI::AndroidBackButtonListeners::Dispatch(MenuIsOpen(), UI::InputManager::IsAndroidBackButtonDown());
}

// --- Cutscenes

namespace {

// Shows the transition, then runs `_onShown`, then hides it after 2 s when a callback was run, else 1 s.
void RunBehindTransition(ISceneTransition* _transition, std::string_view _key,
                         std::optional<std::string> _forceText, RootScene::Callback _callback,
                         std::function<void()> _onShown) {
    // Without a transition the same two steps run at once and in the same order: first the
    // caller's callback, then the scene change.
    if (_transition == nullptr) {
        if (_callback) _callback();
        _onShown();
        return;
    }
    // Read before the callback is moved into the lambda below, since a moved-from std::function no
    // longer tells whether it held anything.
    const bool withCallback = static_cast<bool>(_callback);
    // Init comes before Show so that the title and the callback are in place when the transition
    // starts to appear. The callback asks the same transition to hide, so the transition must
    // still exist when it fires.
    _transition->Init(
        _key,
        [_transition, callback = std::move(_callback), onShown = std::move(_onShown), withCallback] {
            if (callback) callback();
            onShown();
            _transition->Hide(withCallback ? 2.0f : 1.0f, 2.0f);
        },
        std::move(_forceText));
    Engine::Assets::ReleaseUnused();
    _transition->Show(0.0f, 2.0f);
}

}  // namespace

bool RootScene::CanLaunchCutscene(SceneName _sceneName) {
    // Instance() is tested first so that a missing root gives a plain false without the
    // missing-machine warning.
    const Engine::StateMachine* machine = Instance() != nullptr ? RootStateMachine() : nullptr;
    if (machine == nullptr) return false;
    const std::string event = "start-cutscene-" + std::string(SceneNameExtensions::ToString(_sceneName));
    // The event counts if the current state has a transition for it or the machine has a global
    // one. The prefix must match the event sent by LaunchCutscene, or a launch would be allowed
    // and then lead nowhere.
    return machine->HasTransition(event) || machine->HasGlobalTransition(event);
}

bool RootScene::LaunchCutscene(SceneName _sceneName, Callback _callback) {
    const std::string name(SceneNameExtensions::ToString(_sceneName));
    // Checked before anything changes: a refused launch leaves the game menu active and the screen
    // uncovered, and the callback is not run.
    if (!CanLaunchCutscene(_sceneName)) {
        Warn("The cutscene \"" + name + "\" cannot be played from here: it is not launched");
        return false;
    }
    ActivateGameMenu(false);
    RootScene* root = Instance();
    std::optional<std::string> forced;
    // An empty title that is given still counts as given, so the credits show none. For other
    // scenes `forced` stays without a value and the title is the translation of "cutscene." plus
    // the scene's name.
    if (_sceneName == SceneName::Credits) forced = std::string();
    RunBehindTransition(root != nullptr ? root->sceneTransition : nullptr, "cutscene." + name,
                        std::move(forced), std::move(_callback), [name, _sceneName] {
                            // Vidiza's voice is heard before her scene opens.
                            if (_sceneName == SceneName::CS100_Vidiza)
                                Tools::Audio::WwiseEventLinks::TriggerNamedLink(
                                    Tools::Audio::WwiseEventLinkNames::Pre_Ruvidav_trigger);
                            // Sent only once the transition covers the screen, so the change of
                            // scene is not seen.
                            TriggerEvent("start-cutscene-" + name);
                        });
    return true;
}

void RootScene::QuitCutscene(bool _goToCredits, Callback _callback) {
    RootScene* root = Instance();
    const std::string event = _goToCredits ? "go-to-credits" : "exit-cutscene";
    // The empty forced text overrides the key, so no title appears on the way out. The event is
    // copied into the lambda because the transition fires it after this method has returned.
    RunBehindTransition(root != nullptr ? root->sceneTransition : nullptr, "cutscene-any", std::string(),
                        std::move(_callback), [event] { TriggerEvent(event); });
}

// --- Language

void RootScene::ChangeGameLanguage(const std::string& _newLanguage, Callback _callback) {
    // Kept on disk at once: the options screen has already written its settings when it closed,
    // before the language changed behind the black screen.
    Engine::StoredSettings::SetString(SELECTED_LANGUAGE_SETTING, _newLanguage);
    Engine::StoredSettings::Save();
    i18n::SetLang(_newLanguage);
    // The event texts are held by the configuration and switched apart from the interface texts;
    // without a configuration this step is skipped.
    if (Configuration* configuration = GameConfig::Configuration())
        configuration->EventsI18n().ChangeLanguage(_newLanguage, true);
    // A key outside the supported languages only leaves the culture as it was. It is logged, but
    // the language is still stored and set, and the callback still runs.
    if (const std::optional<Tools::SupportedLanguages> language =
            Tools::SupportedLanguagesExtensions::TryFromKey(_newLanguage)) {
        Tools::Culture::SetCurrent(*language);
    } else {
        Engine::PlatformLog::Write(Engine::LogType::Exception, "Unknown culture \"" + _newLanguage + "\"",
                                   kLogContext);
    }
    // No font manager swaps fonts yet: the fallbacks of the font table already cover every language.
    if (_callback) _callback();
}

void RootScene::ChangeLanguageFromMenu(const std::string& _newLanguage) {
    // The steps below run once the black screen is up: close the options, take the menu away,
    // switch the language, then reload. With no overlays registered they run at once.
    ShowBlackScreen(
        0.25f,
        [_newLanguage] {
            RootStatics& statics = Statics();
            if (statics.optionsMenu != nullptr) statics.optionsMenu->Hide();
            ActivateGameMenu(false);
            ChangeGameLanguage(_newLanguage, [] {
                // The root's own screens stay loaded: their texts read their keys again here; the
                // screens the reload below rebuilds read them as they are built.
                Tools::Internationalization::UITranslate::RefreshAll();
                // With `_restart` false this stores ReturnToMenu and sends "restart"; the
                // reloading screen then ends the run as returnToMenu and sends "returnToMenu".
                EndRunAndRestart(GameOverType::returnToMenu, false);
            });
        },
        true, false);
}

// --- Chapter end and cutscenes

void RootScene::EndCurrentChapter(bool _nextChapterPrompt) {
    RunState* run = GameState::CurrentRunState();
    // Can be called at the end of any system: only the run's last one ends the chapter, and the
    // others leave everything as it is.
    if (run == nullptr || !run->IsLastSystemOfRun()) return;
    // Taken before NextChapter and EndRun, because the badge and the end-chapter screen are about
    // the chapter just finished, not the one that follows.
    const int endedChapter = GameState::CurrentChapterNumber();
    SaveState* profile = GameState::CurrentSaveState();
    if (profile != nullptr) {
        if (const auto battleship = RunState::PlayerBattleship()) {
            if (const Fight::BattleshipDefinition* definition = battleship->BattleshipDef()) {
                // The run achievement is optional and skipped when the definition names none,
                // whereas the chapter badge is given for each ship with a definition, together
                // with the difficulty.
                if (!definition->AchievementRunId().empty())
                    profile->AchievementsModel().Achieve(definition->AchievementRunId());
                profile->AchievementsModel().AchieveChapterBadge(endedChapter, definition->Id(),
                                                                 run->CurrentDifficulty());
            }
        }
        // Does not depend on the ship: a hard run earns this even when no battleship or definition
        // was found above.
        if (run->RunDifficulty() == Difficulty::Hard) {
            const Definitions* definitions = GameConfig::Definitions();
            const Achievements::AchievementDatabase* achievements =
                definitions != nullptr ? definitions->Achievements() : nullptr;
            if (achievements != nullptr && !achievements->HardRunAchievement().empty())
                profile->AchievementsModel().Achieve(achievements->HardRunAchievement());
        }
    }
    // Copied while the run still exists, since EndRun comes before the key is used. For the same
    // reason `run` must not be touched after that call.
    const std::optional<std::string> unlockKey = run->VictoryUnlockKey();
    GameState::NextChapter(run->ChapterNumber());
    GameState::EndRun(GameOverType::victory);
    GameState::ScheduleSave();
    // Without an unlock key or a profile the method stops here, and no end-chapter screen is shown
    // from this method.
    if (!unlockKey || profile == nullptr) return;
    PlayerStatus::UnlocksModel& unlocks = profile->UnlocksModel();
    if (!unlocks.IsUnlockable(*unlockKey))
        Engine::PlatformLog::Assert("Chapter unlock " + *unlockKey + " must be unlockable!", kLogContext);
    // On a first victory the unlock popup comes first and the end-chapter screen waits for it to
    // hide; if the key is already unlocked, the screen is shown directly at the bottom.
    if (!unlocks.IsUnlocked(*unlockKey)) {
        IUnlockPopup* popup = Statics().unlockPopup;
        if (_nextChapterPrompt && popup != nullptr) {
            // Hooked up before the key is added, so it is in place when the popup for that key
            // hides. It removes itself after running, so later unlocks do not bring the
            // end-chapter screen back.
            popup->SetOnHide([endedChapter] {
                ShowEndChapter(endedChapter, {});
                // Looked up again, because the popup may have been unregistered by the time the
                // callback runs.
                if (IUnlockPopup* shown = Statics().unlockPopup) shown->SetOnHide({});
            });
        }
        unlocks.AddUnlocked(*unlockKey, Engine::DateTime::UtcNow());
        return;
    }
    if (_nextChapterPrompt) ShowEndChapter(endedChapter, {});
}

void RootScene::BackFromCutscene(bool _returnToSystemView) {
    ICutsceneReturn* hub = Statics().cutsceneReturn;
    // No hub means that the cutscene was not started from within a run, or that the hub has gone;
    // the root machine is then asked to leave the cutscene itself, whatever `_returnToSystemView`
    // says.
    if (hub == nullptr) {
        QuitCutscene(false);
        return;
    }
    if (!_returnToSystemView) {
        hub->ForceSystemViewDialogEnd();
        return;
    }
    hub->ReturnToSystemViewFromCutscene();
}

void RootScene::SetCutsceneReturn(ICutsceneReturn* _hub) {
    Statics().cutsceneReturn = _hub;
}

ICutsceneReturn* RootScene::CutsceneReturn() {
    return Statics().cutsceneReturn;
}

// --- Runs

void RootScene::EndRunAndRestart(GameOverType _gameOverType, bool _restart) {
    // No scene counts as current from here on, so nothing later takes the run for one still being
    // played.
    GameState::SetCurrentScene(SceneName::none, true);
    // Stored rather than used here: the reloading screen reads it back when it ends the run.
    GameState::SetGameOverType(_gameOverType);
    if (_restart) {
        // A restart after anything but a victory clears the flag; after a victory it is left as it
        // stands. Going back to the menu does not touch it either.
        if (_gameOverType != GameOverType::victory) {
            if (SaveState* profile = GameState::CurrentSaveState()) profile->hasWonLastRun = false;
        }
        StartNewRunAndLoadScenes();
        return;
    }
    GameState::SetReloadingStrategy(ReloadingStrategy::ReturnToMenu);
    TriggerEvent("restart");
}

void RootScene::StartNewRunAndLoadScenes() {
    // The strategy must be set before the event, because the reloading screen reads it on its
    // first frame and an older value would send the player elsewhere.
    GameState::SetReloadingStrategy(ReloadingStrategy::RestartGame);
    TriggerEvent("restart");
}

void RootScene::EndRunAndMainMenu(GameOverType _gameOverType) {
    // Ends the run now, with the type given, instead of storing the type for the reloading screen
    // as EndRunAndRestart does.
    GameState::EndRun(_gameOverType);
    GameState::SetReloadingStrategy(ReloadingStrategy::ReturnToMenu);
    TriggerEvent("restart");
}

void RootScene::ContinueRunAndLoadScenes() {
    // No strategy is set in this method. The reloading screen keeps the run only if it reads
    // ContinueGame, so that value has to be in place before "restart" is sent.
    GameState::ContinueRun();
    TriggerEvent("restart");
}

void RootScene::ReturnToMainMenu() {
    // The game is leaving under its own black screen: a way back would ask for it a second time.
    if (Statics().leavingTheGame) return;
    // The way back has begun: the game menu opened under its black screen would offer a second
    // way back (or a restart) racing this one for the screen.
    ActivateGameMenu(false);
    // The run ends only once the black screen is up, 0.25 being its duration, so the player does
    // not see the scenes go.
    ShowBlackScreen(
        0.25f, [] { EndRunAndRestart(GameOverType::returnToMenu, false); }, false, false);
}

void RootScene::LeaveTheGame(float _duration) {
    // Set before the black screen is asked for, so ReturnToMainMenu refuses from this moment on.
    // Only Reset() clears it again.
    Statics().leavingTheGame = true;
    ShowBlackScreen(
        _duration, [] { Engine::Device::RequestQuit(); }, false, false);
}

// --- Prompts

void RootScene::PromptUpdateInfo(Core::BetaInformationLevel _betaInfo) {
    // The store pages the "learn more" answer opens have no counterpart on this platform: both
    // answers close the panel.
    UI::ConfirmPanel::Display(
        i18n::t(Core::BetaInformationLevelExtensions::ExGetSaveUpdateInfoTitleI18nKey(_betaInfo)),
        i18n::t(Core::BetaInformationLevelExtensions::ExGetSaveUpdateInfoMessageI18nKey(_betaInfo)),
        i18n::t("global.labels.learnMore"), i18n::t("global.buttons.close.label"), [](bool) {});
}

void RootScene::PromptRunUpgradeWarning(Core::BetaInformationLevel _betaInfo,
                                        std::function<void(bool)> _callback) {
    UI::ConfirmPanel::Display(
        i18n::t(Core::BetaInformationLevelExtensions::ExGetRunUpdateInfoTitleI18nKey(_betaInfo)),
        i18n::t(Core::BetaInformationLevelExtensions::ExGetRunUpdateInfoMessageI18nKey(_betaInfo)),
        i18n::t("global.labels.continue"), i18n::t("global.buttons.cancel.label"),
        [callback = std::move(_callback)](bool _confirmed) {
            // The answer is passed on as it is: true to go on with the run, false to cancel. What
            // follows is up to the caller.
            if (callback) callback(_confirmed);
        });
}

void RootScene::PromptRunUpgradeGift(Callback _callback) {
    // The 300 here only fills the SCRAP_AMOUNT placeholder of the message; this method grants
    // nothing, so the number must match what is given elsewhere. The callback runs whichever way
    // the panel closes.
    UI::ConfirmPanel::Display(i18n::t("serialization.runUpgrade.gift.title"),
                              i18n::t("serialization.runUpgrade.gift.message", {"SCRAP_AMOUNT", "300"}),
                              i18n::t("global.buttons.ok.label"), "",
                              [callback = std::move(_callback)](bool) {
                                  if (callback) callback();
                              });
}

void RootScene::PromptBetaSaveWarning(Callback _callback) {
    UI::ConfirmPanel::Display(i18n::t("serialization.betaSaveWarn.title"),
                              i18n::t("serialization.betaSaveWarn.message"),
                              i18n::t("serialization.buttons.betaSaveWarn.useBeta"),
                              i18n::t("serialization.buttons.betaSaveWarn.useClassic"),
                              [callback = std::move(_callback)](bool _confirmed) {
                                  // The choice is carried out before the callback, so the caller
                                  // continues with the chosen saves in place. An answer other than
                                  // confirm takes the classic path.
                                  if (_confirmed) {
                                      GameState::UseBetaAndBackupClassicSave();
                                  } else {
                                      GameState::BackupAndDeleteBetaSaves();
                                  }
                                  if (callback) callback();
                              });
}

// --- Development aids

void RootScene::BugReport() {
    Platform::UserReportVelxSpecifics::ShowUserReport();
}

void RootScene::ReloadLastLoadedScene() {
    RootScene* root = Instance();
    if (root == nullptr) return;
    SceneHolder* holder = root->LastLoadedScene();
    // The holder may be null, before any scene with one was loaded or after its scene has gone;
    // there is then nothing to reload.
    Engine::Scene* scene = holder != nullptr ? holder->gameObject().GetScene() : nullptr;
    if (scene == nullptr) return;
    // Copied first, since the scene's own name may not be read once it has been unloaded.
    const std::string name = scene->Name();
    Engine::SceneManager::UnloadScene(*scene);
    // The name is a parameter and not a capture: a coroutine keeps its parameters in its own
    // frame, whereas captures belong to the lambda, a temporary that is gone when the routine
    // resumes.
    root->reload = root->StartRoutine([](std::string _name) -> Engine::Routine {
        // The unloaded scene's objects go at the end of this frame.
        co_await Engine::WaitForEndOfFrame{};
        Engine::SceneManager::LoadSceneAsync(Engine::SceneManagerFsmService::LayoutPath(_name));
    }(name));
}

// --- Scenes

SceneHolder* RootScene::LastLoadedScene() const {
    return lastLoadedScene.Get();
}

void RootScene::ReportScreenLoadFailure(std::string_view _screen) {
    RootStatics& statics = Statics();
    const std::string message = "the screen \"" + std::string(_screen) + "\" could not be loaded";
    Engine::PlatformLog::Write(Engine::LogType::Error,
                               "The screen \"" + std::string(_screen) + "\" could not be loaded",
                               kLogContext);
    // Two cases end the game: no screen has loaded yet, or the menu itself failed. If a fight
    // screen fails after the menu was shown, neither holds, and the player goes back to the menu
    // below.
    if (!statics.screenShown || _screen == SceneNameExtensions::ToString(SceneName::Menu)) {
        // Nothing playable is on screen, and going back to the menu cannot help.
        statics.startupFailure = message;
        Engine::Device::RequestQuit();
        return;
    }
    // The overlay may still be up from the failed load and would otherwise cover the way back.
    if (ILoadingOverlays* overlays = Overlays(); overlays != nullptr && overlays->IsLoading())
        overlays->HideLoading({});
    GameState::SetCurrentScene(SceneName::none, true);
    // Sent directly and not through "restart", so the reloading screen and its strategy play no
    // part.
    TriggerEvent("returnToMenu");
}

void RootScene::ReportScreenLoaded(std::string_view /*_screen*/) {
    // Stays true for the rest of the session. A later failure can therefore fall back on the menu
    // instead of ending the game.
    Statics().screenShown = true;
}

const std::string& RootScene::StartupFailure() {
    // Empty unless ReportScreenLoadFailure has asked the game to quit.
    return Statics().startupFailure;
}

// --- Save and load errors

void RootScene::OnSerializationErrorNotifCb() {}

void RootScene::OnSaveStateLoadErrorConfirmCb(bool /*_confirmed*/) {
    // The answer does not matter, as the dialog only informs. The loaded profile is dropped first,
    // so the previous copy put in place next is not shadowed by it.
    GameState::CleanSaveState();
    // The previous profile, beside the run when it reads whole (a broken profile costs no intact
    // run), or beside the run's previous copy.
    const bool previousRun = SaveFiles::UsePreviousSaveStateKeepingIntactRun();
    // Both ways lead to the menu with returnToMenu. With a usable run the reload starts at once;
    // without one it goes through the black screen, and is skipped if the game is already leaving.
    if (previousRun || SaveFiles::RunStateReadsWhole()) {
        EndRunAndRestart(GameOverType::returnToMenu, false);
    } else {
        ReturnToMainMenu();
    }
}

void RootScene::OnRunStateLoadErrorConfirmCb(bool /*_confirmed*/) {
    // The previous copy is put in place before the reload, so the menu that follows finds it.
    GameState::UsePreviousRunState();
    EndRunAndRestart(GameOverType::returnToMenu, false);
}

void RootScene::OnLaterIncompatibleVersionDroppedCb() {
    // The run is ended here at once, unlike in the two handlers above, which first bring back a
    // previous copy.
    EndRunAndMainMenu(GameOverType::returnToMenu);
}

// --- Life

void RootScene::Awake() {
    // Without a configuration the engine's time scale is left as it is.
    if (const Configuration* configuration = GameConfig::Configuration())
        Engine::Time::SetTimeScale(configuration->BaseTimeScale());
    Platform::AnalyticsHelper::GameLaunched();
    // An earlier Instance() call may have searched before this root existed and remembered finding
    // nothing; clearing the flag makes the next call search again.
    Statics().instanceAlreadyInitialize = false;
    if (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole())
        Engine::Device::SetKeepAwake(true);
    // The presenter is a member of this component, so OnDestroy has to take it out again before it
    // dies with the root.
    ISerializationErrorHandlerExtensions::SetDialogPresenter(&errorPresenter);
    // The handler captures `this`, so the subscription must not outlive the component. It is kept
    // from Awake to OnDestroy, so save errors are handled even while the component is disabled.
    serializationErrorSubscription = GameState::OnSerializationError().Subscribe(
        [this](std::exception_ptr _exception, SerializationErrorKind _kind, const std::string& _error,
               const std::vector<Core::SerializationErrorEntry>* _errors) {
            const std::optional<CaughtException> exception = CaughtException::From(_exception);
            // Logged before the handler runs, so the cause is on record whatever the dialogs do
            // next. The line reads as the kind, a colon and the error, with the exception's text
            // in brackets when there is one.
            Engine::PlatformLog::Write(Engine::LogType::Error,
                                       std::string(ToString(_kind)) + ": " + _error +
                                           (exception ? " (" + exception->FullText() + ")" : ""),
                                       "Save");
            ISerializationErrorHandlerExtensions::HandleSerializationError(*this, _exception, _kind, _error,
                                                                           _errors);
        });
}

void RootScene::OnEnable() {
    // Held only while enabled: scenes loaded while the root is disabled do not become the last
    // loaded scene.
    sceneLoadedSubscription = Engine::SceneManager::OnSceneLoaded().Subscribe(
        [this](Engine::Scene& _scene) { OnSceneLoadedCb(_scene); });
}

void RootScene::OnDisable() {
    // Assigning an empty subscription lets go of the old one.
    sceneLoadedSubscription = Engine::Subscription();
}

void RootScene::OnDestroy() {
    Statics().instanceAlreadyInitialize = false;
    serializationErrorSubscription = Engine::Subscription();
    // Nothing may show a dialog through the presenter once the root is gone.
    ISerializationErrorHandlerExtensions::SetDialogPresenter(nullptr);
}

void RootScene::OnSceneLoadedCb(Engine::Scene& _scene) {
    for (std::size_t i = 0; i < _scene.RootCount(); ++i) {
        // Only objects at the top of the scene are looked at, and the first holder wins. A scene
        // without one leaves the last loaded scene as it was and raises nothing.
        if (SceneHolder* holder = _scene.GetRoot(i)->GetComponent<SceneHolder>()) {
            SceneHolder* previous = lastLoadedScene.Get();
            // Updated before the event, so a listener asking for LastLoadedScene already gets the
            // new holder. The previous one may be null, on the first load or once its scene has
            // been destroyed.
            lastLoadedScene = holder;
            sceneLoaded.Raise(holder, previous);
            return;
        }
    }
}

void RootScene::Reset() {
    // Puts each field back to its default: registered menus and panels are forgotten and must
    // register again, and the game counts as not having shown a screen. The objects themselves are
    // not destroyed.
    Statics() = RootStatics{};
}

void RootScene::Register() {
    Engine::ComponentRegistry::Register<RootScene>("RootScene");
}

}  // namespace Velmora::Root
