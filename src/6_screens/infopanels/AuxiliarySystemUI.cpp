/*
 * Draws one slot and turns pointer, tap and pad input into a hover state. Create builds an empty
 * slot, Init fills it and Reset empties it again; whether auxiliarySystem is set decides how the
 * input handlers behave. The handlers end in SetHovered, which fades the background and drives the
 * popup, the sound and the host's core system display. SetHovered does not raise OnHovered itself:
 * SetSelected and the handlers do that, and the event goes out before the slot changes when
 * hovering starts.
 */
#include "6_screens/infopanels/AuxiliarySystemUI.h"

#include "6_screens/infopanels/IInfoPanelsHost.h"
#include "6_screens/infopanels/InfoSubject.h"
#include "6_screens/infopanels/ModifierIconSprites.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/LayoutElement.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/IdentifiableElementExtensions.h"
#include "1_foundation/ui/IdentifierOverlay.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

namespace Velmora::InfoPanels {

using Tools::PlatformOverride;
using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

bool InRunCustomization() {
    return GameState::MainScene() == SceneName::RunCustomization;
}

}  // namespace

AuxiliarySystemUI::~AuxiliarySystemUI() = default;

AuxiliarySystemUI& AuxiliarySystemUI::Create(Engine::GameObject& _parent, int _index, float _size) {
    Engine::GameObject& root =
        WidgetKit::TopLeft(_parent, "Slot" + std::to_string(_index + 1), {0, 0}, {_size, _size});
    AuxiliarySystemUI& slot = root.AddComponent<AuxiliarySystemUI>();
    slot.background = &WidgetKit::Image(root, {0, 0, 0, DEFAULT_ALPHA});
    slot.icon = &WidgetKit::Image(WidgetKit::Fill(root, "Icon", 4.0f), {1, 1, 1, 1});
    slot.number = &WidgetKit::Fill(root, "Number");
    WidgetKit::Text(*slot.number, std::to_string(_index + 1), 14.0f, Palette::SECONDARY,
                    Engine::TextAlignment::Center);
    root.AddComponent<Engine::LayoutElement>();
    // Has to follow the AddComponent above, because UpdateLayoutSize does nothing on an object
    // without a LayoutElement.
    slot.UpdateLayoutSize(_size);
    slot.Reset();
    return slot;
}

void AuxiliarySystemUI::Init(const std::shared_ptr<PlayerStatus::AuxiliarySystem>& _system,
                             UnitInfoPopupUI* _popup) {
    const AuxiliarySystemDefinition* definition = _system != nullptr ? _system->GetDefinition() : nullptr;
    if (icon != nullptr) {
        icon->SetSprite(definition != nullptr ? ModifierIconSprites::Get(definition->Icon()) : nullptr);
        // Slots are reused, so the tint goes back to white before a mutator may take the faction's
        // colour; with no player battleship or no definition for it, a mutator's icon stays white
        // too.
        icon->color = {1, 1, 1, 1};
        if (_system != nullptr && _system->IsMutator()) {
            const std::shared_ptr<PlayerStatus::BattleshipState> player = RunState::PlayerBattleship();
            const Fight::BattleshipDefinition* ship = player != nullptr ? player->BattleshipDef() : nullptr;
            if (ship != nullptr) icon->color = ship->GetFactionColor();
        }
    }
    auxiliarySystem = _system;
    popup = _popup;
    if (number != nullptr && number->ActiveSelf()) number->SetActive(false);
    if (icon != nullptr && !icon->gameObject().ActiveSelf()) icon->gameObject().SetActive(true);
    if (background != nullptr) {
        background->color = {0, 0, 0, DEFAULT_ALPHA};
        background->raycastTarget = true;
    }
}

// Returns the slot to its numbered, empty look. The popup pointer is kept, so an emptied slot can
// still hide the popup in SetHovered.
void AuxiliarySystemUI::Reset() {
    if (number != nullptr && !number->ActiveSelf()) number->SetActive(true);
    if (icon != nullptr && icon->gameObject().ActiveSelf()) icon->gameObject().SetActive(false);
    auxiliarySystem.reset();
    if (background != nullptr) {
        background->color = {0, 0, 0, DEFAULT_ALPHA};
        // An empty slot's background takes no pointer hits; Init turns them on again.
        background->raycastTarget = false;
    }
}

void AuxiliarySystemUI::UpdateLayoutSize(float _size) {
    if (auto* layout = gameObject().GetComponent<Engine::LayoutElement>()) {
        // Minimum and preferred size are equal, which asks the layout for a square of exactly this
        // size.
        layout->minWidth = _size;
        layout->minHeight = _size;
        layout->preferredWidth = _size;
        layout->preferredHeight = _size;
    }
}

// With no host registered the shop counts as not shown, so the pointer handlers for hovering go on
// working, while OnPointerClick tests for the host on its own.
bool AuxiliarySystemUI::ShopIsShown() {
    const IInfoPanelsHost* host = InfoPanelsHost::Get();
    return host != nullptr && host->IsShopShown();
}

