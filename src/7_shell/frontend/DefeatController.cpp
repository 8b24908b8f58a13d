/*
 * Builds the defeat screen, closes the lost run and hands each of the player's choices to the root
 * scene. Awake builds the panel and hides it; Start records the defeat, picks the button and notes
 * to show, and reveals the panel through Initialize. In confined mode the run, the game menu and
 * achievements are left alone and the panel appears at once; otherwise it waits for a black screen
 * to come and go. The button actions do their work inside a black-screen callback, so the scene
 * changes out of sight.
 */
#include "7_shell/frontend/DefeatController.h"

#include "7_shell/frontend/FrontEndPlayMode.h"

#include "1_foundation/definitions/AchievementDatabase.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/profile/SaveState.h"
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
using Tools::Internationalization::i18n;
}  // namespace

void DefeatController::Build() {
    // A filled panel handle means the screen exists, so a repeated call adds neither widgets nor
    // click handlers.
    if (defeatPanel.Get() != nullptr) return;
    Engine::GameObject& canvas = B::SpaceCanvas(gameObject(), 40);
    Engine::GameObject& panel = B::Fill(canvas, "Defeat");
    defeatPanel = &panel.AddComponent<UI::UIGroupManager>();
    Engine::GameObject& box = B::Panel(panel, "Box", {720, 400});
    B::CentredText(box, "Title", {680, 56}, {0, 140}, 40.0f, Palette::ENEMY)
        .SetText(i18n::t("velx.gameOver.defeat.title"));
    defeatFeedbackText = &B::CentredText(box, "Feedback", {640, 96}, {0, 60}, B::BODY_SIZE,
                                         Palette::SECONDARY, Engine::TextAlignment::Top);
    // Above the title: the buttons that move along the column and press.
    Widgets::ButtonHints::Create(box, "ButtonHints", {0.5f, 0.5f}, {0.5f, 0.5f}, {232, 24}, {0, 178})
        .SetHints(
            {{std::string(Widgets::ButtonHint::MOVE), "velx.hints.move"}, {"Validate", "velx.hints.select"}});
    Engine::GameObject& row = B::Centred(box, "Buttons", {680, 200}, {0, -90});
    buttonPanel = &row;
    // Makes one button of the column and ties its click to a member function, keeping the
    // subscription in clicks. The four y values are 48 apart for buttons 40 high, which leaves
    // gaps of 8 and spans 92 to -92 inside the 200-high row.
    auto button = [&](const char* _name, const char* _label, float _y, void (DefeatController::*_action)()) {
        UI::GenericButton& b = B::TextButton(row, _name, {420, 40}, {0, _y}, i18n::t(_label));
        clicks.push_back(b.onClick.Subscribe([this, _action] { (this->*_action)(); }));
        return &b;
    };
    restartAfterDefeatButton =
        &button("Restart", "velx.gameOver.restart", 72, &DefeatController::RestartButtonClick)->gameObject();
    awakeningAndRestartButton = button("RestartAndRecap", "velx.gameOver.restartAndRecap", 24,
                                       &DefeatController::RestartAndRecapClicked);
    button("MainMenu", "velx.gameOver.mainMenu", -24, &DefeatController::MainMenuClicked);
    button("Quit", "velx.ui.quitButton.label", -72, &DefeatController::OnQuitButtonClicked);
    Engine::UIText& demo =
        B::CentredText(panel, "Demo", {900, 24}, {0, -300}, B::SMALL_SIZE, Palette::SECONDARY);
    demo.SetText(i18n::t("velx.gameOver.demo"));
    demoSpecificContent = &demo.gameObject();
    // This note takes the same place as the demo one. Start compares both with a single play mode,
    // so they don't appear together.
    Engine::UIText& beta =
        B::CentredText(panel, "Beta", {900, 24}, {0, -300}, B::SMALL_SIZE, Palette::SECONDARY);
    beta.SetText(i18n::t("velx.gameOver.beta"));
    betaSpecificContent = &beta.gameObject();
    auto& context = panel.AddComponent<UI::InputContext>();
    // Focus starts on the restart with recap because that button is offered on each defeat, while
    // the plain restart may be inactive.
    context.firstSelectable =
        Engine::ObjectHandle<Engine::GameObject>(&awakeningAndRestartButton.Get()->gameObject());
}

void DefeatController::Awake() {
    Build();
    // Hidden until Initialize, so the panel isn't seen before Start has chosen its contents.
    if (UI::UIGroupManager* panel = defeatPanel.Get()) panel->InstantHide(false, false);
}

