/*
 * Shows one officer skill as a small tile: icon or first letter, bought mark, tooltip and a row of
 * counter pips. Create builds the parts and SetSkill gives them a skill, without which the pips
 * are not updated. Hovered, selected and bought are kept as flags and passed to the animator
 * through ApplyState, which drops them while the tile is inactive or disabled; OnEnable passes
 * them on again. Pointer and focus events both end in OnSelected, on different platforms.
 */
#include "6_screens/infopanels/SkillViz.h"

#include "1_foundation/engine/Utf8.h"

#include "6_screens/infopanels/IRunSelectionSkillCounter.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/SkillsAndJobs.h"
#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Selectable.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/Tooltip.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>

namespace Velmora::InfoPanels {

using Tools::PlatformOverride;
using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

// The tint of the skill's icon (or of the letter standing for a skill without one): text on a held
// skill's side colour, secondary text on the plain ground, both legible.
Engine::Color LetterColor(bool _active) {
    return _active ? Palette::TEXT : Palette::SECONDARY;
}

// The first letter of a name, a whole UTF-8 character ("É" of "Érudition", not its first byte).
std::string FirstLetter(const std::string& _name) {
    return std::string(Engine::Utf8::TruncateCodePoints(_name, 1));
}

}  // namespace

// Builds the tile under `_parent` and fills in the view's part pointers. The bought mark and the
// pips start switched off.
SkillViz& SkillViz::Create(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _position,
                           float _size, int _pips) {
    Engine::GameObject& root = WidgetKit::TopLeft(_parent, std::move(_name), _position, {_size, _size});
    SkillViz& view = root.AddComponent<SkillViz>();
    view.background = &WidgetKit::Image(root, Palette::Colors().PrecomputedSkillBackground(), true);
    view.icon = &WidgetKit::Image(WidgetKit::Fill(root, "Icon", 3.0f), Palette::Colors().UnactiveSkill());
    view.icon->SetEnabled(false);  // no sprite until one is given: the letter stands for the skill
    view.letter = &WidgetKit::Label(root, "Letter", {0, 0}, {_size, _size}, std::max(14.0f, _size * 0.5f),
                                    LetterColor(false), Engine::TextAlignment::Center);
    view.letter->EditSettings().bold = true;
    view.boughtMark = &WidgetKit::TopLeft(root, "Bought", {_size - 7, 1}, {6, 6});
    WidgetKit::Image(*view.boughtMark, Palette::ACCENT);
    view.boughtMark->SetActive(false);
    // Shares the width among the pips with a gap of 1, but keeps each at least 2 wide. Size 32
    // with 5 pips gives (32 - 2) / 5 - 1 = 5, so they start at 1, 7, 13, 19 and 25. The inner max
    // avoids a division by zero when there are no pips.
    const float pip = std::max(2.0f, (_size - 2.0f) / static_cast<float>(std::max(_pips, 1)) - 1.0f);
    for (int i = 0; i < _pips; ++i) {
        Engine::GameObject& dot =
            WidgetKit::TopLeft(root, "Pip" + std::to_string(i),
                               {1.0f + static_cast<float>(i) * (pip + 1.0f), _size + 2.0f}, {pip, 2.0f});
        view.counter.push_back(&WidgetKit::Image(dot, Palette::TEXT));
        dot.SetActive(false);
    }
    view.tooltip = &root.AddComponent<UI::Tooltip>();
    // Comes after the parts are set, because Init tints only those it finds.
    view.Init();
    return view;
}

// A null `_sprite` keeps the present icon, while an empty one removes it.
void SkillViz::SetSkill(const std::string* _sprite, Expedition::OfficerSkill _skill) {
    if (_sprite != nullptr && icon != nullptr) {
        if (_sprite->empty())
            icon->SetSprite(nullptr);
        else
            icon->LoadSprite(*_sprite);
        // Follows the sprite actually held, so a load that yields none leaves the icon off and the
        // letter in its place.
        icon->SetEnabled(icon->GetSprite() != nullptr);
    }
    officerSkill = _skill;
    if (tooltip != nullptr) tooltip->SetTranslationKeys(Expedition::SkillsAndJobs::GetI18nNameKey(_skill));
    if (letter != nullptr) {
        const std::string name =
            Tools::Internationalization::i18n::t(Expedition::SkillsAndJobs::GetI18nNameKey(_skill));
        // The icon, once given, stands for the skill alone; its name is the tooltip.
        letter->SetText(icon != nullptr && icon->GetSprite() != nullptr ? std::string() : FirstLetter(name));
    }
}

