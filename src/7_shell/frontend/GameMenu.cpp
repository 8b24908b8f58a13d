/*
 * Runs the in-game pause menu: a corner button, a panel of actions and a summary of the run. The
 * root switches the menu on and off through Activate and Deactivate, and only an active menu reads
 * keys or opens. Show stops time and remembers the selected object, Hide gives the selection back,
 * and each action decides when time runs again. Options and help screens take the panel away
 * without closing the menu, and the next Activate brings it back. Save and quit runs as a routine
 * that blocks the other closing actions until it ends.
 */
#include "7_shell/frontend/GameMenu.h"

#include "7_shell/frontend/ChapterTexts.h"

#include "1_foundation/core/GlobalGameSettings.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/IAndroidBackButtonListener.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/save/SaveFiles.h"
#include "4_game/diagnostics/DiagnosticsQueries.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/gamestate/GameState.h"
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
constexpr std::string_view kContext = "GameMenu";
constexpr float kFirstButtonY = 120.0f;
// Buttons go down from 120 in steps of 48: 120, 72, 24, -24 and so on.
constexpr float kButtonStep = 48.0f;

// The run customization screen refuses a restart: its controller is the screen's root object.
bool RunCustomizationLoaded() {
    return Engine::SceneManager::GetSceneByName("RunCustomization") != nullptr;
}
}  // namespace

// The root must not keep a pointer to a dead menu. The root itself may already be gone at this
// point, so its instance is tested first.
GameMenu::~GameMenu() {
    if (Root::RootScene::Instance() != nullptr) Root::RootScene::SetGameMenu(nullptr);
}

