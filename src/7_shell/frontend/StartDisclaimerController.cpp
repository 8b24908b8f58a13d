/*
 * Runs the first disclaimer as a small chain of events. Build makes the box and the black cover,
 * Start chooses by play mode whether to go on, and Uncover hides the cover. The continue button
 * shows the cover again, and only when it is fully shown is the root told. The subscriptions that
 * link these steps are kept in one vector that lives as long as the component.
 */
#include "7_shell/frontend/StartDisclaimerController.h"

#include "7_shell/frontend/DisclaimerScreens.h"
#include "7_shell/frontend/FrontEndPlayMode.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/InputContext.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

namespace Velmora::FrontEnd {

using Widgets::Palette;

namespace {
using B = Widgets::WidgetKit;
using Tools::Internationalization::i18n;
}  // namespace

void StartDisclaimerController::Build() {
    // The cover is the last part built, so a set handle means the whole screen exists.
    if (blackScreen.Get() != nullptr) return;
    Engine::GameObject& canvas = Widgets::WidgetKit::SpaceCanvas(gameObject(), 60);
    Engine::GameObject& box = B::Panel(canvas, "Box", {760, 420});
    B::CentredText(box, "Title", {700, 44}, {0, 160}, B::TITLE_SIZE, Palette::TEXT)
        .SetText(i18n::t("velx.disclaimer.title"));
    disclaimerText = &B::CentredText(box, "Text", {700, 240}, {0, 10}, B::BODY_SIZE, Palette::SECONDARY,
                                     Engine::TextAlignment::Top);
    UI::GenericButton& next =
        B::TextButton(box, "Continue", {280, 44}, {0, -160}, i18n::t("velx.ui.continue"));
    subscriptions.push_back(next.onClick.Subscribe([this] { OnContinueButtonClick(); }));
    // Names the continue button as the first selection, so that keys and pad have somewhere to
    // start.
    box.AddComponent<UI::InputContext>().firstSelectable =
        Engine::ObjectHandle<Engine::GameObject>(&next.gameObject());
    // Added to the canvas after the box, since it has to cover it.
    Engine::GameObject& black = B::FillWith(canvas, "BlackScreen", Palette::BLACK);
    blackScreen = &black.AddComponent<UI::UIGroupManager>();
}

void StartDisclaimerController::Awake() {
    Build();
}

void StartDisclaimerController::Start() {
    // Covered at once, before the mode is looked at: outside beta the root gets its answer with
    // the black still up.
    if (UI::UIGroupManager* black = blackScreen.Get()) black->InstantShow();
    const PlayMode mode = FrontEndPlayMode::Current();
    if (mode != PlayMode::Beta) {
        Root::RootScene::TriggerEvent("startDisclaimerAcknowledged");
        return;
    }
    if (Engine::UIText* text = disclaimerText.Get()) text->SetText(i18n::t("velx.disclaimer.beta.startText"));
    StartRoutine(Uncover());
}

Engine::Routine StartDisclaimerController::Uncover() {
    // The cover stays whole until the first frame has ended; only then does the fade begin.
    co_await Engine::WaitForEndOfFrame{};
    Deactivatebuttons();
    if (UI::UIGroupManager* black = blackScreen.Get()) {
        // Subscribed before Hide is called, so the end of the fade can't be missed; that event is
        // what unlocks the buttons.
        subscriptions.push_back(black->OnGroupHidden.Subscribe(
            [](UI::UIGroupManager&) { DisclaimerScreens::SetAllButtonsInteractable(true); }));
        black->Hide(0.0f, 0.15f);
    }
}

void StartDisclaimerController::OnContinueButtonClick() {
    UI::UIGroupManager* black = blackScreen.Get();
    // With no cover there is no shown event to wait for, so the root is answered directly and
    // doesn't hang on this screen.
    if (black == nullptr) {
        Root::RootScene::TriggerEvent("startDisclaimerAcknowledged");
        return;
    }
    // The event is sent from the shown callback, so the root moves on behind a full black and the
    // box isn't seen vanishing.
    subscriptions.push_back(black->OnGroupShown.Subscribe(
        [](UI::UIGroupManager&) { Root::RootScene::TriggerEvent("startDisclaimerAcknowledged"); }));
    black->Show(0.0f, 0.15f);
}

void StartDisclaimerController::Deactivatebuttons() {
    DisclaimerScreens::SetAllButtonsInteractable(false);
}

void StartDisclaimerController::Register() {
    Engine::ComponentRegistry::Register<StartDisclaimerController>("StartDisclaimerController");
}

}  // namespace Velmora::FrontEnd
