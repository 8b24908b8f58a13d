/*
 * Builds one officer entry and keeps its look in line with the officer's state. Create makes the
 * widgets and fills the handles; then officerId must be set before Init, which reads the profile
 * and the definition, and SetReady has to follow, since it tints the figure by the unlocked flag
 * Init found. Growth can be refreshed later by itself. Pointer and focus events end in the same
 * hover methods, and clicks and submits in the same event.
 */
#include "7_shell/frontend/customization/OfficerLockableUI.h"

#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/IdentifierOverlay.h"
#include "1_foundation/ui/UIGraphicColorBlink.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/rendering/lineworks/LWCanvas.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include <algorithm>

namespace Velmora::Customization {

namespace {

using Tools::Internationalization::i18n;
using Widgets::Palette;
using Widgets::WidgetKit;

constexpr float ENTRY_WIDTH = 88.0f;
constexpr float ENTRY_HEIGHT = 112.0f;
// The band of the officer's name: its bottom, and the room its text has on one line.
constexpr float NAME_BOTTOM = 98.0f;
// The band is 1 unit in from each side of the entry and the text 2 more from each side of the
// band: 88 - 6 = 82.
constexpr float NAME_WIDTH = ENTRY_WIDTH - 6.0f;
constexpr float NAME_LINE_HEIGHT = 18.0f;

int MaxGrowth() {
    return SaveState::MaxSpecialOfficerGrowthLevel();
}

Engine::Color WithAlpha(Engine::Color _color, float _alpha) {
    _color.a = _alpha;
    return _color;
}

// The tween holds a handle, not a pointer, and looks the image up at each step. Once the image is
// gone it reads 0 and writes nothing.
Engine::TweenHandle FadeImage(const Engine::ObjectHandle<Engine::UIImage>& _image, float _alpha,
                              float _duration) {
    Engine::ObjectHandle<Engine::UIImage> image = _image;
    return Engine::Tweens::To([image] { return image.Get() != nullptr ? image.Get()->color.a : 0.0f; },
                              [image](float _a) {
                                  if (Engine::UIImage* target = image.Get()) target->color.a = _a;
                              },
                              _alpha, _duration)
        .SetUpdate(true);
}

Engine::GameObject& Mark(Engine::GameObject& _parent, const char* _name, std::string_view _text,
                         Engine::Color _color) {
    Engine::GameObject& mark = WidgetKit::TopLeft(_parent, _name, {4, 4}, {80, 16});
    WidgetKit::Image(mark, Palette::PANEL);
    WidgetKit::Text(WidgetKit::Fill(mark, "Text"), _text, 14.0f, _color, Engine::TextAlignment::Center);
    return mark;
}

}  // namespace

// The fade and the blinks are stopped with the entry. A pip may be gone before it, so each handle
// is tested.
OfficerLockableUI::~OfficerLockableUI() {
    hoverSequence.Kill();
    for (const auto& pip : blinkingPips)
        if (UI::UIGraphicColorBlink* blink = pip.Get()) blink->StopBlinking();
}

OfficerLockableUI& OfficerLockableUI::Create(Engine::GameObject& _parent, Engine::Vector2 _position) {
    Engine::GameObject& root =
        WidgetKit::TopLeft(_parent, "DnaEntry", _position, {ENTRY_WIDTH, ENTRY_HEIGHT});
    OfficerLockableUI& entry = root.AddComponent<OfficerLockableUI>();
    Engine::UIImage& border =
        WidgetKit::Image(WidgetKit::Fill(root, "Border"), Palette::Colors().PrimaryColor(), true);
    entry.readyStatusBorder = &border;
    Engine::UIImage& back =
        WidgetKit::Image(WidgetKit::Fill(root, "Background", 1.0f), WithAlpha(Palette::PANEL, 0.25f));
    back.color = Palette::WithAlpha(Palette::PANEL, 0.25f);
    entry.background = &back;
    entry.targetGraphic = Engine::ObjectHandle<Engine::Graphic>(&border);
    // The look of each state is set by hand in Select, Unselect and the hover fades, so the
    // button's own transition is off.
    entry.transition = Engine::Selectable::Transition::None;
    Engine::GameObject& selected = WidgetKit::Fill(root, "Selected", 1.0f);
    WidgetKit::Image(selected, WithAlpha(Palette::Colors().DefaultPositive(), 0.2f));
    selected.SetActive(false);
    entry.selectedPanel = &selected;
    Engine::GameObject& viz = WidgetKit::TopLeft(root, "Viz", {0, 0}, {ENTRY_WIDTH, 80});
    entry.officerVizHolder = &viz;
    entry.lockedStatus = &Mark(root, "Locked", i18n::t("velx.ui.custo.locked"), Palette::SECONDARY);
    // These three holders get no graphic here; they carry a state through being active or not.
    entry.unlockedStatus = &WidgetKit::TopLeft(root, "Unlocked", {0, 0}, {1, 1});
    entry.inGestationStatus = &WidgetKit::TopLeft(root, "Growing", {0, 0}, {1, 1});
    entry.readyStatus = &WidgetKit::TopLeft(root, "Ready", {0, 0}, {1, 1});
    Engine::GameObject& label =
        Mark(root, "New", i18n::t("velx.ui.custo.new"), Palette::Colors().DefaultWarning());
    // Y grows upwards, so -60 is 60 below the top. It is the place Init works out for a one-line
    // name.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&label.transform()))
        rect->SetAnchoredPosition({4, -60});
    entry.newLabel = &label;
    Engine::GameObject& name = WidgetKit::TopLeft(root, "NameBack", {1, 78}, {ENTRY_WIDTH - 2, 20});
    WidgetKit::Image(name, Palette::PANEL);
    entry.officerName = &WidgetKit::Label(name, "Name", {2, 1}, {NAME_WIDTH, NAME_LINE_HEIGHT}, 14.0f,
                                          Palette::TEXT, Engine::TextAlignment::Center);
    // The width of 70 must match the 70 that RefreshGrowingState shares out among the pips.
    entry.growthStatus = &WidgetKit::TopLeft(root, "Growth", {9, 101}, {70, 8});
    Engine::GameObject& feedback =
        WidgetKit::TopLeft(root, "Feedback", {0, ENTRY_HEIGHT - 2}, {ENTRY_WIDTH, 2});
    entry.selectedFeedback = &WidgetKit::Image(feedback, Palette::Colors().PrimaryColor());
    return entry;
}

// A name too long for one line ("Maximus Akai", a title and a name) goes on two: the band grows
// up over the figure's feet, its bottom and the growth pips below it staying where they are.
void OfficerLockableUI::FitName(Engine::UIText& _name) {
    Engine::GameObject* band = _name.gameObject().Parent();
    if (band == nullptr) return;
    // Two words go on two lines at their space, so a Chinese title stays whole ("Ilsa / Koh医生").
    const std::string text = _name.Text();
    const auto widthOf = [&_name](std::string_view _line) {
        return Engine::TextEngine::LineWidth(_line, _name.Settings());
    };
    // Splits at the last space, and just when the whole is too wide and both parts fit: "Maximus
    // Akai" becomes "Maximus" over "Akai". Otherwise the text stays as it is and the measuring
    // below finds its height.
    if (const std::size_t space = text.rfind(' '); space != std::string::npos && widthOf(text) > NAME_WIDTH &&
                                                   widthOf(text.substr(0, space)) <= NAME_WIDTH &&
                                                   widthOf(text.substr(space + 1)) <= NAME_WIDTH)
        _name.SetText(text.substr(0, space) + "\n" + text.substr(space + 1));
    const float height = std::max(
        NAME_LINE_HEIGHT, Engine::TextEngine::MeasureFitted(_name.Text(), _name.Settings(), NAME_WIDTH).y);
    WidgetKit::RectOf(*band).SetSizeDelta({ENTRY_WIDTH - 2, height + 2});
    // Keeps the bottom at 98. One line of 18 gives a band 20 high at -78; two lines of 36 in all
    // give one 38 high at -60, and 78 + 20 = 60 + 38 = 98.
    WidgetKit::RectOf(*band).SetAnchoredPosition({1, -(NAME_BOTTOM - height - 2)});
    WidgetKit::RectOf(_name.gameObject()).SetSizeDelta({NAME_WIDTH, height});
}

// Can run again on the same entry: it replaces the figure, the name and the pips. It leaves
// isAvailable and the ready mark as they were, so SetReady must come after it.
void OfficerLockableUI::Init(int _growthLevel, bool _isNew) {
    const SaveState* profile = GameState::CurrentSaveState();
    // Without a current profile the officer counts as locked.
    isUnlocked = profile != nullptr && profile->UnlocksModel().IsUnlocked("officer-" + officerId);
    officerDefinition =
        GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, officerId);
    if (Engine::GameObject* holder = officerVizHolder.Get();
        holder != nullptr && officerDefinition != nullptr) {
        // Walking forward relies on Destroy leaving the child list as it is for now; the pips
        // below, destroyed at once, are walked from the end instead.
        for (std::size_t i = 0; i < holder->ChildCount(); ++i)
            Engine::EngineObject::Destroy(*holder->GetChild(i));
        if (CommandCenter::CharacterBehaviour* figure =
                officerDefinition->InstantiateInCanvas(holder->transform())) {
            // Kept for TintFigure, which finds the drawings to colour through it.
            officerViz = Engine::ObjectHandle<CommandCenter::CharacterBehaviour>(figure);
            figure->transform().SetLocalScale({0.38f, 0.38f, 1.0f});
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&figure->transform())) {
                // Anchor and pivot both sit at the bottom centre, so the figure stands on the
                // holder's lower edge whatever its own height.
                rect->SetAnchorMin({0.5f, 0.0f});
                rect->SetAnchorMax({0.5f, 0.0f});
                rect->SetPivot({0.5f, 0.0f});
                rect->SetAnchoredPosition({0.0f, 0.0f});
            }
            std::vector<Engine::SkeletalAnimation*> skeletons;
            figure->gameObject().GetComponentsInChildren(skeletons, true);
            for (Engine::SkeletalAnimation* skeleton : skeletons) skeleton->SetTimeScale(0.0f);
            // The still figure takes no pointer: a click on it is the entry's.
            std::vector<Engine::Graphic*> graphics;
            figure->gameObject().GetComponentsInChildren(graphics, true);
            for (Engine::Graphic* graphic : graphics) graphic->raycastTarget = false;
        }
    }
    if (Engine::UIText* name = officerName.Get()) {
        // The order matters: FitName works on the text just set and may break it in two, and the
        // mark below is placed from the band FitName has moved. With no definition the raw id is
        // shown.
        name->SetText(officerDefinition != nullptr ? officerDefinition->I18nName() : officerId);
        FitName(*name);
        // The "new" mark stands just above the name's band, so it moves up with a second line.
        if (Engine::GameObject* label = newLabel.Get();
            label != nullptr && name->gameObject().Parent() != nullptr)
            WidgetKit::RectOf(*label).SetAnchoredPosition(
                {4, WidgetKit::RectOf(*name->gameObject().Parent()).AnchoredPosition().y + 18.0f});
    }
    if (Engine::GameObject* mark = unlockedStatus.Get()) mark->SetActive(isUnlocked);
    if (Engine::GameObject* mark = lockedStatus.Get()) mark->SetActive(!isUnlocked);
    // A locked officer cannot be growing. For an unlocked one the growing mark waits for SetReady.
    if (!isUnlocked) {
        if (Engine::GameObject* mark = inGestationStatus.Get()) mark->SetActive(false);
    }
    if (Engine::GameObject* label = newLabel.Get()) label->SetActive(_isNew);
    RefreshGrowingState(_growthLevel);
    // Init drops the selected look, so a caller that wants it must call Select afterwards.
    Unselect();
}

