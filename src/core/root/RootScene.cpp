/*
 * Implements the static front through which other code drives the root state machine, the shared
 * overlays, run restarts, prompts and the answers to save errors. Instance() finds and caches the
 * component, and the operations reach the state machine or the overlays through it. Run operations
 * settle the run's state in GameState first and then send "restart"; the reloading screen reads
 * the strategy back when it starts. Showing or hiding an overlay without a loading controller runs
 * the callbacks at once, so flows still advance. Process-wide flags sit in one static record,
 * while the subscriptions follow the component's life callbacks.
 */
#include "core/root/RootScene.h"

#include "core/root/SceneHolder.h"
#include "core/save/CaughtException.h"
#include "core/save/ISerializationErrorHandlerExtensions.h"

#include "core/BetaInformationLevelExtensions.h"
#include "core/SceneNameExtensions.h"
#include "core/gamestate/GameState.h"
#include "core/profile/SaveState.h"
#include "definitions/Configuration.h"
#include "definitions/GameConfig.h"
#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/PlatformLog.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StateMachine.h"
#include "engine/StateMachineComponent.h"
#include "engine/StoredSettings.h"
#include "engine/Time.h"
#include "tools/Culture.h"
#include "tools/PlatformOverride.h"
#include "tools/SupportedLanguagesExtensions.h"
#include "tools/i18n.h"
#include "ui/ConfirmPanel.h"

#include <utility>

