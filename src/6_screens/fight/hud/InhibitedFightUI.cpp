/*
 * Shows a warning badge with the number of inhibited fights left on the attached battleship state,
 * and explains it on demand. A change in that state asks for a refresh, which writes the count and
 * then fades the badge in or out through one CanvasGroup. That group's alpha and blocksRaycasts
 * are the shared record of whether the badge is shown, and the alert sound reads it too. Hovering
 * on a desktop and tapping or selecting on touch and pad both end in SetHovered, which drives the
 * popup, the core-system panels and the tint.
 */
#include "6_screens/fight/hud/InhibitedFightUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/IHudCommandCenter.h"
#include "6_screens/fight/hud/IHudInfoPopup.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ClickThroughOverlay.h"
#include "2_rules/playerstatus/BattleshipState.h"

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

using Tools::PlatformOverride;
using Tools::Internationalization::i18n;

namespace {

// Chooses between two input models. The pointer enter and exit handlers act only when this is
// false, the click, select and deselect handlers only when it is true, so a mouse click on a
// desktop does nothing here.
bool TouchOrPad() {
    return PlatformOverride::IsMobile() || PlatformOverride::IsConsole();
}

// Null without a registered command centre, and null again if the centre has no popup to give, so
// callers test the result before using it.
IHudInfoPopup* Popup() {
    IHudCommandCenter* commandCenter = IHudCommandCenter::Get();
    return commandCenter != nullptr ? commandCenter->UnitInfoPopup() : nullptr;
}

}  // namespace

// The tween callbacks hold a raw group pointer and a raw this, so both tweens have to be stopped
// before the object they write to goes away.
InhibitedFightUI::~InhibitedFightUI() {
    displayTween.Kill(false);
    hoveredTween.Kill(false);
}

// Called from _Init, ShowIfPossible and Hide, so whichever runs first draws the pieces. The badge
// starts transparent and lets pointers through until a fade-in begins.
void InhibitedFightUI::Build() {
    if (badge != nullptr) return;
    Engine::GameObject& root = gameObject();
    badge = &WidgetKit::Image(root, Palette::Colors().DefaultWarning(), true);
    inhibitedFightCountText = &WidgetKit::Text(root, "", 18, Palette::SPACE);
    tint = Palette::Colors().DefaultWarning();
    Group().alpha = 0.0f;
    Group().blocksRaycasts = false;
}

Engine::CanvasGroup& InhibitedFightUI::Group() {
    if (auto* group = gameObject().GetComponent<Engine::CanvasGroup>()) return *group;
    return gameObject().AddComponent<Engine::CanvasGroup>();
}

void InhibitedFightUI::_Init() {
    Build();
    // With nothing attached there is no count to show, so the badge disappears at once instead of
    // fading.
    if (!AttachedObject()) {
        Hide(true);
        return;
    }
    stateSubscription = AttachedObject()->OnInhibitedFightChanged.Subscribe([this] { Refresh(true); });
}

void InhibitedFightUI::_Refresh() {
    if (!AttachedObject()) return;
    const int count = AttachedObject()->InhibitedFightLeft();
    if (count < 1) {
        Hide(false);
        return;
    }
    // The text object comes from Build, which _Init has to have run before a refresh gets here. It
    // is set before the fade so that the badge never appears with an old number.
    inhibitedFightCountText->SetText(std::to_string(count));
    ShowIfPossible(0.0f);
}

// Ends the animations and both subscriptions, so no callback from the previous state or from the
// overlay reaches this widget. Alpha and tint are not put back here.
void InhibitedFightUI::_Reset() {
    displayTween.Kill(false);
    hoveredTween.Kill(false);
    stateSubscription.Reset();
    overlaySubscription.Reset();
}

bool InhibitedFightUI::ShouldBeDisplayed() const {
    return AttachedObject() && AttachedObject()->InhibitedFightLeft() > 0;
}

void InhibitedFightUI::ShowIfPossible(float _delay) {
    if (!ShouldBeDisplayed()) return;
    Build();
    // Show and hide share one tween handle, so the running fade is stopped before another writes
    // the same alpha. The new one starts from the current value: a fade-out interrupted at 0.4
    // climbs from 0.4 to 1. Raycasts are switched on when the fade starts, after the delay, so a
    // hidden badge can't be hit while it waits.
    displayTween.Kill(false);
    Engine::CanvasGroup* group = &Group();
    displayTween = Engine::Tweens::To([group] { return group->alpha; },
                                      [group](float _a) { group->alpha = _a; }, 1.0f, FADE_DURATION)
                       .SetDelay(_delay)
                       .SetUpdate(true)
                       .OnStart([group] { group->blocksRaycasts = true; });
}

