/*
 * Builds the main menu in code, starts it up beside the intro cutscene and turns button presses
 * into calls on the root scene. Start loads the saves and fills the widgets from them, then
 * usually leaves the menu hidden until DelayedInitialization is called, by the intro or by the
 * menu itself. A cloud fetch may come between that call and CompleteInitialization, which fades
 * the menu in. The click blocker is the gate shared by all these steps: while it is up the
 * column's buttons do nothing. Answers that arrive later go through an object handle, because the
 * menu may be gone by then.
 */
#include "7_shell/frontend/MainMenuControllerBehaviour.h"

#include "7_shell/frontend/FrontEndPlayMode.h"
#include "7_shell/frontend/MenuRunStateUI.h"
#include "7_shell/frontend/MobileVersionBanner.h"
#include "7_shell/frontend/UnlockablePopup.h"

#include "1_foundation/core/GlobalGameSettings.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "2_rules/profile/SaveState.h"
#include "3_services/platform/CloudSaveManager.h"
#include "3_services/platform/GooglePlayGamesConnector.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/IntroCutsceneFlags.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

namespace Velmora::FrontEnd {

using Widgets::Palette;

namespace {

using B = Widgets::WidgetKit;
using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;
using Tools::Internationalization::i18n;

constexpr std::string_view kContext = "MainMenu";
// These ids are passed as they stand to IsAchievementUnlocked, so correcting their spelling here
// would ask about a different achievement.
constexpr const char* kAchievementAllHard = "achievement_win_all_chapers_with_all_bs_hard";
constexpr const char* kAchievementAllEasyNormal = "achievement_win_all_chapers_with_all_bs_easy_normal";
constexpr const char* kContinueDebugSuffix = " (debug)";
constexpr const char* kIntroScene = "CS001_Rurirav_TheAwakening";
// Build and StackButtons share these two values. With buttons 44 high, a step of 56 leaves 12
// between neighbours, and seven shown buttons run from 164 down to -172.
constexpr float kFirstButtonY = 164.0f;
constexpr float kButtonStep = 56.0f;

// The flag belongs to the program and not to a menu object, so it survives the menu being loaded
// again: the menu that follows a taken cloud game finds it set and does not fetch a second time.
bool& CloudSaveCheckedFlag() {
    static bool checked = false;
    return checked;
}

// On these platforms the run summary opens on a press of Continue; elsewhere it follows the
// pointer over the button.
bool TouchOrConsole() {
    return Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
}

// Takes handles to game objects and to components alike, and ignores an empty handle, so callers
// need no check of their own. The test on T is made at compile time because the two kinds reach
// SetActive differently.
template <typename T>
void SetActive(const Engine::ObjectHandle<T>& _handle, bool _active) {
    if (T* t = _handle.Get()) {
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            t->SetActive(_active);
        } else {
            t->gameObject().SetActive(_active);
        }
    }
}

}  // namespace

// Hears the main menu's one cloud fetch: the menu goes on when no fetched game was taken; a game
// that was taken has replaced the saves, so the menu is loaded again from them.
class MainMenuControllerBehaviour::CloudFetchHandler : public Platform::ICloudSaveFetchGameCallbackHandler,
                                                       private ISerializationErrorHandler {
public:
    // The callback waits here until the fetch answers, then goes on to CompleteInitialization.
    CloudFetchHandler(Engine::ObjectHandle<MainMenuControllerBehaviour> _menu, StartCallback _callback)
        : menu(std::move(_menu)), callback(std::move(_callback)) {}
    // The root deals with load errors when there is one; otherwise this handler answers for itself
    // with the empty methods below.
    ISerializationErrorHandler& SerializationErrorHandler() override {
        if (Root::RootScene* root = Root::RootScene::Instance()) return *root;
        return *this;
    }
    // The menu may have been destroyed while the fetch was running, in which case nothing is left
    // to complete.
    void OnDismissFetchedGameCb() override {
        if (MainMenuControllerBehaviour* m = menu.Get()) m->CompleteInitialization(callback);
    }
    // CompleteInitialization is left out on purpose here: this menu was filled from the replaced
    // saves. The new ones are loaded first, so that the restart works from them.
    void OnValidFetchedGameCb() override {
        GameState::LoadFromFiles();
        Root::RootScene::EndRunAndRestart(RunState::GameOverType::returnToMenu, false);
    }

private:
    Engine::ObjectHandle<MainMenuControllerBehaviour> menu;
    StartCallback callback;

    // Without a root (a menu run alone) the errors are only logged by their dialogs.
    void OnSerializationErrorNotifCb() override {}
    void OnSaveStateLoadErrorConfirmCb(bool) override {}
    void OnRunStateLoadErrorConfirmCb(bool) override {}
    void OnLaterIncompatibleVersionDroppedCb() override {}
};

MainMenuControllerBehaviour::MainMenuControllerBehaviour() = default;

// Only the three layout values are carried over. Handles, subscriptions and the start-up state
// begin empty, so that a copy builds its own widgets in Awake instead of pointing at those of the
// original.
MainMenuControllerBehaviour::MainMenuControllerBehaviour(const MainMenuControllerBehaviour& _other)
    : ComponentOf(_other),
      menuScale(_other.menuScale),
      menuAnchoredY(_other.menuAnchoredY),
      titleScale(_other.titleScale) {}