namespace Velmora::Root {

namespace {

using Tools::Internationalization::i18n;

constexpr std::string_view kLogContext = "RootScene";

// Static state that survives the destruction of the root component; Reset() puts all of it back to
// these defaults.
struct RootStatics {
    Engine::ObjectHandle<RootScene> rootScene;
    // Set once a search has been made, whether or not it found a root. Awake() and OnDestroy()
    // clear it so that a new search can happen.
    bool instanceAlreadyInitialize = false;
    bool gameMenuActive = false;
    // Goes back to false only through Reset(). It separates a start-up failure from a later one in
    // ReportScreenLoadFailure().
    bool screenShown = false;
    std::string startupFailure;
};

RootStatics& Statics() {
    static RootStatics statics;
    return statics;
}

ILoadingOverlays* Overlays() {
    RootScene* root = RootScene::Instance();
    return root != nullptr ? root->LoadingController() : nullptr;
}

void Warn(std::string_view _text) {
    Engine::PlatformLog::Write(Engine::LogType::Warning, _text, kLogContext);
}

}  // namespace

RootScene::RootScene(const RootScene& _other) : ComponentOf<RootScene>(_other) {}

RootScene::~RootScene() = default;

// --- Access and modes

RootScene* RootScene::Instance() {
    RootStatics& statics = Statics();
    if (RootScene* cached = statics.rootScene.Get()) return cached;
    // A miss is remembered too: in confined mode the first call searches, and later calls return
    // null without going through the scenes again. Under the test configuration no search is made.
    if (!GameConfig::IsUsingTestConfiguration() && !statics.instanceAlreadyInitialize) {
        statics.rootScene = Engine::SceneManager::FindFirstActive<RootScene>();
        statics.instanceAlreadyInitialize = true;
    }
    return statics.rootScene.Get();
}

bool RootScene::GameInConfinedMode() {
    const bool confined = Instance() == nullptr;
    if (confined && !Engine::Device::IsDevelopmentBuild())
        Engine::PlatformLog::Assert("Confined mode detected outside the development environment", kLogContext);
    return confined;
}

bool RootScene::IsLoading() {
    RootScene* root = Instance();
    // Having no root counts as loading, but a root without a registered controller does not.
    return root == nullptr || (root->loadingController != nullptr && root->loadingController->IsLoading());
}

Engine::StateMachine* RootScene::RootStateMachine() {
    RootScene* root = Instance();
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
    if (root == nullptr) {
        Warn("RootScene instance does not exists. Unable to trigger \"" + std::string(_trigger) + "\"");
        return;
    }
    root->Trigger(_trigger);
}

void RootScene::Trigger(std::string_view _trigger) {
    // RootStateMachine() has already logged a warning when there is no machine, so nothing more is
    // reported here.
    if (Engine::StateMachine* machine = RootStateMachine()) machine->SendEvent(_trigger);
}

// --- Overlays

void RootScene::ShowLoading(Callback _callback) {
    if (ILoadingOverlays* overlays = Overlays()) {
        overlays->ShowLoading(GameState::CurrentChapterNumber(), std::move(_callback));
    } else if (_callback) {
        _callback();
    }
}

void RootScene::ShowSector(int _sectorNumber, int _chapterNumber, Callback _callback, Callback _afterCallback) {
    if (ILoadingOverlays* overlays = Overlays()) {
        overlays->ShowSector(_sectorNumber, _chapterNumber, std::move(_callback), false, std::move(_afterCallback));
        return;
    }
    // With no overlay to time them, both callbacks run now, still in their order: the main one,
    // then the one for afterwards.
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
    if (overlays == nullptr) return;
    // Unused assets are released only if the loading overlay is still up, and before the
    // controller is told that the scene is loaded.
    if (overlays->IsLoading()) Engine::Assets::ReleaseUnused();
    overlays->SceneIsLoaded(_sectorNumber, _chapterNumber, std::move(_callback));
}

// Without overlays the callback runs immediately: ReturnToMainMenu() puts the end of the run in
// it, which would otherwise never happen.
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

// Kept as a plain pointer without ownership. Null is accepted and makes Overlays() return null,
// just as a missing root does.
void RootScene::SetLoadingController(ILoadingOverlays* _loadingController) {
    loadingController = _loadingController;
}

void RootScene::SetSceneTransition(ISceneTransition* _sceneTransition) {
    sceneTransition = _sceneTransition;
}

// --- In-game menu

void RootScene::ActivateGameMenu(bool _activate) {
    Statics().gameMenuActive = _activate;
}

bool RootScene::GameMenuActive() {
    return Statics().gameMenuActive;
}

bool RootScene::MenuIsOpen() {
    // The in-game menu screen is not built yet, so it is never open.
    return false;
}

// --- Cutscenes

namespace {

// Shows the transition, then runs `_onShown`, then hides it after 2 s when a callback was run, else 1 s.
void RunBehindTransition(ISceneTransition* _transition, std::string_view _key, std::optional<std::string> _forceText,
                         RootScene::Callback _callback, std::function<void()> _onShown) {
    // With no transition both steps run at once, in the same order as behind one: the caller's
    // callback, then the root event.
    if (_transition == nullptr) {
        if (_callback) _callback();
        _onShown();
        return;
    }
    // Read before the move into the lambda, because a moved-from std::function no longer reliably
    // tells whether it held a callback.
    const bool withCallback = static_cast<bool>(_callback);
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

// Turns the in-game menu flag off first, with or without a root. For a scene whose name is X, the
// transition key is "cutscene.X" and the event is "start-cutscene-X".
void RootScene::LaunchCutscene(SceneName _sceneName, Callback _callback) {
    ActivateGameMenu(false);
    RootScene* root = Instance();
    const std::string name(SceneNameExtensions::ToString(_sceneName));
    std::optional<std::string> forced;
    // Only the credits pass a forced text; for other scenes the optional stays unset.
    if (_sceneName == SceneName::Credits) forced = std::string();
    // The name is captured by value because the transition may send the event after this function
    // has returned.
    RunBehindTransition(root != nullptr ? root->sceneTransition : nullptr, "cutscene." + name, std::move(forced),
                        std::move(_callback), [name] { TriggerEvent("start-cutscene-" + name); });
}

// One transition key serves whichever cutscene is being left; only the event depends on
// `_goToCredits`.
void RootScene::QuitCutscene(bool _goToCredits, Callback _callback) {
    RootScene* root = Instance();
    const std::string event = _goToCredits ? "go-to-credits" : "exit-cutscene";
    RunBehindTransition(root != nullptr ? root->sceneTransition : nullptr, "cutscene-any", std::string(),
                        std::move(_callback), [event] { TriggerEvent(event); });
}

// --- Language

void RootScene::ChangeGameLanguage(const std::string& _newLanguage, Callback _callback) {
    // The setting and the text language change before the culture is looked up. A key that
    // TryFromKey() rejects is therefore still stored and applied to the texts; the culture is left
    // as it was, an error is logged, and the callback still runs.
    Engine::StoredSettings::SetString(SELECTED_LANGUAGE_SETTING, _newLanguage);
    i18n::SetLang(_newLanguage);
    if (Configuration* configuration = GameConfig::Configuration())
        configuration->EventsI18n().ChangeLanguage(_newLanguage, true);
    if (const std::optional<Tools::SupportedLanguages> language = Tools::SupportedLanguagesExtensions::TryFromKey(_newLanguage)) {
        Tools::Culture::SetCurrent(*language);
    } else {
        Engine::PlatformLog::Write(Engine::LogType::Exception, "Unknown culture \"" + _newLanguage + "\"", kLogContext);
    }
    // No font manager swaps fonts yet: the fallbacks of the font table already cover every language.
    if (_callback) _callback();
}

// --- Runs

void RootScene::EndRunAndRestart(GameOverType _gameOverType, bool _restart) {
    // The run is not ended through EndRun() here: the reloading screen does that, with the
    // game-over type recorded on the next line. The type and the strategy must therefore be set
    // before "restart" is sent.
    GameState::SetCurrentScene(SceneName::none, true);
    GameState::SetGameOverType(_gameOverType);
    if (_restart) {
        // Restarting after a victory leaves the flag as it is; restarting after another outcome
        // clears it. Without a restart the profile is not touched here.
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
    GameState::SetReloadingStrategy(ReloadingStrategy::RestartGame);
    TriggerEvent("restart");
}

// Ends the run here, passing the type directly. The reloading screen calls EndRun() again only if
// GameState still reports a current run.
void RootScene::EndRunAndMainMenu(GameOverType _gameOverType) {
    GameState::EndRun(_gameOverType);
    GameState::SetReloadingStrategy(ReloadingStrategy::ReturnToMenu);
    TriggerEvent("restart");
}

// Sets no reloading strategy itself: the reloading screen acts on the one GameState holds after
// ContinueRun().
void RootScene::ContinueRunAndLoadScenes() {
    GameState::ContinueRun();
    TriggerEvent("restart");
}

void RootScene::ReturnToMainMenu() {
    // The end of the run is handed over as the callback, so the overlay decides when it happens;
    // without overlays it happens at once.
    ShowBlackScreen(0.25f, [] { EndRunAndRestart(GameOverType::returnToMenu, false); }, false, false);
}

// --- Prompts

void RootScene::PromptUpdateInfo(Core::BetaInformationLevel _betaInfo) {
    // The store pages the "learn more" answer opens have no counterpart on this platform: both
    // answers close the panel.
    UI::ConfirmPanel::Display(i18n::t(Core::BetaInformationLevelExtensions::ExGetSaveUpdateInfoTitleI18nKey(_betaInfo)),
                              i18n::t(Core::BetaInformationLevelExtensions::ExGetSaveUpdateInfoMessageI18nKey(_betaInfo)),
                              i18n::t("global.labels.learnMore"), i18n::t("global.buttons.close.label"),
                              [](bool) {});
}

// The answer is passed on unchanged, true for confirmed, and an empty callback is accepted.
void RootScene::PromptRunUpgradeWarning(Core::BetaInformationLevel _betaInfo, std::function<void(bool)> _callback) {
    UI::ConfirmPanel::Display(i18n::t(Core::BetaInformationLevelExtensions::ExGetRunUpdateInfoTitleI18nKey(_betaInfo)),
                              i18n::t(Core::BetaInformationLevelExtensions::ExGetRunUpdateInfoMessageI18nKey(_betaInfo)),
                              i18n::t("global.labels.continue"), i18n::t("global.buttons.cancel.label"),
                              [callback = std::move(_callback)](bool _confirmed) {
                                  if (callback) callback(_confirmed);
                              });
}

// The panel's answer is ignored, so the callback runs whichever value comes back. The 300 only
// fills the message; no scrap is added here, so granting it is left to other code.
void RootScene::PromptRunUpgradeGift(Callback _callback) {
    UI::ConfirmPanel::Display(i18n::t("serialization.runUpgrade.gift.title"),
                              i18n::t("serialization.runUpgrade.gift.message", {"SCRAP_AMOUNT", "300"}),
                              i18n::t("global.buttons.ok.label"), "", [callback = std::move(_callback)](bool) {
                                  if (callback) callback();
                              });
}

void RootScene::PromptBetaSaveWarning(Callback _callback) {
    UI::ConfirmPanel::Display(i18n::t("serialization.betaSaveWarn.title"), i18n::t("serialization.betaSaveWarn.message"),
                              i18n::t("serialization.buttons.betaSaveWarn.useBeta"),
                              i18n::t("serialization.buttons.betaSaveWarn.useClassic"),
                              [callback = std::move(_callback)](bool _confirmed) {
                                  // The choice of saves is carried out before the callback, which
                                  // can therefore rely on it being done.
                                  if (_confirmed) {
                                      GameState::UseBetaAndBackupClassicSave();
                                  } else {
                                      GameState::BackupAndDeleteBetaSaves();
                                  }
                                  if (callback) callback();
                              });
}

// --- Scenes

SceneHolder* RootScene::LastLoadedScene() const {
    return lastLoadedScene.Get();
}

// Two outcomes are possible. If the first screen ever requested fails, the message is kept for
// StartupFailure() and the game is asked to quit. If another screen fails after one has been
// shown, the player goes back to the menu, unless the failed screen is the menu itself, which also
// ends the game.
void RootScene::ReportScreenLoadFailure(std::string_view _screen) {
    RootStatics& statics = Statics();
    const std::string message = "the screen \"" + std::string(_screen) + "\" could not be loaded";
    Engine::PlatformLog::Write(Engine::LogType::Error, "The screen \"" + std::string(_screen) + "\" could not be loaded",
                               kLogContext);
    if (!statics.screenShown || _screen == SceneNameExtensions::ToString(SceneName::Menu)) {
        // Nothing playable is on screen, and going back to the menu cannot help.
        statics.startupFailure = message;
        Engine::Device::RequestQuit();
        return;
    }
    // The failed screen will not finish this loading, so the overlay is hidden here before the
    // flow returns to the menu.
    if (ILoadingOverlays* overlays = Overlays(); overlays != nullptr && overlays->IsLoading())
        overlays->HideLoading({});
    GameState::SetCurrentScene(SceneName::none, true);
    TriggerEvent("returnToMenu");
}

// The name is ignored: a single shown screen, whichever it is, is enough to change how later
// failures are handled.
void RootScene::ReportScreenLoaded(std::string_view /*_screen*/) {
    Statics().screenShown = true;
}

const std::string& RootScene::StartupFailure() {
    return Statics().startupFailure;
}

// --- Save and load errors

void RootScene::OnSerializationErrorNotifCb() {}

// The answer is ignored. The save state is cleaned before the previous one is brought back, and
// the previous run state is tried last. Both branches end in the same EndRunAndRestart() call, the
// second one by way of the 0.25 s black screen.
void RootScene::OnSaveStateLoadErrorConfirmCb(bool /*_confirmed*/) {
    GameState::CleanSaveState();
    GameState::UsePreviousSaveState();
    if (GameState::UsePreviousRunState()) {
        EndRunAndRestart(GameOverType::returnToMenu, false);
    } else {
        ReturnToMainMenu();
    }
}

// Neither the answer nor the result of UsePreviousRunState() changes what follows: the flow
// returns to the menu.
void RootScene::OnRunStateLoadErrorConfirmCb(bool /*_confirmed*/) {
    GameState::UsePreviousRunState();
    EndRunAndRestart(GameOverType::returnToMenu, false);
}

void RootScene::OnLaterIncompatibleVersionDroppedCb() {
    EndRunAndMainMenu(GameOverType::returnToMenu);
}

// --- Life

void RootScene::Awake() {
    if (const Configuration* configuration = GameConfig::Configuration())
        Engine::Time::SetTimeScale(configuration->BaseTimeScale());
    // Lets the next Instance() call search again, even if an earlier call came before this root
    // existed and remembered a miss.
    Statics().instanceAlreadyInitialize = false;
    if (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole()) Engine::Device::SetKeepAwake(true);
    // The presenter is a member of this component, so OnDestroy() has to clear the pointer before
    // the object goes away.
    ISerializationErrorHandlerExtensions::SetDialogPresenter(&errorPresenter);
    // The handler captures `this`, so the subscription must not outlive the component; OnDestroy()
    // drops it.
    serializationErrorSubscription = GameState::OnSerializationError().Subscribe(
        [this](std::exception_ptr _exception, SerializationErrorKind _kind, const std::string& _error,
               const std::vector<Core::SerializationErrorEntry>* _errors) {
            // The exception may be absent. The log line reads "kind: error", followed by the
            // exception's full text in brackets when there is one.
            const std::optional<CaughtException> exception = CaughtException::From(_exception);
            Engine::PlatformLog::Write(Engine::LogType::Error,
                                       std::string(ToString(_kind)) + ": " + _error +
                                           (exception ? " (" + exception->FullText() + ")" : ""),
                                       "Save");
            ISerializationErrorHandlerExtensions::HandleSerializationError(*this, _exception, _kind, _error, _errors);
        });
}

// Scene loads are followed only while the component is enabled; OnDisable() replaces the
// subscription with an empty one.
void RootScene::OnEnable() {
    sceneLoadedSubscription =
        Engine::SceneManager::OnSceneLoaded().Subscribe([this](Engine::Scene& _scene) { OnSceneLoadedCb(_scene); });
}

void RootScene::OnDisable() {
    sceneLoadedSubscription = Engine::Subscription();
}

// Undoes what Awake() set up, and clears the search flag so that Instance() can find a root loaded
// later.
void RootScene::OnDestroy() {
    Statics().instanceAlreadyInitialize = false;
    serializationErrorSubscription = Engine::Subscription();
    ISerializationErrorHandlerExtensions::SetDialogPresenter(nullptr);
}

void RootScene::OnSceneLoadedCb(Engine::Scene& _scene) {
    for (std::size_t i = 0; i < _scene.RootCount(); ++i) {
        // The first root object with a SceneHolder wins and ends the search. A scene without one
        // raises nothing and leaves the last loaded scene unchanged.
        if (SceneHolder* holder = _scene.GetRoot(i)->GetComponent<SceneHolder>()) {
            SceneHolder* previous = lastLoadedScene.Get();
            // Updated before the event is raised, so a handler calling LastLoadedScene() gets the
            // new holder. The previous one is null on the first load.
            lastLoadedScene = holder;
            sceneLoaded.Raise(holder, previous);
            return;
        }
    }
}

// Also clears the record that a screen was shown, so the next load failure counts as one at
// start-up.
void RootScene::Reset() {
    Statics() = RootStatics{};
}

void RootScene::Register() {
    Engine::ComponentRegistry::Register<RootScene>("RootScene");
}

}  // namespace Velmora::Root
