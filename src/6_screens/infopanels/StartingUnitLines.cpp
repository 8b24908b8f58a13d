/*
 * Fills and animates the rows of the run set-up's starting units and builds their widgets.
 * UpdateFromState stores a unit and copies its name and icon into the row, then ApplyBaseLook sets
 * the rest colours. The pointer and focus handlers all end in SetHovered, which fades the
 * background, recolours the row and opens or hides the linked popup through the kind's ShowPopup.
 * Colours go through the virtual DefaultColor, so a kind that overrides it changes the rest look
 * everywhere. StartingUnitLineLayout makes the child widgets and stores them in the line's
 * handles, each of which is checked before use.
 */
#include "6_screens/infopanels/StartingUnitLines.h"

#include "6_screens/infopanels/InfoSubject.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerAbilityExtension.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/playerstatus/BattleshipWeaponState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

namespace Velmora::InfoPanels {

namespace {

using Widgets::Palette;
using Widgets::WidgetKit;

// Splits the input paths: pointer enter and exit act only where this is false, a click only where
// it is true, so one device never hovers by both pointer and tap.
bool IsPhoneOrConsole() {
    return Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
}

// The graphic's alpha to `_alpha` on unscaled time; a graphic that goes away stops the fade.
Engine::TweenHandle FadeAlpha(Engine::UIImage* _image, float _alpha, float _duration) {
    // Both closures capture the handle by value instead of the raw pointer, because the tween can
    // outlive the image; the getter then yields 0 and the setter does nothing.
    Engine::ObjectHandle<Engine::UIImage> image(_image);
    return Engine::Tweens::To([image] { return image.Get() != nullptr ? image.Get()->color.a : 0.0f; },
                              [image](float _a) {
                                  if (Engine::UIImage* target = image.Get()) target->color.a = _a;
                              },
                              _alpha, _duration)
        .SetUpdate(true);
}

// Takes the colour by value, so the palette's own colour stays as it was.
Engine::Color KeepAlpha(Engine::Color _color, float _alpha) {
    _color.a = _alpha;
    return _color;
}

}  // namespace

// --- StartingUnitLineBase -------------------------------------------------------------------------

StartingUnitLineBase::~StartingUnitLineBase() {
    // Without this a fade still running would go on after its line is gone.
    backgroundTweener.Kill();
}

// Kept as a handle: with no popup, or one destroyed earlier, SetHovered still changes the look and
// then stops.
void StartingUnitLineBase::SetUnitInfoPanel(UnitInfoPopupUI* _popup) {
    unitInfoPanel = Engine::ObjectHandle<UnitInfoPopupUI>(_popup);
}

Engine::Color StartingUnitLineBase::HoveredColor() const {
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

Engine::Color StartingUnitLineBase::DefaultColor() const {
    return Palette::Colors().PrimaryColor();
}

// The name reads in the light text colour at rest, unless the line's colour says more than the
// primary colour does (the broken colour of a wreck): the primary colour on its own faint background
// is too dim to read.
Engine::Color StartingUnitLineBase::RestTextColor() const {
    // The first call is virtual and the second is qualified, which bypasses any override.
    // Comparing them tells whether the kind has replaced the base colour.
    const Engine::Color color = DefaultColor();
    const Engine::Color primary = StartingUnitLineBase::DefaultColor();
    // Exact comparison works here because without an override both values come from the same
    // palette entry. Alpha is left out.
    if (color.r == primary.r && color.g == primary.g && color.b == primary.b) return Palette::TEXT;
    return color;
}

// Touches only the icon and the name; the background's alpha belongs to the fade in SetHovered.
void StartingUnitLineBase::ApplyBaseLook() {
    if (Engine::UIImage* image = icon.Get()) image->color = DefaultColor();
    if (Engine::UIText* label = text.Get()) label->color = RestTextColor();
}

void StartingUnitLineBase::SetHovered(bool _hovered) {
    // The old fade must stop first, or two tweens would write the same alpha. The new one starts
    // from the current value: a pointer leaving when the alpha has reached 0.4 fades from 0.4 back
    // to 0.125.
    backgroundTweener.Kill();
    if (Engine::UIImage* image = background.Get())
        backgroundTweener = FadeAlpha(image, _hovered ? 0.625f : 0.125f, 0.15f);
    if (Engine::UIImage* image = icon.Get()) image->color = _hovered ? HoveredColor() : DefaultColor();
    if (Engine::UIText* label = text.Get()) label->color = _hovered ? HoveredColor() : RestTextColor();
    UnitInfoPopupUI* popup = unitInfoPanel.Get();
    if (popup == nullptr) return;
    if (_hovered) {
        ShowPopup(*popup);
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::UI_Toggle_Light);
    } else {
        popup->Hide(-1.0f);
    }
}

// The base button sees the event on every platform; only the hover is withheld. Listeners of
// OnHovered run before the line changes its look and opens the popup, and the other handlers keep
// that order.
void StartingUnitLineBase::OnPointerEnter(Engine::PointerEventData& _eventData) {
    Button::OnPointerEnter(_eventData);
    if (IsPhoneOrConsole()) return;
    OnHovered.Raise(*this, true);
    SetHovered(true);
}

void StartingUnitLineBase::OnPointerExit(Engine::PointerEventData& _eventData) {
    Button::OnPointerExit(_eventData);
    if (IsPhoneOrConsole()) return;
    OnHovered.Raise(*this, false);
    SetHovered(false);
}

// A tap only turns the hover on. On a phone no handler here turns it off again, so that takes a
// SetHovered(false) from outside or the line being enabled anew.
void StartingUnitLineBase::OnPointerClick(Engine::PointerEventData& _eventData) {
    Button::OnPointerClick(_eventData);
    if (!IsPhoneOrConsole()) return;
    OnHovered.Raise(*this, true);
    SetHovered(true);
}

// Focus counts on consoles only, so selecting a line on desktop does not open the popup.
void StartingUnitLineBase::OnSelect(Engine::BaseEventData& _eventData) {
    Button::OnSelect(_eventData);
    if (!Tools::PlatformOverride::IsConsole()) return;
    OnHovered.Raise(*this, true);
    SetHovered(true);
}

void StartingUnitLineBase::OnDeselect(Engine::BaseEventData& _eventData) {
    Button::OnDeselect(_eventData);
    if (!Tools::PlatformOverride::IsConsole()) return;
    OnHovered.Raise(*this, false);
    SetHovered(false);
}

void StartingUnitLineBase::OnEnable() {
    Button::OnEnable();
    // A line disabled while hovered starts again at rest. This also hides the linked popup, but
    // raises no OnHovered.
    SetHovered(false);
}

// --- The three kinds ------------------------------------------------------------------------------

void StartingUnitLineSquadron::UpdateFromState(std::shared_ptr<PlayerStatus::SquadronState> _unitState) {
    // Kept first: the broken colour reads the new squadron.
    unit = _unitState;
    // Colours the selection feedback through DefaultColor and shows the counter from `count`, so
    // `count` must be set before this call: 1 hides the counter, 3 shows "x3".
    StartingUnitLineWithCounter::UpdateFromState(_unitState);
    const Fight::SquadronDefinition* definition = unit != nullptr ? unit->GetDefinition() : nullptr;
    // Without a unit or a definition the row keeps the name and icon it had.
    if (definition == nullptr) return;
    if (Engine::UIText* label = text.Get()) label->SetText(definition->I18nName());
    if (Engine::UIImage* image = icon.Get()) image->LoadSprite(definition->Icon());
    ApplyBaseLook();
    if (unit->Wrecked()) {
        // Only the colour changes; the current alpha is carried over, so a hover fade in progress
        // is not reset.
        if (Engine::UIImage* image = background.Get())
            image->color = KeepAlpha(DefaultColor(), image->color.a);
    }
    if (Engine::GameObject* marker = prototypeInfoIcon.Get()) {
        const bool procedural = definition->HasTag(Tools::Tag("procedural"));
        if (marker->ActiveSelf() != procedural) marker->SetActive(procedural);
    }
}

// Reads the unit on each call, so the icon, the name and the feedback all follow the wreck state
// at the moment they are coloured.
Engine::Color StartingUnitLineSquadron::DefaultColor() const {
    if (unit != nullptr && unit->Wrecked()) return Palette::Colors().DefaultBroken();
    return StartingUnitLineBase::DefaultColor();
}

void StartingUnitLineSquadron::ShowPopup(UnitInfoPopupUI& _popup) {
    // A line whose transform is not a RectTransform has no place to open beside, so no popup is
    // shown.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform()))
        _popup.ShowBesideWidget(InfoSubject::Of(unit), *rect);
}

void StartingUnitLineWeapon::UpdateFromState(
    std::shared_ptr<PlayerStatus::BattleshipWeaponState> _unitState) {
    // Gets a copy of the pointer and has to run before the move below empties it. The weapon's
    // colour does not depend on `unit`, so the unit can be stored afterwards.
    StartingUnitLineWithCounter::UpdateFromState(_unitState);
    unit = std::move(_unitState);
    const Fight::BattleshipWeaponDefinition* definition = unit != nullptr ? unit->GetDefinition() : nullptr;
    if (definition == nullptr) return;
    if (Engine::UIText* label = text.Get()) label->SetText(definition->I18nName());
    if (Engine::UIImage* image = icon.Get()) image->LoadSprite(definition->Icon());
    ApplyBaseLook();
}

void StartingUnitLineWeapon::ShowPopup(UnitInfoPopupUI& _popup) {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform()))
        _popup.ShowBesideWidget(InfoSubject::Of(unit), *rect);
}