// Clears the registration only when it is still this menu's, so that a menu destroyed late does
// not remove the one that replaced it.
MainMenuControllerBehaviour::~MainMenuControllerBehaviour() {
    if (Cutscenes::IntroMainMenu::Get() == this) Cutscenes::IntroMainMenu::Reset();
}

// The three values are only stored here; Start applies them to the column and the title that Build
// has created by then.
void MainMenuControllerBehaviour::Read(Engine::FieldReader& _fields) {
    FsmListenerBehaviour::Read(_fields);
    _fields.Read("menuScale", menuScale);
    _fields.Read("menuAnchoredY", menuAnchoredY);
    _fields.Read("titleScale", titleScale);
}

bool MainMenuControllerBehaviour::CloudSaveChecked() {
    return CloudSaveCheckedFlag();
}

// After this the next DelayedInitialization may fetch from the cloud again.
void MainMenuControllerBehaviour::ResetCloudSaveChecked() {
    CloudSaveCheckedFlag() = false;
}

// --- Layout

void MainMenuControllerBehaviour::Build() {
    // A set uiControl marks the menu as built, so a second call adds no duplicate widgets or click
    // subscriptions.
    if (uiControl.Get() != nullptr) return;
    Engine::GameObject& canvas = B::SpaceCanvas(gameObject(), 90);

    Engine::GameObject& menu = B::Fill(canvas, "Menu");
    auto& group = menu.AddComponent<UI::UIGroupManager>();
    group.blocksRaycasts = true;
    uiControl = &group;

    Engine::UIText& gameTitle = B::CentredText(menu, "Title", {520, 64}, {-340, 244}, 48.0f, Palette::TEXT,
                                               Engine::TextAlignment::Left);
    gameTitle.SetText(i18n::t("velx.menu.title"));
    title = &gameTitle.gameObject();
    Engine::UIText& subtitle = B::CentredText(gameTitle.gameObject(), "Subtitle", {520, 24}, {0, -44},
                                              B::BODY_SIZE, Palette::SECONDARY, Engine::TextAlignment::Left);
    subtitle.SetText(i18n::t("velx.menu.subtitle"));

    Engine::GameObject& column = B::Centred(menu, "Buttons", {320, 376}, {-440, -40});
    buttonZone = &column;
    auto& context = column.AddComponent<UI::InputContext>();
    buttonZoneInputContext = &context;
    struct Entry {
        const char* name;
        const char* label;
        void (MainMenuControllerBehaviour::*action)();
    };
    // Continue has no action in the table because its handler takes an argument and does not fit
    // the pointer type; the loop below treats the null as that one case.
    const Entry entries[] = {
        {"Continue", "velx.menu.continue", nullptr},
        {"NewRun", "velx.menu.newRun", &MainMenuControllerBehaviour::StartGameButtonClick},
        {"Chapters", "velx.ui.chapterButton.label", &MainMenuControllerBehaviour::OnChapterButtonClicked},
        {"Options", "velx.menu.options", &MainMenuControllerBehaviour::OnOptionsButtonClicked},
        {"Credits", "velx.menu.credits", &MainMenuControllerBehaviour::OnCreditsButtonClicked},
        {"Intro", "velx.menu.intro", &MainMenuControllerBehaviour::CinematicButtonClick},
        {"Quit", "velx.ui.quitButton.label", &MainMenuControllerBehaviour::OnQuitButtonClicked},
    };
    // The table order is the order on screen, and also the child order that StackButtons relies on
    // later.
    float y = kFirstButtonY;
    for (const Entry& entry : entries) {
        UI::GenericButton& button =
            B::TextButton(column, entry.name, {320, 44}, {0, y}, i18n::t(entry.label));
        y -= kButtonStep;
        // While the click blocker is up the menu takes no answer, from the pointer or the keys.
        if (entry.action != nullptr) {
            // The action is captured by value because the table is local and ends with Build,
            // while the subscription lives on in buttonClicks until OnDestroy.
            buttonClicks.push_back(button.onClick.Subscribe([this, action = entry.action] {
                if (!ClickBlockerOn()) (this->*action)();
            }));
        } else {
            // False means the summary has not been seen yet, so touch and console players are
            // shown it before the run loads.
            buttonClicks.push_back(button.onClick.Subscribe([this] {
                if (!ClickBlockerOn()) ContinueGameButtonClick(false);
            }));
        }
        // Handles are kept just for the buttons that change after Build: Continue and Chapters are
        // enabled or disabled, NewRun may take the first selection, and Intro can be hidden.
        if (std::string_view(entry.name) == "Continue") continueGameButton = &button;
        if (std::string_view(entry.name) == "NewRun") newRunButton = &button;
        if (std::string_view(entry.name) == "Chapters") chapterButton = &button;
        if (std::string_view(entry.name) == "Intro") introButton = &button.gameObject();
    }

    // Between the subtitle and the column: the buttons that move along it and press.
    Widgets::ButtonHints::Create(column, "ButtonHints", {0, 1}, {0, 0}, {320, 24}, {0, 12})
        .SetHints(
            {{std::string(Widgets::ButtonHint::MOVE), "velx.hints.move"}, {"Validate", "velx.hints.select"}});

    // The run summary slides out from under the column's right edge.
    Engine::GameObject& summaryAnchor = B::Centred(column, "RunStateAnchor", {0, 0}, {160 + 210, 0});
    // The anchor stands 370 to the right of the column's centre: 160 is half of the column's width
    // of 320, and 210 lies beyond its edge.
    menuRunStateUI = &summaryAnchor.AddComponent<MenuRunStateUI>();

    Engine::GameObject& badges = B::Centred(menu, "Badges", {200, 40}, {520, 300});
    // Boxes 88 wide with centres at -48 and 48 leave a gap of 8 between the two badges. Initialize
    // decides which of them show.
    auto badge = [&](const char* _name, const char* _label, float _x) {
        Engine::GameObject& box = B::Panel(badges, _name, {88, 32}, {_x, 0});
        B::CentredText(box, "Label", {84, 28}, {0, 0}, B::SMALL_SIZE, Palette::ACCENT)
            .SetText(i18n::t(_label));
        return Engine::ObjectHandle<Engine::GameObject>(&box);
    };
    achievementAllEasyNormal = badge("AllEasyNormal", "velx.menu.badge.allEasyNormal", -48);
    achievementAllHard = badge("AllHard", "velx.menu.badge.allHard", 48);
    versionID = &B::CentredText(menu, "Version", {400, 20}, {420, -340}, B::SMALL_SIZE, Palette::SECONDARY,
                                Engine::TextAlignment::Right);

    Engine::GameObject& strip = B::Centred(menu, "ChapterTimeline", {900, 48}, {0, -300});
    chapterTimeline = &strip.AddComponent<ChapterTimeline>();

    Engine::GameObject& panel = B::Fill(canvas, "ChapterSelection");
    chapterPanel = &panel.AddComponent<ChapterSelectionUI>();

    // Fully transparent. Its active flag is the blocker's whole state: SetClickBlocker writes it
    // and ClickBlockerOn reads it.
    Engine::GameObject& blocker = B::FillWith(canvas, "ClickBlocker", {0, 0, 0, 0});
    clickBlocker = &blocker;
    Engine::GameObject& black = B::FillWith(canvas, "BlackScreen", Palette::BLACK);
    // The black screen only covers the view. Stopping input is the click blocker's work, so this
    // image must not catch the pointer as well.
    black.GetComponent<Engine::UIImage>()->raycastTarget = false;
    blackScreen = &black.AddComponent<UI::UIGroupManager>();
}