void GameMenu::Build() {
    // Building twice would add a second set of widgets and subscriptions, so an existing panel
    // ends the call.
    if (panelMenu.Get() != nullptr) return;
    Engine::GameObject& root = gameObject();
    // The strip with the menu button at the top-right edge.
    Engine::GameObject& strip = B::Fill(root, "Buttons");
    buttonsPanel = &strip.AddComponent<UI::UIGroupManager>();
    buttonsPanel.Get()->fadeDuration = 0.25f;
    // The holder is the area that takes the pointer: the button rests at the screen's top right
    // corner and slides in from it under the pointer.
    Engine::GameObject& holder = B::Centred(strip, "MenuButton", {136, 52}, {580, 330});
    // Fully transparent: the image is there to give the holder an area that the pointer can hit.
    holder.AddComponent<Engine::UIImage>().color = {0, 0, 0, 0};
    auto& controller = holder.AddComponent<MenuButtonController>();
    controller.shownAnchor = {-12, -6};
    controller.hiddenAnchor = {0, 0};
    // Created at the hidden anchor, so the button starts where its first slide begins.
    UI::GenericButton& button = B::TextButton(holder, "Button", {112, 36}, controller.hiddenAnchor,
                                              i18n::t("velx.gameMenu.button"), B::SMALL_SIZE);
    // Each label is stored with its key, not its text, so RefreshTexts can translate it again
    // after a language change.
    buttonLabels.emplace_back(&button, "velx.gameMenu.button");
    // The button's own picture is taken out of pointer hits, so it does not compete with the
    // holder's image.
    if (auto* image = button.gameObject().GetComponent<Engine::UIImage>()) image->raycastTarget = false;
    // The button is the pointer's way in (the keys and the pad have the display-menu action): a
    // click must not leave the keyboard's selection on it, or Return would open the menu again
    // once the menu has given the selection back.
    Engine::Navigation pointerOnly = button.GetNavigation();
    pointerOnly.mode = Engine::Navigation::Mode::None;
    button.SetNavigation(pointerOnly);
    controller.menuButton = &button.gameObject();
    menuButton = &controller;
    clicks.push_back(button.onClick.Subscribe([this] { Show(); }));

    Engine::GameObject& panel = B::FillWith(root, "Panel", {0, 0, 0, 0.6f});
    auto& group = panel.AddComponent<UI::UIGroupManager>();
    group.fadeDuration = 0.2f;
    group.blocksRaycasts = true;
    panelMenu = &group;
    Engine::GameObject& box = B::Panel(panel, "Box", {880, 520});
    Engine::UIText& title = B::CentredText(box, "Title", {400, 40}, {-200, 220}, B::TITLE_SIZE, Palette::TEXT,
                                           Engine::TextAlignment::Left);
    texts.emplace_back(&title, "velx.gameMenu.title");
    versionID = &B::CentredText(box, "Version", {360, 20}, {230, 224}, B::SMALL_SIZE, Palette::SECONDARY,
                                Engine::TextAlignment::Right);
    difficultyText = &B::CentredText(box, "Difficulty", {360, 24}, {-230, 180}, B::BODY_SIZE, Palette::ACCENT,
                                     Engine::TextAlignment::Left);
    struct Entry {
        const char* name;
        const char* label;
        void (GameMenu::*action)();
    };
    // The order here is the order on screen, and the first entry is the one selected when the
    // panel takes input. The names are compared below to keep handles to certain buttons, so a
    // name changed here has to be changed there as well.
    const Entry entries[] = {
        {"ReturnToGame", "velx.gameMenu.returnToGame", &GameMenu::ReturnToGame},
        {"Options", "velx.gameMenu.options", &GameMenu::OpenOptionsMenu},
        {"FightHelp", "velx.gameMenu.fightHelp", &GameMenu::OpenFightHelpFromButton},
        {"NavigationHelp", "velx.gameMenu.navigationHelp", &GameMenu::OpenNavigationHelpFromButton},
        {"ExpeditionHelp", "velx.gameMenu.expeditionHelp", &GameMenu::OpenExpeditionHelpFromButton},
        {"Restart", "velx.gameMenu.restart", &GameMenu::Restart},
        {"MainMenu", "velx.gameMenu.mainMenu", &GameMenu::MainMenu},
        {"SaveAndQuit", "velx.gameMenu.saveAndQuit", &GameMenu::SaveAndQuit},
        {"DebugShortcuts", "velx.gameMenu.debugShortcuts", &GameMenu::ShowDebugShortcuts},
    };
    Engine::GameObject* first = nullptr;
    for (const Entry& entry : entries) {
        // All buttons are made at the same height; StackButtons spreads them out after the loop.
        UI::GenericButton& b =
            B::TextButton(box, entry.name, {360, 40}, {-220, kFirstButtonY}, i18n::t(entry.label));
        // The method pointer is copied into the lambda because the table is local to Build and is
        // gone when the click comes.
        clicks.push_back(b.onClick.Subscribe([this, action = entry.action] { (this->*action)(); }));
        buttonLabels.emplace_back(&b, entry.label);
        panelButtons.emplace_back(&b.gameObject());
        if (first == nullptr) first = &b.gameObject();
        const std::string_view name = entry.name;
        if (name == "Restart") restartButton = &b;
        if (name == "FightHelp") fightHelpButton = &b.gameObject();
        if (name == "NavigationHelp") navigationHelpButton = &b.gameObject();
        if (name == "ExpeditionHelp") expeditionHelpButton = &b.gameObject();
        if (name == "DebugShortcuts") debugShortcutsButton = &b.gameObject();
    }
    StackButtons();
    Engine::UIText& keys = B::CentredText(box, "Keys", {360, 100}, {220, -160}, B::SMALL_SIZE,
                                          Palette::SECONDARY, Engine::TextAlignment::Top);
    texts.emplace_back(&keys, "velx.gameMenu.keys");
    // The shortcut keys are the keyboard's alone: a pad player reads the hint row only.
    Engine::ObjectHandle<Engine::GameObject> keysObject(&keys.gameObject());
    // Holds a handle instead of a pointer, because the device can change after the text object has
    // been destroyed.
    const auto showKeys = [keysObject](UI::InputDeviceKind _device) {
        if (Engine::GameObject* object = keysObject.Get())
            object->SetActive(_device != UI::InputDeviceKind::Pad);
    };
    // Called once by hand for the present device; the subscription covers later changes.
    showKeys(UI::ActiveInputDevice::Current());
    clicks.push_back(UI::ActiveInputDevice::OnChanged().Subscribe(showKeys));
    // Under the shortcut keys, at the bottom of the right column: the buttons that move along the
    // column, press and go back to the game.
    buttonHints =
        &Widgets::ButtonHints::Create(box, "ButtonHints", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 24}, {220, -228});
    // The title, the shortcut keys and the hints were created without text and get it here.
    RefreshTexts();
    Engine::GameObject& summary = B::Centred(box, "RunState", {0, 0}, {220 - 210, 80});
    menuRunStateUI = &summary.AddComponent<MenuRunStateUI>();
    auto& context = panel.AddComponent<UI::InputContext>();
    context.priority = 500;
    // Show activates this context and Hide deactivates it, so the panel does not take the keys
    // just by existing.
    context.activateOnEnable = false;
    context.firstSelectable = Engine::ObjectHandle<Engine::GameObject>(first);
}