void AuxiliarySystemUI::SetHovered(bool _hovered) {
    if (auxiliarySystem == nullptr) {
        // On phones and consoles, moving to an empty slot closes the popup that another slot may
        // have opened, whatever the value of _hovered.
        if ((PlatformOverride::IsMobile() || PlatformOverride::IsConsole()) && popup != nullptr)
            popup->Hide(-1.0f);
        return;
    }
    // The previous fade is stopped first, so that two fades do not write the same colour when the
    // pointer enters and leaves within 0.15.
    hoverSequence.Kill(false);
    hoverSequence = Engine::Tweens::Sequence();
    if (background != nullptr) {
        Engine::UIImage* image = background;
        hoverSequence.Append(Engine::Tweens::ToAlpha(
            [image] { return image->color; }, [image](Engine::Color _c) { image->color = _c; },
            _hovered ? HOVERED_ALPHA : DEFAULT_ALPHA, APPARITION_DURATION));
    }
    hoverSequence.SetUpdate(true);
    IInfoPanelsHost* host = InfoPanelsHost::Get();
    if (_hovered) {
        if (popup != nullptr) {
            const InfoSubject subject = InfoSubject::Of(auxiliarySystem);
            // A phone outside run customization uses the popup's fixed anchor, shifted by the
            // offset: an anchor at y = 100 gives 74. In the other cases the popup goes next to the
            // slot.
            if (PlatformOverride::IsMobile() && !InRunCustomization())
                popup->ShowAt(subject, {popup->fixedAnchor.x, popup->fixedAnchor.y + MOBILE_POPUP_OFFSET_Y});
            else
                popup->ShowBesideWidget(subject, WidgetKit::RectOf(gameObject()));
        }
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::UI_Toggle_Light);
        // The core system display gives way while the slot is hovered and comes back in the other
        // branch; run customization leaves it alone both times.
        if (!InRunCustomization() && host != nullptr) host->HideCoreSystem();
    } else {
        if (popup != nullptr) popup->Hide(-1.0f);
        if (!InRunCustomization() && host != nullptr) host->ShowCoreSystem(0.0f);
    }
}

void AuxiliarySystemUI::SetSelected() {
    // Raised for an empty slot too, since the list reacts to such a tap by hiding the popup and
    // opening the panel on a phone.
    OnHovered.Raise(*this, true);
    if (auxiliarySystem != nullptr) SetHovered(true);
}

void AuxiliarySystemUI::OnPointerEnter(Engine::PointerEventData&) {
    // Hovering by pointer is for desktop; phones and consoles reach SetHovered through clicks and
    // selection instead.
    if (auxiliarySystem == nullptr || PlatformOverride::IsMobile() || PlatformOverride::IsConsole() ||
        ShopIsShown())
        return;
    OnHovered.Raise(*this, true);
    SetHovered(true);
}

void AuxiliarySystemUI::OnPointerExit(Engine::PointerEventData&) {
    if (auxiliarySystem == nullptr || PlatformOverride::IsMobile() || PlatformOverride::IsConsole() ||
        ShopIsShown())
        return;
    OnHovered.Raise(*this, false);
    SetHovered(false);
}

void AuxiliarySystemUI::OnPointerClick(Engine::PointerEventData&) {
    if (!(PlatformOverride::IsMobile() || PlatformOverride::IsConsole())) return;
    if (InfoPanelsHost::Get() == nullptr || ShopIsShown()) return;
    SetSelected();
}

void AuxiliarySystemUI::OnSelect(Engine::BaseEventData&) {
    // A phone shows the hover without raising OnHovered, so being selected does not open the
    // list's panel; that takes a tap, through OnPointerClick.
    if (PlatformOverride::IsMobile())
        SetHovered(true);
    else if (PlatformOverride::IsConsole())
        SetSelected();
}

void AuxiliarySystemUI::OnDeselect(Engine::BaseEventData&) {
    SetHovered(false);
    // Phones raise nothing here, so the list keeps its hoveredSystem until CloseMobileMode clears
    // it.
    if (PlatformOverride::IsConsole()) OnHovered.Raise(*this, false);
}

bool AuxiliarySystemUI::HasIdentifiableElement() const {
    const AuxiliarySystemDefinition* definition =
        auxiliarySystem != nullptr ? auxiliarySystem->GetDefinition() : nullptr;
    // An empty slot, or a system without a definition, counts as not identifiable.
    return definition != nullptr && definition->HasTag(Tools::Tag("content=brenvale_addon"));
}

const Engine::Camera* AuxiliarySystemUI::ProjectionCamera() const {
    return UI::IdentifiableElementExtensions::ExGetCameraFromCanvas(*this);
}

void AuxiliarySystemUI::OnEnable() {
    // The overlay is handed this very object, so OnDisable has to take it out again.
    UI::IdentifierOverlay::RegisterElement(this);
}

void AuxiliarySystemUI::OnDisable() {
    UI::IdentifierOverlay::UnregisterElement(this);
}

void AuxiliarySystemUI::OnDestroy() {
    // The fade's callbacks hold a bare pointer to the background image and must not run once the
    // slot is gone.
    hoverSequence.Kill(false);
}

}  // namespace Velmora::InfoPanels