// --- Life

void MainMenuControllerBehaviour::Awake() {
    FsmListenerBehaviour::Awake();
    // From here on code that reads IntroMainMenu can find this menu; OnDestroy and the destructor
    // take the registration back.
    Cutscenes::IntroMainMenu::Set(this);
    Build();
    // Black covers the menu while it is still unfilled; Initialize, called from Start, takes it
    // away.
    if (UI::UIGroupManager* black = blackScreen.Get()) black->InstantShow();
    // The music stays off until DelayedInitialization is told whether to launch it.
    SetActive(musicEvent, false);
    if (ChapterSelectionUI* panel = chapterPanel.Get()) {
        panel->gameObject().SetActive(false);
        // Choosing a chapter follows the same path as the new run button. The chosen number is not
        // passed along: RefreshChapter reads it from the panel.
        chapterSelected =
            panel->OnChapterSelected.Subscribe([this](ChapterSelectionUI&) { StartGameButtonClick(); });
        chapterReset = panel->OnChapterReset.Subscribe([this](ChapterSelectionUI&) { OnChapterResetCb(); });
    }
}

void MainMenuControllerBehaviour::Start() {
    // The menu can also be entered without a splash screen, so the scene is unloaded only if it is
    // there.
    if (Engine::SceneManager::GetSceneByName("SplashScreen") != nullptr)
        Engine::SceneManager::UnloadScene("SplashScreen");
    if (Engine::GameObject* column = buttonZone.Get()) {
        column->transform().SetLocalScale({menuScale, menuScale, menuScale});
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&column->transform())) {
            // Zero counts as "not set": the column then keeps the height of -40 that Build gave
            // it.
            if (menuAnchoredY != 0.0f) rect->SetAnchoredPosition({rect->AnchoredPosition().x, menuAnchoredY});
        }
    }
    if (Engine::GameObject* t = title.Get())
        t->transform().SetLocalScale({titleScale, titleScale, titleScale});
    // Time may still be stopped or sped up by the run the player came from, and the menu should
    // not inherit that.
    Engine::Time::SetTimeScale(1.0f);
    // Everything below reads the profile or the run, so the load has to come first.
    GameState::LoadFromFiles();
    // A first launch writes its fresh profile at once, so the next launch finds it.
    if (GameState::CurrentSaveState() != nullptr && !GameState::SaveStateFileExists())
        GameState::ImmediateSave();
    const SaveState* profile = GameState::CurrentSaveState();
    // The first test that holds wins, so a profile for which both hold is told about the big
    // update alone. The level is kept until CompleteInitialization, when there is a menu to show
    // the prompt over.
    requiredBetaInfo = profile == nullptr                  ? Core::BetaInformationLevel::None
                       : profile->IsBeforeBigUpdate()      ? Core::BetaInformationLevel::BeforeBigUpdate
                       : profile->IsBeforeBrenvaleUpdate() ? Core::BetaInformationLevel::BeforeBrenvale
                                                           : Core::BetaInformationLevel::None;
    const bool confined = Root::RootScene::GameInConfinedMode();
    if (!confined) {
        if (SaveState* current = GameState::CurrentSaveState()) {
            // The popup keeps the subscription: the run that this menu leads to unlocks too.
            if (UnlockablePopup* popup = UnlockablePopup::Instance())
                popup->ListenTo(current->UnlocksModel());
        }
    }
    GameState::SetCurrentScene(SceneName::Menu, false);
    // Needs the saves loaded above, and leaves the menu hidden with its widgets filled.
    Initialize();
    const bool firstStart = IsPlayerFirstStart();
    // The intro replays only where its cutscene can be played.
    SetActive(introButton,
              !firstStart && Root::RootScene::CanLaunchCutscene(SceneName::CS001_Rurirav_TheAwakening));
    // Has to follow the choice about the intro button, since a button hidden afterwards would
    // leave a hole in the column.
    StackButtons();
    if (confined) {
        // Confined mode does not wait for the intro. DelayedInitialization raises the click
        // blocker, so lowering it must come second for the menu to answer at once.
        DelayedInitialization({}, true);
        SetClickBlocker(false);
        return;
    }
    SetActive(title, true);
    // A returning player's menu is blocked until it begins to fade in. On a first start the
    // blocker stays down until DelayedInitialization raises it.
    SetClickBlocker(!firstStart);
    // The intro that the root loads beside the menu completes its start-up when it reaches its
    // menu point; the menu's own space gives way to it.
    waitingForIntro = true;
    SetBackdropShown(false);
}