// Builds the whole row of pips again from the level. The looks are recorded even without a holder,
// so PipLooks answers either way.
void OfficerLockableUI::RefreshGrowingState(int _growthLevel) {
    growthLevel = _growthLevel;
    // The blinks are stopped while their pips still exist; the pips are destroyed next.
    for (const auto& pip : blinkingPips)
        if (UI::UIGraphicColorBlink* blink = pip.Get()) blink->StopBlinking();
    blinkingPips.clear();
    pipLooks.clear();
    Engine::GameObject* holder = growthStatus.Get();
    if (holder != nullptr) {
        // From the last child to the first, because each immediate destruction shortens the list
        // and would shift the indices of a forward walk.
        for (std::size_t i = holder->ChildCount(); i > 0; --i)
            Engine::EngineObject::DestroyImmediate(*holder->GetChild(i - 1));
    }
    const int count = MaxGrowth();
    const Engine::Color primary = Palette::Colors().PrimaryColor();
    // Guards the division when the maximum is zero. With five pips the pitch is 14 and each pip is
    // 11 wide, leaving a gap of 3.
    const float pitch = count > 0 ? 70.0f / static_cast<float>(count) : 0.0f;
    int c = count;
    for (int i = 0; i < count; ++i, --c) {
        // `c` counts down while `i` goes up, so the row fills from its right end. With a maximum
        // of 5 and level 2, `c` runs 5, 4, 3, 2, 1 and the looks are 0, 0, 1, 2, 2. At level 5 all
        // are filled and none blinks.
        const int look = c <= growthLevel ? 2 : c == growthLevel + 1 ? 1 : 0;
        pipLooks.push_back(look);
        if (holder == nullptr) continue;
        Engine::GameObject& pip = WidgetKit::TopLeft(*holder, "Pip", {i * pitch, 0}, {pitch - 3, 8});
        Engine::UIImage& image = WidgetKit::Image(pip, primary);
        if (look == 0) image.color = {primary.r * 0.125f, primary.g * 0.125f, primary.b * 0.125f, 0.25f};
        if (look == 1) {
            UI::UIGraphicColorBlink& blink = pip.AddComponent<UI::UIGraphicColorBlink>();
            blink.useUnscaledTime = true;
            blink.startColor = primary;
            blink.endColor = WithAlpha(primary, 0.2f);
            blink.objectsToBlink.emplace_back(&image);
            // Kept so that the next refresh or the destructor can stop it.
            blinkingPips.emplace_back(&blink);
        }
    }
}