// Translates the stored labels again, but only when the language differs from the one last used,
// which makes it cheap to call on each Activate and Show. A label added to the lists later keeps
// its first text until the language changes.
void GameMenu::RefreshTexts() {
    const std::string language(i18n::Instance().LanguageKey());
    if (language == textsLanguage) return;
    textsLanguage = language;
    for (auto& [text, key] : texts) {
        if (Engine::UIText* label = text.Get()) label->SetText(i18n::t(key));
    }
    for (auto& [button, key] : buttonLabels) {
        if (UI::GenericButton* b = button.Get()) b->SetLabel(i18n::t(key));
    }
    if (Widgets::ButtonHints* hints = buttonHints.Get())
        hints->SetHints({{std::string(Widgets::ButtonHint::MOVE), "velx.hints.move"},
                         {"Validate", "velx.hints.select"},
                         {"Back", "velx.hints.resume"}});
}

// Closes the gaps left by hidden buttons, so it has to run after each change of which buttons are
// active. With the three help buttons and the debug one hidden, ReturnToGame sits at 120, Options
// at 72, Restart at 24, MainMenu at -24 and SaveAndQuit at -72. Only y changes; x stays as built.
void GameMenu::StackButtons() {
    float y = kFirstButtonY;
    for (const auto& handle : panelButtons) {
        Engine::GameObject* button = handle.Get();
        if (button == nullptr || !button->ActiveSelf()) continue;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&button->transform())) {
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
            y -= kButtonStep;
        }
    }
}

void GameMenu::Awake() {
    // Built before the root learns of the menu, so a call from the root finds the widgets in
    // place.
    Build();
    Root::RootScene::SetGameMenu(this);
}

void GameMenu::Start() {
    if (UI::UIGroupManager* panel = panelMenu.Get()) panel->InstantHide(false, false);
    // The debug button stays hidden until ShowDebugShortcut is called.
    if (Engine::GameObject* debug = debugShortcutsButton.Get()) debug->SetActive(false);
    Deactivate(false);
    // The root may have entered a run before the menu woke.
    if (Root::RootScene::GameMenuActive()) Activate();
}

void GameMenu::OnDestroy() {
    Root::RootScene::SetGameMenu(nullptr);
}

void GameMenu::Activate() {
    isActive = true;
    RefreshTexts();
    if (MenuButtonController* button = menuButton.Get()) button->Activate();
    if (UI::UIGroupManager* strip = buttonsPanel.Get()) strip->Show(-1.0f);
    // The panel returns only if it was put aside for another screen and the menu still counts as
    // open. The flag is cleared either way, so a later Activate does not open the panel by itself.
    if (panelAwayForOptions) {
        panelAwayForOptions = false;
        UI::UIGroupManager* panel = panelMenu.Get();
        if (isOpen && panel != nullptr) panel->Show(-1.0f);
    }
}

// Stops the menu from reading keys and takes the strip away, at once or with a fade as the flag
// says. The panel and isOpen are left alone: callers that open another screen hide the panel
// themselves.
void GameMenu::Deactivate(bool _hideMenuButton) {
    isActive = false;
    if (MenuButtonController* button = menuButton.Get()) button->Deactivate(_hideMenuButton);
    if (UI::UIGroupManager* strip = buttonsPanel.Get()) {
        if (_hideMenuButton) {
            strip->InstantHide(false, false);
        } else {
            strip->Hide(0.0f);
        }
    }
}