void MainMenuControllerBehaviour::StartWithoutIntro() {
    waitingForIntro = false;
    Engine::PlatformLog::Write(Engine::LogType::Warning,
                               std::string("The intro cutscene \"") + kIntroScene +
                                   "\" is not loaded beside the main menu: the menu starts without it",
                               "MainMenu");
    // Start hid the backdrop in favour of the intro's own picture; with no intro to look at, it
    // has to come back.
    SetBackdropShown(true);
    // With an empty callback a new run goes straight to StartGame, as there is no cutscene to play
    // out first.
    DelayedInitialization({}, true);
}

// The parts are looked up by name under the canvas, the parent of the menu group. Any that is not
// found is passed over.
void MainMenuControllerBehaviour::SetBackdropShown(bool _shown) {
    if (UI::UIGroupManager* menu = uiControl.Get()) {
        if (Engine::Transform* canvas = menu->gameObject().transform().Parent()) {
            for (const char* name : {"Background", "Stars"}) {
                if (Engine::GameObject* part = Engine::FindByChildPath(canvas->gameObject(), name))
                    part->SetActive(_shown);
            }
        }
    }
}

// Fills the widgets from the saves already in memory, so GameState must have been loaded. It ends
// with the menu group hidden, ready for CompleteInitialization to fade in.
void MainMenuControllerBehaviour::Initialize() {
    if (Engine::UIText* version = versionID.Get()) version->SetText(Core::GlobalGameSettings::VersionId());
    if (UI::UIGroupManager* black = blackScreen.Get()) black->Hide(0.0f);
    const SaveState* profile = GameState::CurrentSaveState();
    // Without a profile both badges are hidden.
    SetActive(achievementAllHard,
              profile != nullptr && profile->AchievementsModel().IsAchievementUnlocked(kAchievementAllHard));
    SetActive(
        achievementAllEasyNormal,
        profile != nullptr && profile->AchievementsModel().IsAchievementUnlocked(kAchievementAllEasyNormal));
    const bool hasRun = GameState::HasCurrentRunState();
    // Continue stays visible but disabled when there is no run, so the column keeps its shape.
    if (UI::GenericButton* button = continueGameButton.Get()) button->interactable = hasRun;
    const Configuration* configuration = GameConfig::Configuration();
    // Chapters open once the game has been finished, or earlier if the configuration allows it; a
    // missing configuration allows nothing.
    const bool chapters = GameState::HasFinishedGameOnce() ||
                          (configuration != nullptr && configuration->AllowChapterSelection());
    if (UI::GenericButton* button = chapterButton.Get()) button->interactable = chapters;
    if (UI::InputContext* context = buttonZoneInputContext.Get()) {
        // The keys start on the run the player is most likely to want.
        UI::GenericButton* first = hasRun ? continueGameButton.Get() : newRunButton.Get();
        context->firstSelectable =
            Engine::ObjectHandle<Engine::GameObject>(first != nullptr ? &first->gameObject() : nullptr);
    }
    if (UI::UIGroupManager* menu = uiControl.Get()) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&menu->gameObject().transform()))
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    if (AbstractMenuRunStateUI* summary = menuRunStateUI.Get()) {
        if (hasRun) {
            // The hover is heard only while there is a run to summarise; OnChapterResetCb drops
            // the subscription if that run goes away.
            if (UI::GenericButton* button = continueGameButton.Get())
                continueHover = button->onPointerHovered.Subscribe(
                    [this](bool _hovered) { OnContinueButtonHovered(_hovered); });
            summary->Init();
        } else {
            summary->InstantHide();
        }
    }
    if (ChapterTimeline* strip = chapterTimeline.Get()) strip->Init();
    if (ChapterSelectionUI* panel = chapterPanel.Get()) panel->Init(GameState::CurrentChapterNumber());
    // Comes last, after the layout and the panels were set up. The group is hidden without a fade
    // because the menu has not been presented yet.
    if (UI::UIGroupManager* menu = uiControl.Get()) menu->InstantHide(false, false);
}

