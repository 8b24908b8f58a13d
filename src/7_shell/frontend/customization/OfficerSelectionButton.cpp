/*
 * Builds one officer card and runs its three states: selectable, selected and unselectable. Create
 * lays out the widgets and stores handles to them, then Init fills them from an officer definition
 * and puts the card in its resting state. Pointer, submit and long-press input ends in OnClick or
 * the ability panel methods, which go by buttonState and infoShown. Select and Deselect change the
 * state, hand the visual part to ApplySelectedLook and then raise the event the owner listens to.
 * Widgets are held through handles that are checked before use, so a part that is gone is skipped.
 */
#include "7_shell/frontend/customization/OfficerSelectionButton.h"

#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerAbilityExtension.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SkillsAndJobs.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/infopanels/MiniSkillViz.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace Velmora::Customization {

namespace {

using Widgets::Palette;
using Widgets::WidgetKit;

// The roster lays its cards at a 168 px pitch and the clone panel is 164 px wide: a card leaves a
// 4 px gap to the next.
constexpr float CARD_WIDTH = 164.0f;
constexpr float CARD_HEIGHT = 260.0f;
// The ability's name takes a second line where it runs longer than the card; the skills and the
// details below move down with it.
constexpr float ABILITY_TOP = 156.0f;
// Both the height of one text line and the unit LayOutTexts clamps with: the ability's name gets
// between one and two of these, 18 to 36.
constexpr float TEXT_LINE_HEIGHT = 18.0f;
constexpr float SKILLS_GAP = 2.0f;
constexpr float SKILLS_HEIGHT = 36.0f;
constexpr float DETAILS_GAP = 4.0f;
constexpr float DOTS_GAP = 4.0f;
// Multiplies with the scale of the holder around the figure: 0.75 * 0.5 = 0.375 at rest and 1 *
// 0.5 = 0.5 when selected.
constexpr float FIGURE_SCALE = 0.5f;

float FadeIn() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->TimingsConfiguration().FadeInDefault() : 0.15f;
}

float FadeOut() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->TimingsConfiguration().FadeOutDefault() : 0.15f;
}

// Desktop is what remains when the platform is neither mobile nor console. The long press and the
// dimming of the info group depend on it.
bool IsDesktop() {
    return !Tools::PlatformOverride::IsMobile() && !Tools::PlatformOverride::IsConsole();
}

// Gives null both for a null object and for one whose transform is not a RectTransform, so callers
// need a single check.
Engine::RectTransform* RectOf(Engine::GameObject* _object) {
    return _object != nullptr ? dynamic_cast<Engine::RectTransform*>(&_object->transform()) : nullptr;
}

// Tweens only the y of the size delta. The x is read again at each step, so a width changed
// meanwhile is kept. The lambdas hold a handle instead of a pointer because the object may be
// destroyed while the tween runs; the getter then gives 0 and the setter does nothing.
Engine::TweenHandle HeightTo(Engine::ObjectHandle<Engine::GameObject> _object, float _height,
                             float _duration) {
    return Engine::Tweens::To(
               [_object] {
                   return RectOf(_object.Get()) != nullptr ? RectOf(_object.Get())->SizeDelta().y : 0.0f;
               },
               [_object](float _y) {
                   if (Engine::RectTransform* rect = RectOf(_object.Get()))
                       rect->SetSizeDelta({rect->SizeDelta().x, _y});
               },
               _height, _duration)
        .SetUpdate(true);
}

// Same handle scheme as HeightTo, but for the local scale of any transform, not just a
// RectTransform.
Engine::TweenHandle ScaleTo(Engine::ObjectHandle<Engine::GameObject> _object, Engine::Vector3 _scale,
                            float _duration) {
    return Engine::Tweens::To(
               [_object] {
                   return _object.Get() != nullptr ? _object.Get()->transform().LocalScale()
                                                   : Engine::Vector3{};
               },
               [_object](Engine::Vector3 _s) {
                   if (Engine::GameObject* target = _object.Get()) target->transform().SetLocalScale(_s);
               },
               _scale, _duration)
        .SetUpdate(true);
}