// Sets the colours directly, without the animator. When no background is given, the computed-skill
// colour is used whatever `_active` is.
void SkillViz::SetInstantActiveState(bool _active, std::optional<Engine::Color> _background) {
    isActive = _active;
    const ColorsConfiguration& colors = Palette::Colors();
    if (background != nullptr) background->color = _background.value_or(colors.ComputedSkillBackground());
    if (icon != nullptr) icon->color = LetterColor(_active);
    if (letter != nullptr) letter->color = LetterColor(_active);
}

void SkillViz::Init() {
    const ColorsConfiguration& colors = Palette::Colors();
    if (background != nullptr) background->color = colors.PrecomputedSkillBackground();
    if (icon != nullptr) icon->color = LetterColor(false);
    if (letter != nullptr) letter->color = LetterColor(false);
}

// Flags set while this does nothing are not lost: the setters store them first, and OnEnable sends
// them again.
void SkillViz::ApplyState(const char* _name, bool _value) {
    if (isActive && IsActiveAndEnabled() && stateAnimator != nullptr) stateAnimator->SetBool(_name, _value);
}

void SkillViz::SetHovered(bool _hovered) {
    isHovered = _hovered;
    ApplyState("isHovered", _hovered);
}

void SkillViz::SetSelected(bool _selected) {
    isSelected = _selected;
    ApplyState("isSelected", _selected);
}

void SkillViz::SetBought(bool _bought) {
    isBought = _bought;
    ApplyState("isBought", _bought);
    // The mark is switched here and not by the animator, so it is right on an inactive tile as
    // well.
    if (boughtMark != nullptr && boughtMark->ActiveSelf() != _bought) boughtMark->SetActive(_bought);
    // A bought skill is not picked again; un-buying it does not make it pickable either.
    if (_bought && selectable != nullptr) selectable->interactable = false;
}

void SkillViz::HideToolTip() {
    if (tooltip != nullptr) tooltip->HideToolTip();
}

// A counter found among the parents takes precedence over the player's own officers, so the same
// tile can count a selection in progress. Without a skill, or without both sources, the count is
// 0.
int SkillViz::CounterValue() const {
    if (!officerSkill) return 0;
    if (const auto* counterSource = gameObject().GetComponentInParent<IRunSelectionSkillCounter>())
        return counterSource->SelectedOfficersWithSkill(*officerSkill);
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    return player != nullptr ? player->GetOfficerSkillsCount(*officerSkill) : 0;
}

void SkillViz::Update() {
    if (!officerSkill) return;
    const int value = CounterValue();
    // Runs every frame, so the pips are touched only when the count has changed.
    if (value == shownPips) return;
    shownPips = value;
    for (std::size_t i = 0; i < counter.size(); ++i) {
        Engine::GameObject& pip = counter[i]->gameObject();
        // A count of 3 lights pips 0, 1 and 2; a count above the number of pips lights them all.
        const bool on = static_cast<int>(i) < value;
        if (pip.ActiveSelf() != on) pip.SetActive(on);
    }
}

void SkillViz::OnEnable() {
    if (stateAnimator == nullptr) return;
    ApplyState("isHovered", isHovered);
    ApplyState("isSelected", isSelected);
    ApplyState("isBought", isBought);
}

void SkillViz::OnDisable() {
    HideToolTip();
}

// On Switch a click is ignored because OnSelect already reports the choice when the tile gets the
// focus; answering both could report it twice. A bought skill is reported here too, so listeners
// have to expect it.
void SkillViz::OnPointerClick(Engine::PointerEventData&) {
    if (PlatformOverride::IsSwitch()) return;
    OnSelected.Raise(*this);
}

// Hover follows the pointer on standalone builds only; elsewhere the flag is left alone.
void SkillViz::OnPointerEnter(Engine::PointerEventData&) {
    if (PlatformOverride::IsStandalone()) SetHovered(true);
}

void SkillViz::OnPointerExit(Engine::PointerEventData&) {
    if (PlatformOverride::IsStandalone()) SetHovered(false);
}

// Focus counts as choosing on Switch. A bought tile can take the focus but is neither marked as
// selected nor reported.
void SkillViz::OnSelect(Engine::BaseEventData&) {
    if (!PlatformOverride::IsSwitch() || isBought) return;
    SetSelected(true);
    OnSelected.Raise(*this);
}

void SkillViz::OnDeselect(Engine::BaseEventData&) {
    // Bought tiles are passed over here as in OnSelect, so one bought while selected keeps its
    // selected flag when the focus leaves.
    if (PlatformOverride::IsSwitch() && !isBought) SetSelected(false);
}

}  // namespace Velmora::InfoPanels