// Colours every line drawing under the figure; does nothing while no figure has been made.
void OfficerLockableUI::TintFigure(Engine::Color _color) {
    CommandCenter::CharacterBehaviour* figure = officerViz.Get();
    if (figure == nullptr) return;
    std::vector<Rendering::LineWorks::LWCanvas*> drawings;
    figure->gameObject().GetComponentsInChildren(drawings, true);
    for (auto* drawing : drawings) drawing->SetVertexColor(_color);
}

// Needs the unlocked flag from Init. The tint is white when ready, half grey while growing and
// black when locked, even if a locked officer is passed as available; `interactable` follows the
// argument alone.
void OfficerLockableUI::SetReady(bool _available) {
    isAvailable = _available;
    if (Engine::GameObject* mark = inGestationStatus.Get()) mark->SetActive(isUnlocked && !isAvailable);
    if (isUnlocked && isAvailable)
        TintFigure({1.0f, 1.0f, 1.0f, 1.0f});
    else if (isUnlocked)
        TintFigure({0.5f, 0.5f, 0.5f, 1.0f});
    else
        TintFigure({0.0f, 0.0f, 0.0f, 1.0f});
    if (Engine::GameObject* mark = readyStatus.Get()) mark->SetActive(isUnlocked && isAvailable);
    interactable = isAvailable;
}