Engine::TweenHandle GroupTo(Engine::ObjectHandle<Engine::CanvasGroup> _group, float _alpha, float _duration) {
    return Engine::Tweens::To([_group] { return _group.Get() != nullptr ? _group.Get()->alpha : 0.0f; },
                              [_group](float _a) {
                                  if (Engine::CanvasGroup* target = _group.Get()) target->alpha = _a;
                              },
                              _alpha, _duration)
        .SetUpdate(true);
}

// Joins the translated skill names with commas: skills named A and B give "A, B". The separator
// goes in front of a name once the line has text, so there is none at either end, and an officer
// without skills gives an empty line.
std::string SkillsLine(const Fight::OfficerDefinition& _officer) {
    std::string line;
    for (Expedition::OfficerSkill skill : _officer.Skills()) {
        if (!line.empty()) line += ", ";
        line += Expedition::SkillsAndJobs::GetI18nName(skill);
    }
    return line;
}

}  // namespace

// Stops the selection and appearance tweens along with the card, so neither goes on driving
// widgets on behalf of a card that is gone.
OfficerSelectionButton::~OfficerSelectionButton() {
    clickedSequence.Kill();
    apparitionSequence.Kill();
}

// Makes the whole widget tree with fixed positions but no officer; the texts, the figure and the
// resting scale come from Init, which has to follow. The order of the children matters: each later
// one covers the earlier ones, from the border up to the "Disabled" veil, which is added last to
// lie over everything else.
OfficerSelectionButton& OfficerSelectionButton::Create(Engine::GameObject& _parent, const std::string& _name,
                                                       Engine::Vector2 _position) {
    Engine::GameObject& root = WidgetKit::TopLeft(_parent, _name, _position, {CARD_WIDTH, CARD_HEIGHT});
    Engine::CanvasGroup& group = root.AddComponent<Engine::CanvasGroup>();
    OfficerSelectionButton& card = root.AddComponent<OfficerSelectionButton>();
    card.container = &group;
    Engine::UIImage& border = WidgetKit::Image(WidgetKit::Fill(root, "Border"), Palette::BORDER, true);
    // The inset of 1 leaves a one-unit edge of the border image visible around the panel. That
    // edge is the card's target graphic, so the highlighted and selected colours show there.
    WidgetKit::Image(WidgetKit::Fill(root, "Background", 1.0f), Palette::PANEL);
    card.targetGraphic = Engine::ObjectHandle<Engine::Graphic>(&border);
    card.colors.selectedColor = Palette::Colors().PrimaryColor();
    card.colors.highlightedColor = Palette::Colors().PrimaryColor();
    Engine::GameObject& hover = WidgetKit::Fill(root, "Hover", 1.0f);
    WidgetKit::Image(hover, Palette::WithAlpha(Palette::ACCENT, 0.12f));
    card.hoverPanel = &hover.AddComponent<UI::UIGroupManager>();
    // The selected frame is made of two fills: a coloured one over the full card and a
    // panel-coloured one inset by 2, which leaves a two-unit coloured edge. The info group is
    // created afterwards so that it stays visible on top.
    Engine::GameObject& selected = WidgetKit::Fill(root, "Selected");
    WidgetKit::Image(WidgetKit::Fill(selected, "Top"), Palette::Colors().DefaultPositive());
    WidgetKit::Image(WidgetKit::Fill(selected, "Inner", 2.0f), Palette::PANEL);
    card.selectedPanel = &selected.AddComponent<UI::UIGroupManager>();

    Engine::GameObject& info = WidgetKit::TopLeft(root, "Info", {0, 0}, {CARD_WIDTH, CARD_HEIGHT});
    card.infoGroup = &info.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& vizArea = WidgetKit::TopLeft(info, "Viz", {0, 8}, {CARD_WIDTH, 120});
    card.viz = &vizArea;
    // The first child of the holder is what selection scales; the figure sits inside it.
    Engine::GameObject& scaler = WidgetKit::TopLeft(vizArea, "Scaler", {CARD_WIDTH * 0.5f, 120}, {0, 0});
    // The resting scale of the figure's holder. Init reads it back into initialScale, and
    // selection grows it to 1.
    scaler.transform().SetLocalScale({0.75f, 0.75f, 1.0f});
    card.nameText = &WidgetKit::Label(info, "Name", {8, 132}, {CARD_WIDTH - 16, 22}, 18.0f, Palette::TEXT);
    card.abilityText =
        &WidgetKit::Label(info, "Ability", {8, ABILITY_TOP}, {CARD_WIDTH - 16, TEXT_LINE_HEIGHT}, 14.0f,
                          Palette::Colors().PrimaryColor());
    // Wrapping has to be on for the name to use the second line that LayOutTexts makes room for.
    card.abilityText.Get()->EditSettings().wrap = true;
    // The skills take a second line when their names run longer than the card.
    card.skillsText = &WidgetKit::Label(info, "Skills", {8, ABILITY_TOP + TEXT_LINE_HEIGHT + SKILLS_GAP},
                                        {CARD_WIDTH - 16, SKILLS_HEIGHT}, 14.0f, Palette::SECONDARY);
    card.skillsText.Get()->EditSettings().wrap = true;
    // The details that open on selection: the skill dots and the ability's room.
    Engine::GameObject& strip = WidgetKit::TopLeft(info, "Details", {4, 216}, {CARD_WIDTH - 8, 8});
    card.detailsStrip = &strip;
    Engine::GameObject& details = WidgetKit::Fill(strip, "Container");
    if (auto* rect = RectOf(&details)) {
        // With the pivot at the top edge, a growing height extends downwards from the strip
        // instead of to both sides.
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({0.0f, OFFICERINFOCONTAINER_CLOSED_SIZEDELTAY});
    }
    card.officerInfoContainer = &details;
    Engine::GameObject& dots = WidgetKit::TopLeft(info, "MiniSkills", {8, 220}, {CARD_WIDTH - 16, 12});
    card.miniSkillGroup = &dots.AddComponent<Engine::CanvasGroup>();
    card.miniSkillViz = &InfoPanels::MiniSkillViz::Create(dots, "Dots", {0, 0}, 8.0f);
    Engine::GameObject& ability =
        WidgetKit::TopLeft(root, "AbilityPanel", {4, 4}, {CARD_WIDTH - 8, CARD_HEIGHT - 8});
    WidgetKit::Image(ability, Palette::WithAlpha(Palette::PANEL, 0.97f));
    card.abilityDescription =
        &WidgetKit::Label(ability, "Text", {8, 8}, {CARD_WIDTH - 24, CARD_HEIGHT - 24}, 14.0f, Palette::TEXT);
    card.abilityDescription.Get()->EditSettings().wrap = true;
    // Starts closed, in agreement with infoShown being false; SetAbilityPanelVisibility changes
    // the two together.
    ability.SetActive(false);
    card.abilityPanel = &ability;
    Engine::GameObject& off = WidgetKit::Fill(root, "Disabled");
    WidgetKit::Image(off, Palette::WithAlpha(Palette::SPACE, 0.55f));
    off.SetActive(false);
    card.disabled = &off;
    return card;
}

