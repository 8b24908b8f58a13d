/*
 * Builds the surrender offer as a canvas of its own, fills it for one offer at a time and passes
 * the player's answer on. Create adds the component, Awake builds and hides the parts and fits the
 * bindings to the platform, and Display fills the texts and the outcome summary before fading in.
 * Clicking an answer records the choice and starts the fade out; the event goes out later, from
 * OnHidden, once the group reports that it is hidden. The hasBeenShown flag joins the two ends:
 * Display raises it and OnHidden takes it down.
 */
#include "7_shell/commandcenter/SurrenderPanel.h"

#include "1_foundation/definitions/OutcomeItem.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Selectable.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ControlType.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/InputContext.h"
#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/OutcomeSummaryPanelUI.h"

namespace Velmora::CommandCenter {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;
using Tools::Internationalization::i18n;

// Used for the frame and again for the hint row, whose top lies at -300 / 2 - 8 = -158 from the
// centre, 8 units under the frame. Changing it moves both.
constexpr float kSurrenderPanelHeight = 300.0f;
constexpr float kSurrenderSummaryWidth = 400.0f;

// Makes one answer button at the foot of the frame. With _x at -120 and 120 and a width of 220,
// the pair covers -230 to -10 and 10 to 230, a gap of 20 inside the 560 wide frame.
UI::GenericButton& SurrenderAnswerButton(Engine::GameObject& _parent, const char* _name, float _x,
                                         Engine::Color _accent, const std::string& _label) {
    Engine::GameObject& object = W::Placed(_parent, _name, {0.5f, 0.0f}, {0.5f, 0.0f}, {220, 44}, {_x, 20});
    auto& frame = object.AddComponent<Engine::UIImage>();
    frame.color = _accent;
    Engine::GameObject& inside = W::Fill(object, "Inside");
    // Four units smaller than the parent it fills, so 2 units of the accent frame stay visible on
    // each side as a border.
    W::RectOf(inside).SetSizeDelta({-4, -4});
    auto& fill = inside.AddComponent<Engine::UIImage>();
    fill.color = Palette::WithAlpha(Palette::PANEL, 1.0f);
    // The frame on the button's own object takes the pointer; the fill and the label above it let
    // it through.
    fill.raycastTarget = false;
    auto& button = object.AddComponent<UI::GenericButton>();
    button.targetGraphic = &fill;
    // The fill lightens under the pointer and takes the accent's dark shade when selected.
    Engine::ColorBlock colors;
    // Factors above 1 brighten the dark fill, which a plain 0 to 1 tint could not do. The selected
    // and pressed tints weigh blue most, 3.2 against 1.6 for red when selected.
    colors.highlightedColor = {1.6f, 1.6f, 1.6f, 1.0f};
    colors.selectedColor = {1.6f, 2.2f, 3.2f, 1.0f};
    colors.pressedColor = {2.0f, 3.0f, 4.5f, 1.0f};
    colors.disabledColor = {0.55f, 0.55f, 0.55f, 1.0f};
    button.colors = colors;
    Engine::UIText& label =
        W::TextOn(W::Fill(object, "Label"), W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::Center);
    label.raycastTarget = false;
    label.SetText(_label);
    // The disabled tint reaches the target graphic, the fill; the frame and the label are listed
    // here so that they dim along with it.
    button.dimmedWhenDisabled = {Engine::ObjectHandle<Engine::Graphic>(&frame),
                                 Engine::ObjectHandle<Engine::Graphic>(&label)};
    return button;
}

}  // namespace

// The canvas, scaler and raycaster go on before the panel component, so the canvas is already in
// place when the panel builds its parts under it.
SurrenderPanel& SurrenderPanel::Create(Engine::GameObject& _parent) {
    Engine::GameObject& object = _parent.CreateChild("SurrenderPanel");
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto& canvas = object.AddComponent<Engine::Canvas>();
    // Over the fight's HUD and the hub's panels.
    canvas.sortingOrder = 45;
    auto& scaler = object.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // All sizes and offsets of the panel are in units of a 1280 by 720 screen; the scaler fits
    // them to the real one.
    scaler.referenceResolution = {1280, 720};
    object.AddComponent<Engine::GraphicRaycaster>();
    return object.AddComponent<SurrenderPanel>();
}

