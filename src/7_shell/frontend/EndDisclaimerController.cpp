/*
 * Builds the closing screen of a beta or demo in code and runs its two fades. Awake creates the
 * widgets and keeps handles to them; Start picks the text for the current play mode and puts the
 * black cover up at once, then the Uncover routine lifts it. The input context stays off until the
 * cover reports itself hidden. The menu button raises the cover again, and the run ends when the
 * cover reports itself shown.
 */
#include "7_shell/frontend/EndDisclaimerController.h"

#include "7_shell/frontend/DisclaimerScreens.h"
#include "7_shell/frontend/FrontEndPlayMode.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/WaitForSeconds.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/GenericButton.h"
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

void EndDisclaimerController::Build() {
    // The cover is the last widget made, so a set handle means the whole screen exists and a
    // second call adds nothing.
    if (blackScreen.Get() != nullptr) return;
    Engine::GameObject& canvas = Widgets::WidgetKit::SpaceCanvas(gameObject(), 60);
    Engine::GameObject& box = B::Panel(canvas, "Box", {760, 420});
    B::CentredText(box, "Title", {700, 44}, {0, 160}, B::TITLE_SIZE, Palette::TEXT)
        .SetText(i18n::t("velx.disclaimer.end.title"));
    // The beta and demo texts share one place in the box; Start shows at most one of them, and
    // neither in Normal mode.
    Engine::UIText& beta = B::CentredText(box, "Beta", {700, 220}, {0, 10}, B::BODY_SIZE, Palette::SECONDARY,
                                          Engine::TextAlignment::Top);
    beta.SetText(i18n::t("velx.disclaimer.beta.endText"));
    betaVersion = &beta.gameObject();
    Engine::UIText& demo = B::CentredText(box, "Demo", {700, 220}, {0, 10}, B::BODY_SIZE, Palette::SECONDARY,
                                          Engine::TextAlignment::Top);
    demo.SetText(i18n::t("velx.disclaimer.demo.endText"));
    demoVersion = &demo.gameObject();
    UI::GenericButton& back =
        B::TextButton(box, "ReturnToMenu", {280, 44}, {0, -160}, i18n::t("velx.gameOver.mainMenu"));
    subscriptions.push_back(back.onClick.Subscribe([this] { OnReturnToMenuClick(); }));
    // At the button's right: the button that takes it.
    Widgets::ButtonHints::Create(box, "ButtonHints", {0.5f, 0.5f}, {0, 0.5f}, {200, 24}, {160, -160})
        .SetHints({{"Validate", "velx.hints.mainMenu"}});
    auto& context = box.AddComponent<UI::InputContext>();
    // Uncover turns the context on after the fade, so the menu button does not take input while
    // the screen is black.
    context.activateOnEnable = false;
    context.firstSelectable = Engine::ObjectHandle<Engine::GameObject>(&back.gameObject());
    inputContext = &context;
    blackScreen = &B::FillWith(canvas, "BlackScreen", Palette::BLACK).AddComponent<UI::UIGroupManager>();
}

void EndDisclaimerController::Awake() {
    Build();
}

void EndDisclaimerController::Start() {
    const PlayMode mode = FrontEndPlayMode::Current();
    if (Engine::GameObject* beta = betaVersion.Get()) beta->SetActive(mode == PlayMode::Beta);
    if (Engine::GameObject* demo = demoVersion.Get()) demo->SetActive(mode == PlayMode::Demo);
    if (UI::UIGroupManager* black = blackScreen.Get()) black->InstantShow();
    StartRoutine(Uncover());
}

Engine::Routine EndDisclaimerController::Uncover() {
    co_await Engine::WaitForSeconds(1.0f);
    Deactivatebuttons();
    if (UI::UIGroupManager* black = blackScreen.Get()) {
        // Subscribed before Hide is called, so the event cannot be missed however soon the fade
        // ends.
        subscriptions.push_back(black->OnGroupHidden.Subscribe([this](UI::UIGroupManager&) {
            DisclaimerScreens::SetAllButtonsInteractable(true);
            if (UI::InputContext* context = inputContext.Get()) context->ActivateInputMode();
        }));
        black->Hide(0.0f, 0.5f);
    }
}

void EndDisclaimerController::OnReturnToMenuClick() {
    // Captures nothing, so the copy kept by the subscription does not depend on this controller.
    auto leave = [] { Root::RootScene::EndRunAndRestart(RunState::GameOverType::victory, false); };
    UI::UIGroupManager* black = blackScreen.Get();
    // Without a cover no shown event would ever come, so the run is ended directly.
    if (black == nullptr) {
        leave();
        return;
    }
    subscriptions.push_back(black->OnGroupShown.Subscribe([leave](UI::UIGroupManager&) { leave(); }));
    black->Show(0.0f, 2.0f);
}

void EndDisclaimerController::Deactivatebuttons() {
    DisclaimerScreens::SetAllButtonsInteractable(false);
}

void EndDisclaimerController::Register() {
    Engine::ComponentRegistry::Register<EndDisclaimerController>("EndDisclaimerController");
}

}  // namespace Velmora::FrontEnd