// Stacks the skills, the details strip and the dots under the ability's name according to the
// name's measured height. It needs the final text in abilityText and does nothing without that
// widget.
void OfficerSelectionButton::LayOutTexts() {
    Engine::UIText* ability = abilityText.Get();
    if (ability == nullptr) return;
    Engine::RectTransform& abilityRect = WidgetKit::RectOf(ability->gameObject());
    const float width = abilityRect.SizeDelta().x;
    // An empty name still takes one line, and a name needing more than two is held at two. A
    // measured height of 33 is kept as it is, which puts the skills at 156 + 33 + 2 = 191 and the
    // details at 191 + 36 + 4 = 231.
    const float abilityHeight =
        std::clamp(Engine::TextEngine::MeasureFitted(ability->Text(), ability->Settings(), width).y,
                   TEXT_LINE_HEIGHT, 2.0f * TEXT_LINE_HEIGHT);
    abilityRect.SetSizeDelta({width, abilityHeight});
    const float skillsTop = ABILITY_TOP + abilityHeight + SKILLS_GAP;
    // The tops are counted downwards from the card's upper edge while anchored positions count
    // upwards, hence the minus signs here and below.
    if (Engine::UIText* skills = skillsText.Get())
        WidgetKit::RectOf(skills->gameObject()).SetAnchoredPosition({8.0f, -skillsTop});
    const float detailsTop = skillsTop + SKILLS_HEIGHT + DETAILS_GAP;
    if (Engine::GameObject* strip = detailsStrip.Get())
        WidgetKit::RectOf(*strip).SetAnchoredPosition({4.0f, -detailsTop});
    if (Engine::CanvasGroup* dots = miniSkillGroup.Get())
        WidgetKit::RectOf(dots->gameObject()).SetAnchoredPosition({8.0f, -(detailsTop + DOTS_GAP)});
}