void StartingUnitLineOfficer::UpdateFromState(std::shared_ptr<PlayerStatus::OfficerState> _unitState) {
    StartingUnitLine::UpdateFromState(_unitState);
    unit = std::move(_unitState);
    if (unit == nullptr) return;
    // The name comes from the officer's state and not from the definition, so a missing definition
    // costs only the icon.
    if (Engine::UIText* label = text.Get()) label->SetText(unit->Name());
    const Fight::OfficerDefinition* definition = unit->GetDefinition();
    if (Engine::UIImage* image = icon.Get(); image != nullptr && definition != nullptr)
        image->LoadSprite(OfficerAbilityExtension::GetIcon(definition->OfficerAbillity()));
    ApplyBaseLook();
}

void StartingUnitLineOfficer::ShowPopup(UnitInfoPopupUI& _popup) {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform()))
        _popup.ShowBesideWidget(InfoSubject::Of(unit), *rect);
}

// --- Layout -----------------------------------------------------------------------------------------

Engine::GameObject& StartingUnitLineLayout::Row(Engine::GameObject& _parent, const std::string& _name,
                                                float _width) {
    return WidgetKit::TopLeft(_parent, _name, {0, 0}, {_width, 24});
}

void StartingUnitLineLayout::Fill(Engine::GameObject& _row, StartingUnitLineBase& _line, float _width) {
    // The alpha of 0.125 equals the rest value that SetHovered fades to, so a fresh row does not
    // jump on its first fade.
    Engine::UIImage& back = WidgetKit::Image(WidgetKit::Fill(_row, "Background"),
                                             KeepAlpha(Palette::Colors().PrimaryColor(), 0.125f), true);
    _line.background = &back;
    _line.targetGraphic = Engine::ObjectHandle<Engine::Graphic>(&back);
    // SetHovered owns the background's look; a transition of the button itself would write to the
    // same graphic.
    _line.transition = Engine::Selectable::Transition::None;
    _line.icon = &WidgetKit::Image(WidgetKit::TopLeft(_row, "Icon", {4, 4}, {16, 16}),
                                   Palette::Colors().PrimaryColor());
    // The name stops 2 px before the counter: in a row 300 wide it spans 26 to 256 and the counter
    // 258 to 298.
    _line.text = &WidgetKit::Label(_row, "Name", {26, 2}, {_width - 70, 20}, 14.0f,
                                   Palette::Colors().PrimaryColor(), Engine::TextAlignment::Left);
}

void StartingUnitLineLayout::AddCounter(Engine::GameObject& _row,
                                        Engine::ObjectHandle<Engine::GameObject>& _holder,
                                        Engine::ObjectHandle<Engine::UIText>& _text, float _width) {
    Engine::GameObject& holder = WidgetKit::TopLeft(_row, "Count", {_width - 42, 2}, {40, 20});
    _text = &WidgetKit::Text(holder, "", 14.0f, Palette::TEXT, Engine::TextAlignment::Right);
    _holder = &holder;
    // Stays hidden until UpdateFromState finds a count above 1.
    holder.SetActive(false);
}

Engine::GameObject& StartingUnitLineLayout::AddMarker(Engine::GameObject& _row, float _width) {
    // Just left of the counter: 236 to 256 in a row 300 wide. UpdateFromState shows it for
    // squadrons tagged as procedural.
    Engine::GameObject& marker = WidgetKit::Badge(_row, "Prototype", {_width - 64, 3}, {20, 18}, "P",
                                                  Palette::Colors().DefaultWarning());
    marker.SetActive(false);
    return marker;
}

}  // namespace Velmora::InfoPanels