// Start may just have switched the restart button on or off, so the row's layout is rebuilt at
// once, before the panel is shown.
void DefeatController::RebuildButtons() {
    if (Engine::GameObject* row = buttonPanel.Get()) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&row->transform()))
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void DefeatController::Start() {
    SaveState* profile = GameState::CurrentSaveState();
    // The flag has to be read before it is set below, otherwise a first defeat would already count
    // as a later one. On the first defeat it is false, the plain restart stays hidden and the flag
    // becomes true; on the second the button is shown. Without a profile the button stays hidden.
    const bool laterDefeat = profile != nullptr && profile->firstGameOver;
    if (Engine::GameObject* restart = restartAfterDefeatButton.Get()) restart->SetActive(laterDefeat);
    if (profile != nullptr) profile->firstGameOver = true;
    const bool confined = Root::RootScene::GameInConfinedMode();
    if (!confined) {
        Root::RootScene::ActivateGameMenu(false);
        const Definitions* definitions = GameConfig::Definitions();
        const Achievements::AchievementDatabase* achievements =
            definitions != nullptr ? definitions->Achievements() : nullptr;
        // The achievement is skipped without a profile or a database, or when the database names
        // no id for it.
        if (profile != nullptr && achievements != nullptr && !achievements->FirstDeathAchievementId().empty())
            profile->AchievementsModel().Achieve(achievements->FirstDeathAchievementId());
        GameState::EndRun(RunState::GameOverType::defeat);
    }
    if (Engine::UIText* feedback = defeatFeedbackText.Get())
        feedback->SetText(i18n::t("velx.gameOver.defeat.text"));
    const PlayMode mode = FrontEndPlayMode::Current();
    if (Engine::GameObject* beta = betaSpecificContent.Get()) beta->SetActive(mode == PlayMode::Beta);
    if (Engine::GameObject* demo = demoSpecificContent.Get()) demo->SetActive(mode == PlayMode::Demo);
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Music_GameOver);
    if (confined) {
        RebuildButtons();
        // Alone, the screen shows itself.
        Initialize();
        return;
    }
    // The callbacks below can run after this component is gone, so they hold a handle and test it
    // instead of capturing the object directly.
    Engine::ObjectHandle<DefeatController> self(this);
    Root::RootScene::ShowBlackScreen(
        0.0f,
        [self] {
            if (DefeatController* defeat = self.Get()) defeat->RebuildButtons();
            // This call stands outside the handle check, so the black screen is lifted even if the
            // component no longer exists. The panel is shown only from the inner callback, once
            // the screen has been uncovered.
            Root::RootScene::HideBlackScreen([self] {
                if (DefeatController* defeat = self.Get()) defeat->Initialize();
            });
        },
        true, false);
}

void DefeatController::Initialize() {
    if (UI::UIGroupManager* panel = defeatPanel.Get()) panel->Show(-1.0f);
}

void DefeatController::Update() {
    if (UI::InputManager::IsMenuRestartKeyDown()) RestartButtonClick();
}

void DefeatController::RestartButtonClick() {
    // The callback captures nothing, as in the other button actions, so it doesn't depend on this
    // component still being alive when it runs.
    Root::RootScene::ShowBlackScreen(
        1.0f, [] { Root::RootScene::EndRunAndRestart(RunState::GameOverType::defeat, true); }, false, false);
}

void DefeatController::RestartAndRecapClicked() {
    Root::RootScene::ShowBlackScreen(
        1.0f,
        [] {
            // The intro behind the menu reads it: it plays the story recap, then starts a new run.
            IntroCutsceneFlags::isFromRestartAndRecap = true;
            Root::RootScene::EndRunAndMainMenu(RunState::GameOverType::defeat);
        },
        false, false);
}

void DefeatController::MainMenuClicked() {
    Root::RootScene::ShowBlackScreen(
        1.0f, [] { Root::RootScene::EndRunAndMainMenu(RunState::GameOverType::defeat); }, false, false);
}

void DefeatController::OnQuitButtonClicked() {
    // No run is ended here: outside confined mode Start has already done it.
    Root::RootScene::ShowBlackScreen(
        1.0f, [] { Engine::Device::RequestQuit(); }, false, false);
}

void DefeatController::Register() {
    Engine::ComponentRegistry::Register<DefeatController>("DefeatController");
}

}  // namespace Velmora::FrontEnd