// Returns the scaler, the first child of the viz holder, and not the character inside it. Init
// empties and refills the scaler while selection scales it, so the character can be replaced
// without touching the selection's scale. Null when the holder is gone or has no child.
Engine::Transform* OfficerSelectionButton::Figure() const {
    Engine::GameObject* holder = viz.Get();
    if (holder == nullptr || holder->ChildCount() == 0) return nullptr;
    return &holder->GetChild(0)->transform();
}

// Binds the card to an officer and resets it to selectable. A null definition is stored but ends
// the method at once: the widgets keep what they showed, and Select and Deselect then raise no
// event.
void OfficerSelectionButton::Init(std::shared_ptr<Fight::OfficerDefinition> _definition) {
    officer = std::move(_definition);
    if (officer == nullptr) return;
    if (InfoPanels::MiniSkillViz* dots = miniSkillViz.Get()) dots->AttachTo(officer, false);
    if (Engine::CanvasGroup* dots = miniSkillGroup.Get()) dots->alpha = 0.0f;
    if (Engine::CanvasGroup* group = infoGroup.Get()) group->blocksRaycasts = true;
    if (Engine::UIText* text = nameText.Get()) text->SetText(officer->I18nName());
    if (Engine::UIText* text = abilityText.Get())
        text->SetText(InfoPanels::OfficerAbilityExtension::GetI18nName(officer->OfficerAbillity()));
    if (Engine::UIText* text = skillsText.Get()) text->SetText(SkillsLine(*officer));
    // Has to come after the ability's text is set, because the layout measures that text.
    LayOutTexts();
    if (Engine::UIText* text = abilityDescription.Get())
        text->SetText(InfoPanels::OfficerAbilityExtension::GetI18nName(officer->OfficerAbillity()) + "\n" +
                      InfoPanels::OfficerAbilityExtension::GetI18nDescription(officer->OfficerAbillity()));
    if (Engine::Transform* scaler = Figure()) {
        Engine::GameObject& holder = scaler->gameObject();
        // Removes figures left from an earlier Init. Counting down keeps the remaining indices
        // valid while children disappear at once: with three children it destroys 2, 1 and 0.
        for (std::size_t i = holder.ChildCount(); i > 0; --i)
            Engine::EngineObject::DestroyImmediate(*holder.GetChild(i - 1));
        if (CommandCenter::CharacterBehaviour* figure = officer->InstantiateInCanvas(*scaler)) {
            figure->transform().SetLocalScale({FIGURE_SCALE, FIGURE_SCALE, 1.0f});
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&figure->transform())) {
                // A pivot at the bottom centre, placed on the scaler's origin, stands the figure
                // on the lower edge of the viz area (120 down) and in the middle of the card (164
                // * 0.5 = 82). Scaling then grows it upwards from its feet.
                rect->SetPivot({0.5f, 0.0f});
                rect->SetAnchoredPosition({0.0f, 0.0f});
            }
            // The figure takes no pointer: a click on it is the card's.
            std::vector<Engine::Graphic*> graphics;
            figure->gameObject().GetComponentsInChildren(graphics, true);
            for (Engine::Graphic* graphic : graphics) graphic->raycastTarget = false;
        }
        // Remembered as the scale Deselect returns to, so it must be read while the holder is at
        // rest and not while a selection has grown it.
        initialScale = scaler->LocalScale();
    }
    // A new card starts neither hovered nor selected.
    if (UI::UIGroupManager* panel = selectedPanel.Get()) panel->InstantHide(true, false);
    if (UI::UIGroupManager* panel = hoverPanel.Get()) panel->InstantHide(true, false);
    SetSelectable();
    infoShown = false;
}