// Changes this entry's look and nothing else: no event is raised, and unselecting the entry chosen
// before is up to the caller.
void OfficerLockableUI::Select() {
    selectedLook = true;
    const Engine::Color positive = Palette::Colors().DefaultPositive();
    if (Engine::UIImage* border = readyStatusBorder.Get()) border->color = WithAlpha(positive, 0.5f);
    if (Engine::UIImage* feedback = selectedFeedback.Get()) feedback->color = positive;
    if (Engine::GameObject* panel = selectedPanel.Get()) panel->SetActive(true);
}

void OfficerLockableUI::Unselect() {
    selectedLook = false;
    const Engine::Color primary = Palette::Colors().PrimaryColor();
    if (Engine::UIImage* border = readyStatusBorder.Get()) border->color = WithAlpha(primary, 0.5f);
    if (Engine::UIImage* feedback = selectedFeedback.Get()) feedback->color = primary;
    if (Engine::GameObject* panel = selectedPanel.Get()) panel->SetActive(false);
}

std::string OfficerLockableUI::Message() const {
    // Locked is tested first, so it wins over available.
    if (!isUnlocked) return i18n::t("velx.ui.custo.dna.locked");
    if (isAvailable) return i18n::t("velx.ui.custo.dna.available");
    // The levels still to grow: with a maximum of 5 and level 2, the text says 3.
    const std::string turns = std::to_string(MaxGrowth() - growthLevel);
    return i18n::t("velx.ui.custo.dna.growing", {"TURNS", turns});
}