// Second half of the start-up. _callback, if given, is kept and later stands between the player's
// choice of a new run and StartGame; _launchMusic switches the menu music on or off.
void MainMenuControllerBehaviour::DelayedInitialization(StartCallback _callback, bool _launchMusic) {
    waitingForIntro = false;
    SetClickBlocker(true);
    ActivateMenuMusic(_launchMusic);
    // With the check already made or no cloud save to ask for, the menu completes within this
    // call; otherwise it completes when the fetch answers.
    if (CloudSaveCheckedFlag() || !Platform::CloudSaveManager::HasCloudSave()) {
        CompleteInitialization(std::move(_callback));
        return;
    }
    // Set before the fetch and not after it: a taken game loads the menu again, and that menu must
    // already find the check done.
    CloudSaveCheckedFlag() = true;
    // The manager gets a bare pointer below, so the member keeps the handler alive while the
    // answer is awaited.
    cloudFetchHandler = std::make_unique<CloudFetchHandler>(
        Engine::ObjectHandle<MainMenuControllerBehaviour>(this), std::move(_callback));
    Platform::CloudSaveManager::FetchMostRecentGame(
        cloudFetchHandler.get(), Platform::CloudSaveManager::DEFAULT_REMAINING_TRIES, 0.0f);
}

void MainMenuControllerBehaviour::CompleteInitialization(StartCallback _callback) {
    if (ChapterTimeline* strip = chapterTimeline.Get()) strip->Show();
    UI::UIGroupManager* menu = uiControl.Get();
    if (menu != nullptr) {
        // Subscribed before Show, so that the first report of the fade is heard: that report is
        // what lowers the click blocker.
        transitioning = menu->OnGroupTransitioning.Subscribe(
            [this](UI::UIGroupManager&, float _progress, UI::UIGroupManagerState _state) {
                OnMenuTransitioning(_progress, _state);
            });
        menu->Show(2.0f);
    }
    // An empty callback does not erase one that was stored earlier.
    if (_callback) onStartCallback = std::move(_callback);
    if (requiredBetaInfo != Core::BetaInformationLevel::None) {
        Root::RootScene::PromptUpdateInfo(requiredBetaInfo);
        // Cleared so that the same menu does not prompt twice.
        requiredBetaInfo = Core::BetaInformationLevel::None;
    }
}

// Follows the fade-in that CompleteInitialization starts. The layout is rebuilt at each report
// heard, and the first one in the appearing or shown state opens the menu to input and settles the
// unlocks.
void MainMenuControllerBehaviour::OnMenuTransitioning(float, UI::UIGroupManagerState _state) {
    if (UI::UIGroupManager* menu = uiControl.Get()) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&menu->gameObject().transform()))
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    // The menu answers from the first frame it fades in: a press the player makes on seeing it acts.
    if (_state == UI::UIGroupManagerState::shown || _state == UI::UIGroupManagerState::appearing) {
        // Dropping the subscription here makes this block run once per fade-in, however many
        // reports the fade would still send.
        transitioning = Engine::Subscription();
        SetClickBlocker(false);
        SaveState* profile = GameState::CurrentSaveState();
        if (profile != nullptr) {
            const std::string chapterSelection(SaveState::UNLOCKABLE_CHAPTER_SELECTION);
            // Grants the unlock to profiles that finished the game without having it. The
            // IsUnlocked test keeps the first unlock date and avoids a save at each visit to the
            // menu.
            if (GameState::HasFinishedGameOnce() && !profile->UnlocksModel().IsUnlocked(chapterSelection)) {
                profile->UnlocksModel().AddUnlocked(chapterSelection, Engine::DateTime::UtcNow());
                GameState::ImmediateSave();
            }
            const std::string skin(SaveState::UNLOCKABLE_VADAR_SKINS[0]);
            // The same catch-up for the skin, which depends on the badge for winning on hard.
            if (profile->AchievementsModel().IsAchievementUnlocked(kAchievementAllHard) &&
                !profile->UnlocksModel().IsUnlocked(skin)) {
                profile->UnlocksModel().AddUnlocked(skin, Engine::DateTime::UtcNow());
                GameState::ImmediateSave();
            }
        }
        if (MobileVersionBanner* banner = mobileVersionBanner.Get()) {
            // The banner waits until the player has done a first expedition, except in the demo,
            // where it shows at once.
            const bool show = (profile != nullptr && profile->hasDoneFirstExpedition) ||
                              FrontEndPlayMode::Current() == PlayMode::Demo;
            // The object is touched only when its state differs, so a banner already in the right
            // state is not activated again.
            if (banner->gameObject().ActiveSelf() != show) banner->gameObject().SetActive(show);
        }
    }
    if (!Root::RootScene::GameInConfinedMode()) Root::RootScene::TryShowDataDisclaimer();
}

