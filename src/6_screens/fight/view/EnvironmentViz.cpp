/*
 * Builds the environment panel, fills it from a definition and turns input into requests for the
 * information popup. AttachTo stores the definition, and the texts, the picture and the popup's
 * getters are taken from it. Pointer enter and exit act on standalone platforms alone, while click
 * and select go through Select, which needs a touch or console platform. Select also switches on
 * the shared click-through overlay, and CloseInfo undoes this when the overlay is clicked or the
 * widget is deselected. Update steps the selection fade that both of them start.
 */
#include "6_screens/fight/view/EnvironmentViz.h"

#include "6_screens/fight/view/IconBadges.h"

#include "1_foundation/definitions/EnvironmentDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/ClickThroughOverlay.h"
#include "2_rules/fight/model/Environment.h"
#include "5_kit/widgets/WidgetKit.h"

namespace Velmora::Fight {

using Widgets::WidgetKit;

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

namespace {

constexpr Engine::Color PANEL_COLOR{0.06f, 0.08f, 0.14f, 0.88f};
constexpr Engine::Color DIM_TEXT_COLOR{0.7f, 0.74f, 0.82f, 1.0f};
constexpr Engine::Color HAZARD_COLOR{1.0f, 0.62f, 0.25f, 1.0f};

bool TouchOrPad() {
    return Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
}

}  // namespace

EnvironmentViz& EnvironmentViz::Create(Engine::GameObject& _parent) {
    Engine::GameObject& root =
        WidgetKit::Rect(_parent, "Environment", {1, 1}, {1, 1}, {250, 84}, {-16, -14}, {1, 1});
    // The panel has to be a raycast target for the pointer to reach the handlers on this object.
    WidgetKit::Image(root, PANEL_COLOR).raycastTarget = true;
    Engine::GameObject& holder =
        WidgetKit::Rect(root, "Representation", {0, 0.5f}, {0, 0.5f}, {52, 52}, {10, 0}, {0, 0.5f});
    // The text stretches with the panel, less 80: 250 - 80 = 170 wide. The shift of 36 puts its
    // left edge at 125 + 36 - 85 = 76, clear of the picture, which ends at 10 + 52 = 62.
    Engine::GameObject& nameBox =
        WidgetKit::Rect(root, "Name", {0, 1}, {1, 1}, {-80, 24}, {36, -8}, {0.5f, 1.0f});
    Engine::UIText& name = WidgetKit::Text(nameBox, "", 16, HAZARD_COLOR, Engine::TextAlignment::Left);
    Engine::GameObject& descriptionBox =
        WidgetKit::Rect(root, "Description", {0, 1}, {1, 1}, {-80, 46}, {36, -32}, {0.5f, 1.0f});
    Engine::UIText& description =
        WidgetKit::Text(descriptionBox, "", 12, DIM_TEXT_COLOR, Engine::TextAlignment::TopLeft);
    Engine::CanvasGroup& selectedGroup = WidgetKit::SelectedFeedback(root);
    auto& viz = root.AddComponent<EnvironmentViz>();
    viz.environmentNameText = &name;
    viz.environmentRepresentationHolder = &holder;
    viz.descriptionText = &description;
    viz.selectedFeedback = &selectedGroup;
    return viz;
}

// A null environment is allowed: it clears the definition, the old picture goes without a new one,
// and both texts become empty.
void EnvironmentViz::AttachTo(Environment* _environment) {
    definition = _environment != nullptr ? _environment->Definition() : nullptr;
    if (Engine::GameObject* holder = environmentRepresentationHolder.Get()) {
        for (std::size_t i = 0; i < holder->ChildCount(); ++i) Destroy(*holder->GetChild(i));
        if (definition != nullptr) {
            // The environment's picture stands for its representation.
            Engine::GameObject& picture =
                WidgetKit::Fill(*holder, definition->EnvironmentRepresentationPrefab());
            Engine::UIImage& image = WidgetKit::Image(picture, HAZARD_COLOR);
            // Without an icon name the image keeps its plain hazard colour.
            if (!definition->Icon().empty()) image.SetSprite(IconBadges::Get(definition->Icon()));
        }
    }
    if (Engine::UIText* name = environmentNameText.Get()) name->SetText(Name());
    if (Engine::UIText* description = descriptionText.Get()) description->SetText(Info());
    // A newly attached widget starts unselected, whatever the feedback showed before.
    if (Engine::CanvasGroup* feedback = selectedFeedback.Get()) feedback->alpha = 0.0f;
}

void EnvironmentViz::SetActive(bool _active) {
    gameObject().SetActive(_active);
}

bool EnvironmentViz::ContentActive() const {
    // This is also false when a parent is switched off, even if the widget itself was set active.
    return gameObject().ActiveInHierarchy();
}

std::string EnvironmentViz::Name() const {
    return definition != nullptr ? definition->I18nName() : std::string();
}

std::string EnvironmentViz::Info() const {
    return definition != nullptr ? definition->I18nDescription() : std::string();
}

// Null means there is no picture to show, either for lack of an environment or of an icon name, so
// callers must check it.
std::shared_ptr<const Engine::Sprite> EnvironmentViz::Icon() const {
    if (definition == nullptr || definition->Icon().empty()) return nullptr;
    return IconBadges::Get(definition->Icon());
}

void EnvironmentViz::OnPointerEnter(Engine::PointerEventData&) {
    if (!Tools::PlatformOverride::IsStandalone()) return;
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Toggle_Light);
    if (showInfo) showInfo(*this);
}

void EnvironmentViz::OnPointerExit(Engine::PointerEventData&) {
    if (!Tools::PlatformOverride::IsStandalone()) return;
    if (hideInfo) hideInfo();
}

void EnvironmentViz::OnPointerClick(Engine::PointerEventData&) {
    Select();
}
void EnvironmentViz::OnSelect(Engine::BaseEventData&) {
    Select();
}
void EnvironmentViz::OnDeselect(Engine::BaseEventData&) {
    CloseInfo();
}

void EnvironmentViz::Select() {
    // A click or select on another platform, or on a hidden widget, opens nothing.
    if (!TouchOrPad() || !gameObject().ActiveInHierarchy()) return;
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Toggle_Light);
    if (showInfo) showInfo(*this);
    if (UI::ClickThroughOverlay* overlay = UI::ClickThroughOverlay::Shared()) {
        overlay->SetActive(true);
        // The callback captures this widget, so the hook is kept as a member, which CloseInfo and
        // OnDestroy reset.
        overlayHook = overlay->OnClick.Subscribe([this] { CloseInfo(); });
    }
    selectedFade.Start(selectedFeedback.Get(), 1.0f, 0.1f);
}

// There is no platform or visibility test here, unlike in Select: a deselect runs all of it, even
// if no popup was opened.
void EnvironmentViz::CloseInfo() {
    if (hideInfo) hideInfo();
    selectedFade.Start(selectedFeedback.Get(), 0.0f, 0.1f);
    overlayHook.Reset();
    if (UI::ClickThroughOverlay* overlay = UI::ClickThroughOverlay::Shared()) overlay->SetActive(false);
}

void EnvironmentViz::Update() {
    // Unscaled time lets the fade go on while the fight is slowed or paused through the time
    // scale.
    selectedFade.Step(selectedFeedback.Get(), Engine::Time::UnscaledDeltaTime());
}

}  // namespace Velmora::Fight