void GameMenu::Update() {
    if (!isActive) return;
    // A back-button listener that overrides the in-game menu takes the whole frame, so none of the
    // keys below are read.
    if (Root::RootScene::HasAndroidBackButtonListener()) {
        const UI::IAndroidBackButtonListener* listener = Root::RootScene::CurrentAndroidBackButtonListener();
        if (listener != nullptr && listener->IsOverridingInGameMenu()) return;
    }
    UI::UIGroupManager* panel = panelMenu.Get();
    if (panel == nullptr) return;
    if (panel->State() == UI::UIGroupManagerState::shown) {
        // A save and quit under way has the last word: the menu takes no other answer meanwhile.
        if (savingToQuit.IsRunning()) return;
        // One action at most is run per frame, and the order settles ties: if the quit and restart
        // keys are both down, the game saves and quits.
        if (UI::InputManager::IsMenuQuitKeyDown()) {
            SaveAndQuit();
        } else if (UI::InputManager::IsMenuMainMenuKeyDown()) {
            MainMenu();
        } else if (UI::InputManager::IsMenuRestartKeyDown()) {
            Restart();
        } else if (UI::InputManager::IsMenuOptionKeyDown()) {
            OpenOptionsMenu();
        } else if (UI::InputManager::IsOptionsExitKeyDown() || UI::InputManager::IsMenuBackToGameKeyDown()) {
            ReturnToGame();
        }
        // Leaves here even when no key matched, so the press that closes the panel cannot also
        // reach the opening test below.
        return;
    }
    // A press during the fade-in is ignored: a second Show would store the zero time scale set by
    // the first one as the scale to go back to.
    if (UI::InputManager::Pressed(UI::InputManager::ACTION_DISPLAY_MENU) &&
        panel->State() != UI::UIGroupManagerState::appearing)
        Show();
}

void GameMenu::Show() {
    if (!isActive) return;
    // Nothing is played under the loading screen: the menu waits for the scene being loaded (a
    // quit or a restart asked meanwhile would race the load for the black screen).
    if (Root::RootScene::Instance() != nullptr && Root::RootScene::IsLoading()) return;
    if (Engine::UIText* version = versionID.Get()) version->SetText(Core::GlobalGameSettings::VersionId());
    RefreshTexts();
    isOpen = true;
    // Read before time is stopped below, otherwise the stored value would be 0. The selection is
    // likewise read before the panel's context takes it over.
    previousTimeScale = Engine::Time::TimeScale();
    previouslySelectedObject = UI::EventSystemTools::GetCurrentSelectedObject();
    Engine::Time::SetTimeScale(0.0f);
    UI::UIGroupManager* panel = panelMenu.Get();
    if (panel != nullptr) panel->Show(-1.0f);
    // Without a run the difficulty line is emptied and the summary is reset but not shown.
    const RunState* run = GameState::CurrentRunState();
    if (Engine::UIText* difficulty = difficultyText.Get())
        difficulty->SetText(run != nullptr ? i18n::t("velx.difficulty." +
                                                     ChapterTexts::DifficultyMemberName(run->RunDifficulty()))
                                           : std::string());
    if (MenuRunStateUI* summary = menuRunStateUI.Get()) {
        summary->Init();
        if (run != nullptr) summary->Show({210, 0}, true);
    }
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::GameMenuEnter);
    // Greyed out while the run customization screen is loaded, and set again at each opening
    // because the scene may have changed.
    if (Engine::Button* restart = restartButton.Get()) restart->interactable = !RunCustomizationLoaded();
    // Each help button is shown only where its help applies, so the column is stacked again
    // afterwards.
    if (Engine::GameObject* help = fightHelpButton.Get()) help->SetActive(GameState::IsInFight());
    if (Engine::GameObject* help = navigationHelpButton.Get())
        help->SetActive(GameState::MainScene() == SceneName::Navigation);
    if (Engine::GameObject* help = expeditionHelpButton.Get())
        help->SetActive(GameState::MainScene() == SceneName::Expedition);
    StackButtons();
    // The keys move through the panel's buttons on every platform.
    if (panel != nullptr) {
        if (UI::InputContext* context = panel->gameObject().GetComponent<UI::InputContext>())
            context->ActivateInputMode();
    }
}

// Works out the speed from the battle's present state and not from previousTimeScale. A paused
// battle gives 0 even if fast forward is on, fast forward gives 3, and the rest, including all
// other scenes, gives 1.
void GameMenu::RestoreTimeScaleFromFight() {
    float scale = 1.0f;
    if (GameState::MainScene() == SceneName::Fight && Fight::Battlefield::HasInstance()) {
        scale = Fight::Battlefield::IsPaused() ? 0.0f : Fight::Battlefield::IsFastForward() ? 3.0f : 1.0f;
    }
    Engine::Time::SetTimeScale(scale);
}