void MainMenuControllerBehaviour::Update() {
    // Once every scene the root asked for is in, a menu with no intro behind it (a scene that
    // failed to load) starts up by itself rather than waiting for ever.
    if (waitingForIntro && Engine::SceneManager::PendingLoadCount() == 0 &&
        Engine::SceneManager::GetSceneByName(kIntroScene) == nullptr)
        StartWithoutIntro();
    if (UI::GenericButton* button = continueGameButton.Get()) {
        const Configuration* configuration = GameConfig::Configuration();
        // The path may be absent or present but empty; both count as no debug run.
        const bool debugPath = configuration != nullptr && configuration->DebugRunStatePath().has_value() &&
                               !configuration->DebugRunStatePath()->empty();
        std::string label = button->Label();
        // The label is its own record of the suffix, so it is added once although this runs each
        // frame. In "Continue (debug)" the suffix is found at 8, and cutting there gives
        // "Continue" back when the path is cleared.
        const std::size_t at = label.find(kContinueDebugSuffix);
        if (debugPath && at == std::string::npos) button->SetLabel(label + kContinueDebugSuffix);
        if (!debugPath && at != std::string::npos) button->SetLabel(label.substr(0, at));
    }
}

void MainMenuControllerBehaviour::OnDestroy() {
    if (Cutscenes::IntroMainMenu::Get() == this) Cutscenes::IntroMainMenu::Reset();
    // The callbacks behind these subscriptions hold a bare pointer to the menu, so they must be
    // released before it goes.
    continueHover = Engine::Subscription();
    chapterSelected = Engine::Subscription();
    chapterReset = Engine::Subscription();
    transitioning = Engine::Subscription();
    buttonClicks.clear();
    FsmListenerBehaviour::OnDestroy();
}

// --- Helpers

void MainMenuControllerBehaviour::StackButtons() {
    // Puts the shown buttons back at even steps in child order. With Intro hidden, Quit moves up
    // from -172 to -116.
    Engine::GameObject* column = buttonZone.Get();
    if (column == nullptr) return;
    float y = kFirstButtonY;
    for (std::size_t i = 0; i < column->ChildCount(); ++i) {
        Engine::GameObject* child = column->GetChild(i);
        // A hidden button takes no step, and children that are not buttons keep the place they
        // were given.
        if (child == nullptr || !child->ActiveSelf() || child->GetComponent<UI::GenericButton>() == nullptr)
            continue;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&child->transform())) {
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
            y -= kButtonStep;
        }
    }
}

void MainMenuControllerBehaviour::SetClickBlocker(bool _on) {
    SetActive(clickBlocker, _on);
}

bool MainMenuControllerBehaviour::ClickBlockerOn() const {
    const Engine::GameObject* blocker = clickBlocker.Get();
    // A menu without a blocker counts as unblocked.
    return blocker != nullptr && blocker->ActiveSelf();
}

// The file alone does not settle it, because Start writes one on the very first launch. There the
// file exists but firstStartDone is still false, so the answer depends on the chapter being 1. An
// existing file without a loaded profile counts as not the first start.
bool MainMenuControllerBehaviour::IsPlayerFirstStart() const {
    const SaveState* profile = GameState::CurrentSaveState();
    if (GameState::SaveStateFileExists() && (profile == nullptr || profile->firstStartDone)) return false;
    return GameState::CurrentChapterNumber() == 1;
}

// True until a run has been started on chapter 5; StartGame asks before it sets the flag that ends
// this.
bool MainMenuControllerBehaviour::IsPlayerFirstChapterFiveStart() const {
    const SaveState* profile = GameState::CurrentSaveState();
    return profile != nullptr && !profile->firstStartChapter5Done && GameState::CurrentChapterNumber() == 5;
}

void MainMenuControllerBehaviour::ActivateMenuMusic(bool _activate) {
    SetActive(musicEvent, _activate);
}

// Fades the menu out and runs _callback once it is hidden. Without a menu group it returns at once
// and the callback is not run.
void MainMenuControllerBehaviour::Hide(std::function<void()> _callback) {
    UI::UIGroupManager* menu = uiControl.Get();
    if (menu == nullptr) return;
    // Turned off before the fade, so that the pointer cannot press a button that is on its way
    // out.
    menu->CanvasGroup().blocksRaycasts = false;
    if (_callback) {
        hideSubscription =
            menu->OnGroupHidden.Subscribe([this, callback = std::move(_callback)](UI::UIGroupManager&) {
                // Releasing the subscription may destroy the lambda that holds the callback, so a
                // copy is taken first and run last.
                auto run = callback;
                hideSubscription = Engine::Subscription();
                run();
            });
    }
    menu->Hide(0.0f);
}

void MainMenuControllerBehaviour::HideBlackScreen() {
    if (UI::UIGroupManager* black = blackScreen.Get()) black->Hide(0.0f);
}

// --- New run

void MainMenuControllerBehaviour::StartGameButtonClick() {
    // The sign-in offer needs a play-games connector, which the desktop never has.
    using Platform::GooglePlayGamesConnector;
    // The offer is made if the player has never had it, and once more after exactly one failed
    // sign-in. From the second failure on, the run starts without asking.
    if (GooglePlayGamesConnector::Instance() != nullptr &&
        (!GooglePlayGamesConnector::OfferedToUser() ||
         GooglePlayGamesConnector::NonSuccessfulAuthAttempts() == 1)) {
        Engine::ObjectHandle<MainMenuControllerBehaviour> self(this);
        UI::ConfirmPanel::Display(i18n::t("velx.ui.googlePlayGames"),
                                  i18n::t("velx.ui.googlePlayGames.prompt"), i18n::t("velx.ui.yes"),
                                  i18n::t("velx.ui.no"), [self](bool _confirmed) {
                                      if (MainMenuControllerBehaviour* menu = self.Get())
                                          menu->OnGooglePlayGamesRequestPanelClosed(_confirmed);
                                  });
        return;
    }
    PerformStartGameCheck();
}