// Makes the card answer to input again. It changes neither the selected panel nor the grown
// details; those are taken back by Deselect or reset by Init.
void OfficerSelectionButton::SetSelectable() {
    interactable = true;
    if (IsDesktop()) {
        if (Engine::CanvasGroup* group = infoGroup.Get()) group->alpha = 1.0f;
    }
    if (Engine::GameObject* off = disabled.Get()) off->SetActive(false);
    buttonState = OfficerSelectionState::selectable;
}

// Blocks the card and fades out both panels, since the pointer handlers ignore an unselectable
// card and would not hide the hover panel later. On desktop the info is also dimmed to a quarter;
// elsewhere the veil alone marks the state.
void OfficerSelectionButton::SetUnselectable() {
    interactable = false;
    if (UI::UIGroupManager* panel = selectedPanel.Get()) panel->Hide(0.0f, FadeIn());
    if (UI::UIGroupManager* panel = hoverPanel.Get()) panel->Hide(0.0f, FadeIn());
    if (IsDesktop()) {
        if (Engine::CanvasGroup* group = infoGroup.Get()) group->alpha = 0.25f;
    }
    if (Engine::GameObject* off = disabled.Get()) off->SetActive(true);
    buttonState = OfficerSelectionState::unselectable;
}

// An unselectable card returns before the sound and the base class's highlight, so it gives no
// sign of being under the pointer.
void OfficerSelectionButton::OnPointerEnter(Engine::PointerEventData& _eventData) {
    if (buttonState == OfficerSelectionState::unselectable) return;
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::OfficerHovered);
    Button::OnPointerEnter(_eventData);
    if (UI::UIGroupManager* panel = hoverPanel.Get()) panel->Show(0.0f, FadeIn());
}

void OfficerSelectionButton::OnPointerExit(Engine::PointerEventData& _eventData) {
    if (buttonState == OfficerSelectionState::unselectable) return;
    Button::OnPointerExit(_eventData);
    if (UI::UIGroupManager* panel = hoverPanel.Get()) panel->Hide(0.0f, FadeOut());
}

// Other mouse buttons are ignored. OnClick decides by buttonState alone, and OnSubmit takes the
// same path, so pointer and keyboard or gamepad behave alike.
void OfficerSelectionButton::OnPointerClick(Engine::PointerEventData& _eventData) {
    if (_eventData.button != Engine::PointerEventData::InputButton::Left) return;
    OnClick();
}

void OfficerSelectionButton::OnSubmit(Engine::BaseEventData& _eventData) {
    (void)_eventData;
    OnClick();
}