// Closes the panel and undoes what Show changed. With _resetTimeScale false, time stays at the 0
// set by Show and the caller has to restore it, as Restart does once its question is answered.
void GameMenu::Hide(bool _playsound, bool _resetTimeScale) {
    isOpen = false;
    if (_resetTimeScale) RestoreTimeScaleFromFight();
    if (UI::UIGroupManager* panel = panelMenu.Get()) {
        panel->Hide(0.0f);
        if (UI::InputContext* context = panel->gameObject().GetComponent<UI::InputContext>())
            context->DeactivateInputMode();
    }
    if (MenuRunStateUI* summary = menuRunStateUI.Get()) summary->InstantHide();
    // Given back after the panel's context is off, so the object selected before the menu opened
    // has the last word.
    UI::EventSystemTools::SetCurrentSelectedObject(previouslySelectedObject.Get());
    if (_playsound) WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::GameMenuExit);
}

Engine::Routine GameMenu::DelayedReturnToGame() {
    // The key that closed the menu is not seen again by the game in this frame.
    co_await Engine::WaitForEndOfFrame{};
    Hide(true, true);
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::GameMenuButtonReturnToGame);
    if (MenuButtonController* button = menuButton.Get()) button->SlideOut(false);
}

// The menu is not closed yet when this returns: Hide runs at the end of the frame, and until then
// isOpen is true and time is stopped.
void GameMenu::ReturnToGame() {
    returning = StartRoutine(DelayedReturnToGame());
}

void GameMenu::SaveAndQuit() {
    Engine::PlatformLog::Write(Engine::LogType::Log, "User SaveAndQuit", kContext);
    // A second request while the first is still saving is logged and then dropped, so the save and
    // the quit run once.
    if (savingToQuit.IsRunning()) return;
    savingToQuit = StartRoutine(SaveThenQuit());
}

Engine::Routine GameMenu::SaveThenQuit() {
    // The game is saved now and quits once the save is on disk. A save that fails (a full disk)
    // keeps the game open on its message, the menu under it, so the player can free space and
    // save again; a save that is skipped (nothing to save, or a load error awaiting its answer)
    // writes nothing and quits as before.
    const int failedBefore = SaveFiles::FailedSaveCount();
    if (GameState::Save(nullptr)) {
        while (SaveFiles::IsWritingSave()) co_await Engine::WaitForEndOfFrame{};
        // Done before the count is read again, so a failure that is counted on delivery is not
        // missed.
        SaveFiles::DeliverFinishedSaves();
    }
    if (SaveFiles::FailedSaveCount() != failedBefore) {
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "Save and quit: the save failed, the game stays open.", kContext);
        co_return;
    }
    Quit();
}

// Hide is told to skip the exit sound because the quit sounds have just been triggered, and it
// sets time going again before the root is asked to leave.
void GameMenu::Quit() {
    if (MenuButtonController* button = menuButton.Get()) button->SlideOut(false);
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::GameMenuButtonQuit);
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::GameQuit);
    Hide(false, true);
    Root::RootScene::LeaveTheGame(1.0f);
}

void GameMenu::MainMenu() {
    if (savingToQuit.IsRunning()) return;
    // Cleared first, so Update reads no more keys and Show refuses to open the menu during the
    // fade to black.
    isActive = false;
    Hide(false, true);
    ReturnToMainMenu();
}

// The run is ended from the callback given to the black screen. That callback captures nothing, so
// it does not need this menu to be alive.
void GameMenu::ReturnToMainMenu() {
    Root::RootScene::ShowBlackScreen(
        0.25f,
        [] {
            WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::GameMenuButtonReturnToStartMenu);
            Root::RootScene::EndRunAndRestart(RunState::GameOverType::returnToMenu, false);
        },
        false, false);
}