void MainMenuControllerBehaviour::OnGooglePlayGamesRequestPanelClosed(bool _confirmed) {
    using Platform::GooglePlayGamesConnector;
    GooglePlayGamesConnector::SetRequestedByUser(_confirmed);
    GooglePlayGamesConnector* connector = GooglePlayGamesConnector::Instance();
    // Declining the sign-in does not stop the new run; it only skips the authentication.
    if (!_confirmed || connector == nullptr) {
        PerformStartGameCheck();
        return;
    }
    // Keeps the menu from being used while the sign-in is pending. The answer gives it back and
    // starts the run whether or not the sign-in succeeded.
    if (UI::UIGroupManager* menu = uiControl.Get()) menu->CanvasGroup().interactable = false;
    Engine::ObjectHandle<MainMenuControllerBehaviour> self(this);
    connector->Authenticate([self](bool) {
        MainMenuControllerBehaviour* menu = self.Get();
        if (menu == nullptr) return;
        if (UI::UIGroupManager* group = menu->uiControl.Get()) group->CanvasGroup().interactable = true;
        menu->PerformStartGameCheck();
    });
}

void MainMenuControllerBehaviour::PerformStartGameCheck() {
    // The player is asked only when the warning is wanted and there is a run to lose. Cancelling
    // leaves that run untouched, because it is ended in PrepareStartGame and not before.
    if (!GameState::WarnForLostSave() || !GameState::HasCurrentRunState()) {
        PrepareStartGame();
        return;
    }
    Engine::ObjectHandle<MainMenuControllerBehaviour> self(this);
    UI::ConfirmPanel::Display(i18n::t("velx.ui.warning"), i18n::t("velx.runState.deletionWarning"),
                              i18n::t("global.labels.continueAndLoseSavedRun"),
                              i18n::t("global.buttons.cancel.label"), [self](bool _confirmed) {
                                  MainMenuControllerBehaviour* menu = self.Get();
                                  if (menu != nullptr && _confirmed) menu->PrepareStartGame();
                              });
}

void MainMenuControllerBehaviour::RefreshChapter() {
    ChapterSelectionUI* panel = chapterPanel.Get();
    // Choosing the chapter already current skips this block, so the intro keeps the dialogue it
    // was set up with.
    if (panel != nullptr && panel->CurrentChapterNumber() != GameState::CurrentChapterNumber()) {
        GameState::SetChapter(panel->CurrentChapterNumber());
        // The awakening was set up for the chapter the menu opened on: it tells the chosen one's recap.
        IntroCutsceneFlags::refreshDialog = true;
    }
    // Ends the old run in both cases, whether or not the chapter changed.
    GameState::EndRun(RunState::GameOverType::restart);
    if (panel != nullptr && panel->IsShown()) panel->Hide();
}

void MainMenuControllerBehaviour::PrepareStartGame() {
    RefreshChapter();
    // The stored callback receives StartGame as its continuation and decides when to call it,
    // which lets whoever supplied it finish its own part first. With none stored the run starts
    // directly.
    if (onStartCallback) {
        Engine::ObjectHandle<MainMenuControllerBehaviour> self(this);
        onStartCallback([self] {
            if (MainMenuControllerBehaviour* menu = self.Get()) menu->StartGame();
        });
        return;
    }
    StartGame();
}

void MainMenuControllerBehaviour::StartGame() {
    // Blocks the menu at once, so that a second press during the fade to black cannot start
    // another run.
    SetClickBlocker(true);
    Engine::ObjectHandle<MainMenuControllerBehaviour> self(this);
    Root::RootScene::ShowBlackScreen(
        0.0f,
        [self] {
            WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::AwakeningDialogSceneEnded);
            MainMenuControllerBehaviour* menu = self.Get();
            // Read before the new run is started and before the flags are written, since either
            // could change the answer.
            const bool chapterFive = menu != nullptr && menu->IsPlayerFirstChapterFiveStart();
            Root::RootScene::StartNewRunAndLoadScenes();
            if (SaveState* profile = GameState::CurrentSaveState()) {
                // From now on IsPlayerFirstStart answers false for this profile.
                profile->firstStartDone = true;
                if (chapterFive) profile->firstStartChapter5Done = true;
            }
            if (menu != nullptr) menu->SendEvent("startGame");
        },
        true, false);
}

// --- Continue

Core::BetaInformationLevel MainMenuControllerBehaviour::GetRunBetaInformationLevel() {
    // Same order of tests as for the profile in Start, but on the saved run; no run means nothing
    // to warn about.
    const RunState* run = GameState::CurrentRunState();
    if (run == nullptr) return Core::BetaInformationLevel::None;
    if (run->IsBeforeBigUpdate()) return Core::BetaInformationLevel::BeforeBigUpdate;
    if (run->IsBeforeBrenvaleUpdate()) return Core::BetaInformationLevel::BeforeBrenvale;
    return Core::BetaInformationLevel::None;
}