// An open ability panel uses up the click, leaving the selection as it was; a second click is
// needed to select or deselect. An unselectable card matches neither branch below, so nothing
// happens.
void OfficerSelectionButton::OnClick() {
    if (infoShown) {
        SetAbilityPanelVisibility(false);
        return;
    }
    if (buttonState == OfficerSelectionState::selected)
        Deselect(false);
    else if (buttonState == OfficerSelectionState::selectable)
        Select(false);
}

// Compares the canvas's aspect ratio with 4:3. A 1920 x 1080 canvas gives 1.78 - 1.33 = 0.44 and
// animates; 1024 x 768 gives 0 and does not. Without a canvas, a RectTransform or a positive
// height the answer is true, and the height check also keeps the division from using zero.
bool OfficerSelectionButton::ShouldAnimateOfficerViz() const {
    const Engine::Canvas* canvas = gameObject().GetComponentInParent<Engine::Canvas>();
    if (canvas == nullptr) return true;
    const Engine::RectTransform* rect = dynamic_cast<const Engine::RectTransform*>(&canvas->transform());
    if (rect == nullptr) return true;
    const Engine::Rect area = rect->GetRect();
    if (area.height <= 0.0f) return true;
    return area.width / area.height - 1.3333334f > std::numeric_limits<float>::min();
}

// Brings the card to the selected or resting look, at once or over SELECT_UNSELECT_DURATION. The
// selected panel changes on every screen shape; the details' height, the figure's scale and the
// dots change only where ShouldAnimateOfficerViz agrees. Open, the size delta is -8 + 130 = 122;
// closed, it is -8.
void OfficerSelectionButton::ApplySelectedLook(bool _selected, bool _instant) {
    const bool animate = ShouldAnimateOfficerViz();
    const float height = _selected ? OFFICERINFOCONTAINER_CLOSED_SIZEDELTAY + VIZHOLDER_HEIGHT_VARIATION
                                   : OFFICERINFOCONTAINER_CLOSED_SIZEDELTAY;
    const Engine::Vector3 scale = _selected ? Engine::Vector3{1.0f, 1.0f, 1.0f} : initialScale;
    const float alpha = _selected ? 1.0f : 0.0f;
    Engine::Transform* figure = Figure();
    // A missing figure is reported but does not stop the rest: the branches below leave out just
    // the scaling.
    if (figure == nullptr) {
        Engine::PlatformLog::Assert(
            std::string(_instant ? "OfficerSelectionButton viz has no child but should have "
                                 : "OfficerSelectionButton2 viz has no child but should have ") +
            gameObject().Name() + " viz: " + (viz.Get() != nullptr ? viz.Get()->Name() : "none"));
    }
    if (_instant) {
        if (UI::UIGroupManager* panel = selectedPanel.Get()) {
            if (_selected)
                panel->InstantShow();
            else
                panel->InstantHide(false, false);
        }
        if (!animate) return;
        if (Engine::RectTransform* rect = RectOf(officerInfoContainer.Get()))
            rect->SetSizeDelta({rect->SizeDelta().x, height});
        if (figure != nullptr) figure->SetLocalScale(scale);
        if (Engine::CanvasGroup* dots = miniSkillGroup.Get()) dots->alpha = alpha;
        return;
    }
    if (UI::UIGroupManager* panel = selectedPanel.Get()) {
        if (_selected)
            panel->Show(-1.0f);
        else
            panel->Hide(0.0f);
    }
    if (!animate) return;
    // A quick second click arrives while the first sequence is still running. Killing that one
    // leaves a single sequence driving the height, scale and alpha, and the new tweens start from
    // the values reached so far.
    clickedSequence.Kill();
    clickedSequence = Engine::Tweens::Sequence();
    clickedSequence.Insert(0.0f, HeightTo(officerInfoContainer, height, SELECT_UNSELECT_DURATION));
    if (figure != nullptr)
        clickedSequence.Insert(0.0f, ScaleTo(Engine::ObjectHandle<Engine::GameObject>(&figure->gameObject()),
                                             scale, SELECT_UNSELECT_DURATION));
    clickedSequence.Insert(0.0f, GroupTo(miniSkillGroup, alpha, SELECT_UNSELECT_DURATION));
    clickedSequence.SetUpdate(true);
}