void GameMenu::Restart() {
    if (savingToQuit.IsRunning()) return;
    // Time is kept stopped, so the game does not move on behind the confirmation panel.
    Hide(false, false);
    // The answer may come after the menu has been destroyed; the handle then gives null and the
    // answer is ignored.
    Engine::ObjectHandle<GameMenu> self(this);
    auto closed = [self](bool _confirmed) {
        if (GameMenu* menu = self.Get()) menu->OnRestartConfirmPanelClosed(_confirmed);
    };
    // No question is asked in confined mode, when no lost-save warning is due or when there is no
    // run: the restart goes ahead as if confirmed.
    if (Root::RootScene::GameInConfinedMode() || !GameState::WarnForLostSave() ||
        !GameState::HasCurrentRunState()) {
        closed(true);
        return;
    }
    UI::ConfirmPanel::Display(i18n::t("velx.ui.warning"), i18n::t("velx.runState.deletionWarning"),
                              i18n::t("global.labels.continueAndLoseSavedRun"),
                              i18n::t("global.buttons.cancel.label"), closed);
}

// Time goes back to what it was before the menu opened, whatever the answer; a game that ran at 3
// runs at 3 again. On a refusal the player is back in the game and not in the menu, since Restart
// has already hidden it, and the exit sounds held back then are played now.
void GameMenu::OnRestartConfirmPanelClosed(bool _confirmed) {
    Engine::Time::SetTimeScale(previousTimeScale);
    if (!_confirmed) {
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::GameMenuButtonReturnToGame);
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::GameMenuExit);
        return;
    }
    Engine::PlatformLog::Write(Engine::LogType::Log, "User Restart confirmed", kContext);
    // A run dropped by a restart must not leave the profile marked as having won its last run.
    if (SaveState* profile = GameState::CurrentSaveState()) profile->hasWonLastRun = false;
    if (GameState::MainScene() == SceneName::Fight)
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::FightDefeat);
    Root::RootScene::ShowBlackScreen(
        0.25f,
        [] {
            WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::GameMenuButtonRestart);
            Root::RootScene::EndRunAndRestart(RunState::GameOverType::restart, true);
        },
        false, false);
}

void GameMenu::OpenOptionsMenu() {
    // The options screen gives the menu back when it returns to the game. The menu's panel sits on
    // the root's overlays, which are drawn above the options screen, so it steps aside meanwhile.
    Deactivate(false);
    if (UI::UIGroupManager* panel = panelMenu.Get()) panel->InstantHide(false, false);
    // Hide is not called here, so isOpen stays true and time stays stopped while the options are
    // up. Activate relies on this flag and isOpen together to bring the panel back.
    panelAwayForOptions = true;
    Root::RootScene::OpenOptionsMenu(true);
}

void GameMenu::OpenFightHelpFromButton() {
    // The help is a scene of its own under the root's overlays: the panel steps aside as for the
    // options screen and comes back when the help gives the menu back.
    Deactivate(false);
    if (UI::UIGroupManager* panel = panelMenu.Get()) panel->InstantHide(false, false);
    panelAwayForOptions = true;
    Root::RootScene::OpenFightHelp();
}

// Hands over in the same way as the fight help: menu off, panel away, flag set, and only then is
// the help opened.
void GameMenu::OpenNavigationHelpFromButton() {
    Deactivate(false);
    if (UI::UIGroupManager* panel = panelMenu.Get()) panel->InstantHide(false, false);
    panelAwayForOptions = true;
    Root::RootScene::OpenNavigationHelp();
}

// The panel is hidden at once and not faded, so it does not linger over the help.
void GameMenu::OpenExpeditionHelpFromButton() {
    Deactivate(false);
    if (UI::UIGroupManager* panel = panelMenu.Get()) panel->InstantHide(false, false);
    panelAwayForOptions = true;
    Root::RootScene::OpenExpeditionHelp();
}

// Show never touches this button, so once revealed it stays in the column for later openings. The
// column is stacked again to give it its place.
void GameMenu::ShowDebugShortcut() {
    if (Engine::GameObject* debug = debugShortcutsButton.Get()) debug->SetActive(true);
    StackButtons();
}

void GameMenu::ShowDebugShortcuts() {
    // The menu is fully closed and time restored before the debug panel opens, so there is no
    // panel for Activate to bring back.
    Hide(false, true);
    Platform::DiagnosticsQueries::ShowDebugShortcutsPanel();
}

void GameMenu::Register() {
    Engine::ComponentRegistry::Register<GameMenu>("GameMenu");
}

}  // namespace Velmora::FrontEnd