void InhibitedFightUI::Hide(bool _instant) {
    Build();
    displayTween.Kill(false);
    Engine::CanvasGroup* group = &Group();
    if (_instant) {
        group->alpha = 0.0f;
        group->blocksRaycasts = false;
        return;
    }
    // The badge keeps catching pointers while it fades and stops only at the end. The instant path
    // above has no completion step, so it sets both values itself.
    displayTween = Engine::Tweens::To([group] { return group->alpha; },
                                      [group](float _a) { group->alpha = _a; }, 0.0f, FADE_DURATION)
                       .SetUpdate(true)
                       .OnComplete([group] { group->blocksRaycasts = false; });
}

void InhibitedFightUI::PlayBlipSound() {
    // The raycast flag stands for being shown: the sound stays silent during a delayed fade-in's
    // wait and can still play during a fade-out. An unset alertSound means no sound.
    if (alertSound && BlocksRaycasts())
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(*alertSound, &gameObject());
}

std::string InhibitedFightUI::Name() const {
    return i18n::t("velx.info.fighInhibitor.title");
}

std::string InhibitedFightUI::Info() const {
    const std::string amount = std::to_string(AttachedObject() ? AttachedObject()->InhibitedFightLeft() : 0);
    return i18n::t("velx.info.fighInhibitor.description", {"AMOUNT", amount});
}

void InhibitedFightUI::SetHovered(bool _hovered) {
    hoveredTween.Kill(false);
    IHudInfoPopup* popup = Popup();
    IHudCommandCenter* commandCenter = IHudCommandCenter::Get();
    // Without a state there is nothing to explain, so the only work left is to close the popup on
    // touch and pad, where no pointer exit would do it.
    if (!AttachedObject()) {
        if (TouchOrPad() && popup != nullptr) popup->Hide();
        return;
    }
    Engine::Color target;
    if (_hovered) {
        if (popup != nullptr) popup->ShowInfo(Name(), Info(), icon, WidgetKit::RectOf(gameObject()), nullptr);
        if (TouchOrPad() && commandCenter != nullptr) commandCenter->HideCoreSystemPanels();
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::UI_Toggle_Light,
                                                        &gameObject());
        target = {1, 1, 1, 1};
    } else {
        // Undoes what Select and the hovered branch did on touch and pad: the click-catching
        // overlay goes off and the core-system panels come back without delay.
        if (TouchOrPad()) {
            if (UI::ClickThroughOverlay* overlay = UI::ClickThroughOverlay::Shared())
                overlay->SetActive(false);
            if (commandCenter != nullptr) commandCenter->ShowCoreSystemPanels(0.0f);
        }
        if (popup != nullptr) popup->Hide();
        target = Palette::Colors().DefaultWarning();
    }
    // Touch and pad keep the tint as it is. Elsewhere it fades from its current value, so leaving
    // halfway through the lighting-up turns back without a jump.
    if (TouchOrPad()) return;
    hoveredTween = Engine::Tweens::To([this] { return tint; }, [this](Engine::Color _c) { ApplyTint(_c); },
                                      target, FADE_DURATION)
                       .SetUpdate(true);
}

void InhibitedFightUI::ApplyTint(Engine::Color _color) {
    tint = _color;
    if (badge != nullptr) badge->color = _color;
}

void InhibitedFightUI::Select() {
    if (!AttachedObject()) return;
    SetHovered(true);
    UI::ClickThroughOverlay* overlay = UI::ClickThroughOverlay::Shared();
    if (overlay == nullptr) return;
    overlay->SetActive(true);
    // The overlay is shared, so earlier listeners are removed first and a click on it closes only
    // this explanation. That click runs SetHovered(false), which also switches the overlay off.
    overlay->OnClick.Clear();
    overlaySubscription = overlay->OnClick.Subscribe([this] { SetHovered(false); });
}

void InhibitedFightUI::OnPointerEnter(Engine::PointerEventData&) {
    if (!TouchOrPad() && AttachedObject()) SetHovered(true);
}
void InhibitedFightUI::OnPointerExit(Engine::PointerEventData&) {
    if (!TouchOrPad() && AttachedObject()) SetHovered(false);
}
void InhibitedFightUI::OnPointerClick(Engine::PointerEventData&) {
    if (TouchOrPad()) Select();
}
void InhibitedFightUI::OnSelect(Engine::BaseEventData&) {
    if (TouchOrPad()) Select();
}
void InhibitedFightUI::OnDeselect(Engine::BaseEventData&) {
    if (TouchOrPad()) SetHovered(false);
}

float InhibitedFightUI::Alpha() const {
    auto* group = gameObject().GetComponent<Engine::CanvasGroup>();
    return group != nullptr ? group->alpha : 0.0f;
}
bool InhibitedFightUI::BlocksRaycasts() const {
    auto* group = gameObject().GetComponent<Engine::CanvasGroup>();
    return group != nullptr && group->blocksRaycasts;
}
const std::string& InhibitedFightUI::CountText() const {
    // The function returns a reference, so before Build it needs a string that outlives the call.
    static const std::string none;
    return inhibitedFightCountText != nullptr ? inhibitedFightCountText->Text() : none;
}

}  // namespace Velmora::Fight