void SurrenderPanel::Build() {
    // Both Awake and Display call Build, and the title's handle marks it as done, so a second call
    // adds no second set of parts or subscriptions.
    if (title) return;
    Engine::GameObject& root = gameObject();
    Engine::GameObject& content = W::Fill(root, "Content");
    // Awake reaches the input context again through this holder, so the context must stay on the
    // content object.
    optionalContentHolder = Engine::ObjectHandle<Engine::GameObject>(content);
    // The fight behind is dimmed and takes no clicks while the offer is up.
    W::FillWith(content, "Backdrop", Palette::WithAlpha(Palette::SPACE, 0.6f));
    Engine::GameObject& box = W::Centred(content, "Frame", {WIDTH, kSurrenderPanelHeight});
    W::PanelOn(box, Palette::WARNING);
    // Two units narrower than the frame and one unit down, which leaves the panel's outline
    // visible around the bar.
    Engine::GameObject& bar =
        W::Placed(box, "TitleBar", {0.5f, 1.0f}, {0.5f, 1.0f}, {WIDTH - 2.0f, 48.0f}, {0, -1});
    bar.AddComponent<Engine::UIImage>().color = Palette::WARNING;
    title = Engine::ObjectHandle<Engine::UIText>(
        W::TextOn(W::Fill(bar, "Title"), W::BODY_SIZE, Palette::SPACE, Engine::TextAlignment::Center));
    // The message ends at 60 + 56 = 116 below the top, 8 units above the summary at 124.
    Engine::GameObject& text =
        W::Placed(box, "Message", {0.5f, 1.0f}, {0.5f, 1.0f}, {WIDTH - 48.0f, 56.0f}, {0, -60});
    message = Engine::ObjectHandle<Engine::UIText>(
        W::TextOn(text, W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::Top));
    // Height 0 because the content decides it in Display. Between 124 from the top and the
    // buttons, whose upper edge is 64 from the bottom, 300 - 124 - 64 = 112 units are free.
    Engine::GameObject& area =
        W::Placed(box, "Summary", {0.5f, 1.0f}, {0.5f, 1.0f}, {kSurrenderSummaryWidth, 0}, {0, -124});
    Outcomes::OutcomeSummaryPanelUI& summary =
        Outcomes::OutcomeSummaryPanelUI::Create(area, kSurrenderSummaryWidth);
    outcomeSummaryPanelUI = Engine::ObjectHandle<Outcomes::OutcomeSummaryPanelUI>(summary);

    UI::GenericButton& accept =
        SurrenderAnswerButton(box, "Confirm", -120, Palette::ALLIED, i18n::t("velx.fight.surrender.accept"));
    UI::GenericButton& refuse =
        SurrenderAnswerButton(box, "Refuse", 120, Palette::ENEMY, i18n::t("velx.fight.surrender.refuse"));
    validateButton = Engine::ObjectHandle<UI::GenericButton>(accept);
    refuseButton = Engine::ObjectHandle<UI::GenericButton>(refuse);
    // The click handlers hold a handle instead of a raw pointer, so a click that comes after the
    // panel is gone finds null and does nothing.
    Engine::ObjectHandle<SurrenderPanel> self(*this);
    subscriptions.push_back(accept.onClick.Subscribe([self] {
        if (SurrenderPanel* panel = self.Get()) panel->OnConfirmClicked();
    }));
    subscriptions.push_back(refuse.onClick.Subscribe([self] {
        if (SurrenderPanel* panel = self.Get()) panel->OnRefuseClicked();
    }));
    accept.SetControlType(UI::ControlType::Validate);
    refuse.SetControlType(UI::ControlType::Cancel);
    // Under the frame, on the dimmed fight: the buttons that answer (set once the platform's
    // answers are known, at wake).
    Widgets::ButtonHints& row =
        Widgets::ButtonHints::Create(content, "ButtonHints", {0.5f, 0.5f}, {0.5f, 1.0f}, {WIDTH, 24},
                                     {0, -kSurrenderPanelHeight / 2.0f - 8.0f});
    hints = Engine::ObjectHandle<Widgets::ButtonHints>(row);

    // Keys and pad: the selection starts on fighting on; cancel refuses, validate accepts.
    auto& context = content.AddComponent<UI::InputContext>();
    context.firstSelectable = Engine::ObjectHandle<Engine::GameObject>(refuse.gameObject());
    context.cancelButton = Engine::ObjectHandle<Engine::Button>(refuse);
    context.validateButton = Engine::ObjectHandle<Engine::Button>(accept);
}