// Does not check the present state; OnClick does so before calling. The state is set first, so a
// listener that reads ButtonState() in response to the event already sees the new value.
void OfficerSelectionButton::Select(bool _instant) {
    buttonState = OfficerSelectionState::selected;
    ApplySelectedLook(true, _instant);
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::OfficerSelected);
    if (officer != nullptr) OnOfficerSelected.Raise(*officer);
}

void OfficerSelectionButton::Deselect(bool _instant) {
    buttonState = OfficerSelectionState::selectable;
    ApplySelectedLook(false, _instant);
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::OfficerDeselected);
    if (officer != nullptr) OnOfficerDeselected.Raise(*officer);
}

// Fades the card in over 0.2 seconds. The alpha goes to 0 before the object is activated, so the
// card is not seen at full strength before the fade begins.
void OfficerSelectionButton::Show() {
    apparitionSequence.Kill();
    if (Engine::CanvasGroup* group = container.Get()) group->alpha = 0.0f;
    gameObject().SetActive(true);
    apparitionSequence = Engine::Tweens::Sequence();
    apparitionSequence.Append(GroupTo(container, 1.0f, 0.2f));
    apparitionSequence.SetUpdate(true);
}

void OfficerSelectionButton::Hide() {
    if (Engine::CanvasGroup* group = container.Get()) group->alpha = 0.0f;
    gameObject().SetActive(false);
}

// Keeps infoShown and the panel's active flag in step. OnClick, the toggle and the long-press
// check read the flag, so the panel should be opened and closed through here.
void OfficerSelectionButton::SetAbilityPanelVisibility(bool _show) {
    infoShown = _show;
    if (Engine::GameObject* panel = abilityPanel.Get()) panel->SetActive(_show);
}

void OfficerSelectionButton::ToggleAbilityPanelVisibility() {
    SetAbilityPanelVisibility(!infoShown);
}

// Moves the description by 24 per step while the panel is open; a positive direction moves the
// text up. The lower bound of -8 is the position Create gave it: from there +1 leads to 16, -1
// leads back to -8, and a further -1 stays at -8.
void OfficerSelectionButton::ScrollAbilityPanel(int _direction) {
    Engine::GameObject* panel = abilityPanel.Get();
    Engine::RectTransform* text =
        abilityDescription.Get() != nullptr ? RectOf(&abilityDescription.Get()->gameObject()) : nullptr;
    if (panel == nullptr || !panel->ActiveSelf() || text == nullptr) return;
    Engine::Vector2 position = text->AnchoredPosition();
    position.y = std::max(-8.0f, position.y + 24.0f * static_cast<float>(_direction));
    text->SetAnchoredPosition(position);
}

// The long press exists where there is no desktop hover, and it is refused while the panel is
// open, so that an ordinary click is what closes it.
bool OfficerSelectionButton::ValidateLongPressStart(Engine::PointerEventData& _eventData) {
    (void)_eventData;
    return !IsDesktop() && !infoShown;
}

void OfficerSelectionButton::OnPointerLongPressStart(Engine::PointerEventData& _eventData) {
    (void)_eventData;
    // The ring beside the finger says what holding does.
    if (UI::MouseFeedback* feedback = UI::MouseFeedback::Instance())
        feedback->SetLongPressActionText(Tools::Internationalization::i18n::t(LONG_PRESS_TEXT_KEY));
}

void OfficerSelectionButton::OnPointerLongPressEnd(Engine::PointerEventData& _eventData) {
    (void)_eventData;
    // The press could begin only with the panel closed, so the toggle normally opens it here.
    ToggleAbilityPanelVisibility();
}

}  // namespace Velmora::Customization