void MainMenuControllerBehaviour::ContinueGameButtonClick(bool _skipRunStateDisplay) {
    // Guards callers other than the button, which is already disabled when there is no run.
    if (!GameState::HasCurrentRunState()) return;
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::AwakeningDialogSceneEnded);
    AbstractMenuRunStateUI* summary = menuRunStateUI.Get();
    // The first press opens the summary and goes no further; a call with _skipRunStateDisplay true
    // continues the run.
    if (TouchOrConsole() && !_skipRunStateDisplay) {
        if (summary != nullptr) summary->Show({0, 0}, true);
        return;
    }
    // The summary must not take a second press while the warning or the loading is up; it is made
    // active again only if the player declines.
    if (summary != nullptr) summary->DeactivateInteraction();
    const Core::BetaInformationLevel level = GetRunBetaInformationLevel();
    if (level == Core::BetaInformationLevel::None) {
        ContinueGame();
        return;
    }
    Engine::ObjectHandle<MainMenuControllerBehaviour> self(this);
    Root::RootScene::PromptRunUpgradeWarning(level, [self, level](bool _confirmed) {
        MainMenuControllerBehaviour* menu = self.Get();
        if (menu == nullptr) return;
        if (!_confirmed) {
            if (AbstractMenuRunStateUI* s = menu->menuRunStateUI.Get()) s->ActivateInteraction();
            return;
        }
        // A run from before the big update gets one more prompt, and continues when that is
        // answered. A run from before Brenvale continues straight away.
        if (level == Core::BetaInformationLevel::BeforeBigUpdate) {
            Root::RootScene::PromptRunUpgradeGift([self] {
                if (MainMenuControllerBehaviour* m = self.Get()) m->ContinueGame();
            });
            return;
        }
        menu->ContinueGame();
    });
}

void MainMenuControllerBehaviour::ContinueGame() {
    SetClickBlocker(true);
    Engine::ObjectHandle<MainMenuControllerBehaviour> self(this);
    Root::RootScene::ShowLoading([self] {
        // The scenes change behind the loading screen, and this happens even if the menu has gone;
        // only the event needs the menu.
        Root::RootScene::ContinueRunAndLoadScenes();
        if (MainMenuControllerBehaviour* menu = self.Get()) menu->SendEvent("continueGame");
    });
}

void MainMenuControllerBehaviour::OnContinueButtonHovered(bool _hovered) {
    if (TouchOrConsole()) return;
    AbstractMenuRunStateUI* summary = menuRunStateUI.Get();
    if (summary == nullptr) return;
    if (!_hovered) {
        summary->Hide();
        return;
    }
    // The summary is shown level with the Continue button. At the top of the column that is {50,
    // 164}.
    float y = 0.0f;
    if (UI::GenericButton* button = continueGameButton.Get()) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&button->gameObject().transform()))
            y = rect->AnchoredPosition().y;
    }
    summary->Show({50.0f, y}, false);
}

void MainMenuControllerBehaviour::OnChapterResetCb() {
    // Resetting a chapter may have ended the saved run. Continue is then disabled, the summary
    // hidden and the hover dropped, so that pointing at the button cannot bring up a summary of a
    // run that no longer exists.
    const bool hasRun = GameState::HasCurrentRunState();
    if (UI::GenericButton* button = continueGameButton.Get()) button->interactable = hasRun;
    if (!hasRun) {
        if (AbstractMenuRunStateUI* summary = menuRunStateUI.Get()) summary->InstantHide();
        continueHover = Engine::Subscription();
    }
}

// --- Other buttons

void MainMenuControllerBehaviour::OnChapterButtonClicked() {
    if (ChapterSelectionUI* panel = chapterPanel.Get()) panel->Show();
}

void MainMenuControllerBehaviour::OnOptionsButtonClicked() {
    Root::RootScene::OpenOptionsMenu(false);
}

void MainMenuControllerBehaviour::OnCreditsButtonClicked() {
    // Blocked before the fade, so that no other button answers while the credits are being loaded.
    SetClickBlocker(true);
    if (UI::UIGroupManager* menu = uiControl.Get()) menu->Hide(0.0f);
    Root::RootScene::LaunchCutscene(SceneName::Credits);
}

void MainMenuControllerBehaviour::CinematicButtonClick() {
    // A cutscene that cannot be played is refused (and logged): the menu stays as it is.
    if (!Root::RootScene::CanLaunchCutscene(SceneName::CS001_Rurirav_TheAwakening)) {
        Root::RootScene::LaunchCutscene(SceneName::CS001_Rurirav_TheAwakening);
        return;
    }
    // Reached only when the cutscene can be played; blocking and hiding earlier would leave a
    // refused player with a dead menu.
    SetClickBlocker(true);
    if (UI::UIGroupManager* menu = uiControl.Get()) menu->Hide(0.0f);
    Root::RootScene::LaunchCutscene(SceneName::CS001_Rurirav_TheAwakening);
}

void MainMenuControllerBehaviour::OnQuitButtonClicked() {
    // The game is leaving: another answer under the black screen would ask for it again.
    SetClickBlocker(true);
    Root::RootScene::LeaveTheGame(1.0f);
}

void MainMenuControllerBehaviour::Register() {
    // Has to run before the registry is asked for the menu by this name.
    Engine::ComponentRegistry::Register<MainMenuControllerBehaviour>("MainMenuControllerBehaviour");
}

}  // namespace Velmora::FrontEnd