std::vector<int> OfficerLockableUI::PipLooks() const {
    return pipLooks;
}

void OfficerLockableUI::SetHovered() {
    // The message is built afresh for each hover, so it fits the present state. It is a temporary
    // passed by reference: a listener that keeps the text must copy it.
    OnHovered.Raise(true, Message(), *this);
    // The running fade is ended first, or two tweens would pull at the same alpha.
    hoverSequence.Kill();
    hoverSequence = FadeImage(background, 0.35f, 0.15f);
}

void OfficerLockableUI::SetNotHovered() {
    OnHovered.Raise(false, std::string(), *this);
    hoverSequence.Kill();
    // 0.25 is the background's resting alpha, the same as Create gives it.
    hoverSequence = FadeImage(background, 0.25f, 0.15f);
}

void OfficerLockableUI::OnPointerEnter(Engine::PointerEventData& _eventData) {
    Button::OnPointerEnter(_eventData);
    SetHovered();
}

void OfficerLockableUI::OnPointerExit(Engine::PointerEventData& _eventData) {
    Button::OnPointerExit(_eventData);
    SetNotHovered();
}

// Button's own handler is not called and `interactable` is not tested here, so a locked or growing
// entry reports its click too.
void OfficerLockableUI::OnPointerClick(Engine::PointerEventData& _eventData) {
    (void)_eventData;
    OnClicked.Raise(*this);
}

// Focus from the keys or the pad counts as hovering, so the message shows without a pointer.
void OfficerLockableUI::OnSelect(Engine::BaseEventData& _eventData) {
    Button::OnSelect(_eventData);
    SetHovered();
}

void OfficerLockableUI::OnDeselect(Engine::BaseEventData& _eventData) {
    Button::OnDeselect(_eventData);
    SetNotHovered();
}

void OfficerLockableUI::OnSubmit(Engine::BaseEventData& _eventData) {
    (void)_eventData;
    OnClicked.Raise(*this);
}

// False before Init has found a definition, and for an officer without a faction, since an empty
// optional never equals a value.
bool OfficerLockableUI::HasIdentifiableElement() const {
    const std::optional<FactionName> faction =
        officerDefinition != nullptr ? officerDefinition->Faction() : std::nullopt;
    return faction == FactionName::phalanx;
}

Engine::Component* OfficerLockableUI::AssociatedObject() const {
    return const_cast<OfficerLockableUI*>(this);
}

// The overlay is handed a raw pointer to this entry, so each registration needs the matching
// removal in OnDisable.
void OfficerLockableUI::OnEnable() {
    Button::OnEnable();
    UI::IdentifierOverlay::RegisterElement(this);
}

void OfficerLockableUI::OnDisable() {
    Button::OnDisable();
    UI::IdentifierOverlay::UnregisterElement(this);
}

}  // namespace Velmora::Customization
