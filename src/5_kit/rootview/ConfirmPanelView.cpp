/*
 * Builds the confirm question in code when the component awakes: a dimming image over the screen,
 * a box with texts, two buttons and key hints. It then adds an input context and the
 * ConfirmPanelUI to the dimming object and hands them the parts. The view keeps no reference to
 * what it built, so from then on the panel component is the way to reach it.
 */
#include "5_kit/rootview/ConfirmPanelView.h"

#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/ConfirmPanelUI.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/InputContext.h"

#include <string>

namespace Velmora::RootView {

using Widgets::Palette;

void ConfirmPanelView::Awake() {
    using B = Widgets::WidgetKit;
    // The panel answers the pointer through its canvas's raycaster (it keeps that one on while it
    // switches the others off); a canvas without one gets it.
    Engine::GameObject* canvas = &gameObject();
    while (canvas != nullptr && canvas->GetComponent<Engine::Canvas>() == nullptr) canvas = canvas->Parent();
    // The search starts at this object and stops at the nearest canvas above it. Without a canvas
    // on the way up, no raycaster is added.
    if (canvas != nullptr && canvas->GetComponent<Engine::GraphicRaycaster>() == nullptr)
        canvas->AddComponent<Engine::GraphicRaycaster>();
    Engine::GameObject& dim = B::FillWith(gameObject(), "ConfirmPanel", {0, 0, 0, 0.6f});
    Engine::GameObject& box = B::Panel(dim, "Box", {720, 360});
    // Offsets count from the middle of the box, which reaches 180 up and down. The title takes 96
    // to 136, the message -72 to 88 and the buttons -140 to -92, so a taller message box would run
    // into one of its neighbours.
    Engine::UIText& title = B::CentredText(box, "Title", {680, 40}, {0, 116}, B::TITLE_SIZE, Palette::TEXT);
    Engine::UIText& message = B::CentredText(box, "Message", {672, 160}, {0, 8}, B::BODY_SIZE,
                                             Palette::SECONDARY, Engine::TextAlignment::Top);
    // Both labels start empty; their text components are handed to the panel further down. At 300
    // wide and 164 off the middle, the buttons leave a gap of 28 between them.
    UI::GenericButton& confirm = B::TextButton(box, "Confirm", {300, 48}, {-164, -116}, "");
    UI::GenericButton& dismiss = B::TextButton(box, "Dismiss", {300, 48}, {164, -116}, "");
    // Under the answers: the buttons that move between them, take one and dismiss the question.
    Widgets::ButtonHints::Create(box, "ButtonHints", {0.5f, 0.5f}, {0.5f, 1.0f}, {680, 24}, {0, -148})
        .SetHints({{std::string(Widgets::ButtonHint::MOVE), "velx.hints.choose"},
                   {"Validate", "velx.hints.select"},
                   {"Back", "velx.hints.back"}});

    // Contexts above every screen's: the question has the keys while it is up.
    auto& context = dim.AddComponent<UI::InputContext>();
    context.priority = 1000;
    // With nothing remembered, the question starts on the confirm button again, whichever answer
    // was selected last time.
    context.rememberSelection = false;
    context.firstSelectable = Engine::ObjectHandle<Engine::GameObject>(&confirm.gameObject());
    context.cancelButton = Engine::ObjectHandle<Engine::Button>(&dismiss);

    auto& panel = dim.AddComponent<UI::ConfirmPanelUI>();
    panel.fadeDuration = 0.15f;
    panel.blocksRaycasts = true;
    panel.titleText = &title;
    panel.panelText = &message;
    panel.confirmButton = &confirm;
    panel.dismissButton = &dismiss;
    panel.confirmButtonText = confirm.gameObject().GetComponentInChildren<Engine::UIText>(true);
    panel.dismissButtonText = dismiss.gameObject().GetComponentInChildren<Engine::UIText>(true);
    // The background is the image FillWith put on the dimming object itself, not the one of the
    // box.
    panel.confirmPanelBgImage = dim.GetComponent<Engine::UIImage>();
}

void ConfirmPanelView::Register() {
    Engine::ComponentRegistry::Register<ConfirmPanelView>("ConfirmPanelView");
}

}  // namespace Velmora::RootView