void SurrenderPanel::Awake() {
    Build();
    // Capturing this is enough here, since the event belongs to the panel itself and OnDestroy
    // drops the subscription.
    subscriptions.push_back(OnGroupHidden.Subscribe([this](UI::UIGroupManager&) { OnHidden(); }));
    // hasBeenShown is still false at this point, so even if this first hide raises the hidden
    // event, no answer is reported.
    InstantHide(false, false);
    Widgets::ButtonHints* row = hints.Get();
    if (Tools::PlatformOverride::IsStandalone()) {
        // On desktop a surrender is accepted by a click only: the keys and the pad take the
        // selection (fighting on) or refuse.
        if (row != nullptr)
            row->SetHints({{"Validate", "velx.hints.select"}, {"Back", "velx.fight.surrender.refuse"}});
        if (Engine::GameObject* content = optionalContentHolder.Get()) {
            // Build bound validate to the accept button for all platforms; desktop takes that
            // binding back here. The control type and the navigation below must change with it, or
            // the keys would still have a way to the button.
            if (auto* context = content->GetComponent<UI::InputContext>()) context->UnassignValidateButton();
        }
        if (UI::GenericButton* accept = validateButton.Get()) {
            accept->SetControlType(UI::ControlType::None);
            // The navigation is read, changed and written back, so its other settings are kept.
            Engine::Navigation unreachable = accept->GetNavigation();
            unreachable.mode = Engine::Navigation::Mode::None;
            accept->SetNavigation(unreachable);
        }
    } else if (row != nullptr) {
        row->SetHints({{std::string(Widgets::ButtonHint::MOVE), "velx.hints.choose"},
                       {"Validate", "velx.fight.surrender.accept"},
                       {"Back", "velx.fight.surrender.refuse"}});
    }
}

void SurrenderPanel::OnDestroy() {
    subscriptions.clear();
}

void SurrenderPanel::Display(const std::string& _titleText, const std::string& _messageText,
                             const Outcomes::OutcomeResult& _outcome) {
    // Makes the parts exist before they are filled, even if Display is called before Awake.
    Build();
    if (Outcomes::OutcomeSummaryPanelUI* summary = outcomeSummaryPanelUI.Get()) {
        // Without this the items of an earlier offer would stay above the new ones. The height is
        // adjusted after the loop because it depends on the items added.
        summary->Clean();
        for (const Outcomes::OutcomeItem& item : _outcome.OutcomeItems())
            summary->AddOutcomeItem(item, item.GetFeedbackType());
        summary->AdjustHeightToContent();
    }
    if (Engine::UIText* text = title.Get()) text->SetText(_titleText);
    if (Engine::UIText* text = message.Get()) text->SetText(_messageText);
    // Set before the show starts, so that whichever way the panel is then hidden, OnHidden reports
    // once.
    hasBeenShown = true;
    UI::UIGroupManager::Show(0.0f, ANSWER_FADE);
}

// Only stores the answer and starts the fade. Listeners hear of it when the fade is over, so code
// that needs the result must wait for OnPanelClosed.
void SurrenderPanel::OnConfirmClicked() {
    userChoice = true;
    UI::UIGroupManager::Hide(0.0f, ANSWER_FADE);
}

void SurrenderPanel::OnRefuseClicked() {
    userChoice = false;
    UI::UIGroupManager::Hide(0.0f, ANSWER_FADE);
}

void SurrenderPanel::OnHidden() {
    if (!hasBeenShown) return;
    // Cleared before the event goes out: a listener may call Display again from inside it, and
    // clearing afterwards would wipe the flag of that new offer.
    hasBeenShown = false;
    OnPanelClosed.Raise(userChoice);
}

void SurrenderPanel::Show(float _delay) {
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Outcome_Panel_Appear);
    // The class name in front is needed: it calls the base version directly, where a plain call
    // would come back to this override without end. Hide below does the same.
    UI::UIGroupManager::Show(_delay);
}

void SurrenderPanel::Hide(float _delay) {
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(
        Tools::Audio::WwiseEventLinkNames::Outcome_Panel_Disappear);
    UI::UIGroupManager::Hide(_delay);
}

}  // namespace Velmora::CommandCenter
