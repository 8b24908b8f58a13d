/*
 * Drives one entry in the list of points of interest. InitFromPOI links a point weakly, then
 * Refresh has DescribePoiButton turn it into plain data and writes that data to the texts, lines,
 * icons and colours. Pointer, selection and long-press events either move the highlight, on the
 * button and its linked planet together, or report the point through OnClick. The highlight runs
 * in a single tween sequence that is killed before the next one starts and on destruction. Refresh
 * also renews the threat subscription, so a threat change between refreshes updates the threat
 * mark alone.
 */
#include "6_screens/exploration/view/SystemPOIButton.h"

#include "6_screens/exploration/view/PlanetViz.h"

#include "1_foundation/engine/AxisEventData.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/gamestate/GameState.h"

namespace Velmora::Exploration {

namespace {

using Tools::Internationalization::i18n;

// A handle that resolves to null is skipped, so a button can go without any of its parts.
void SetShown(const Engine::ObjectHandle<Engine::GameObject>& _object, bool _shown) {
    if (Engine::GameObject* object = _object.Get()) object->SetActive(_shown);
}

void SetText(const Engine::ObjectHandle<Engine::UIText>& _text, const std::string& _value) {
    if (Engine::UIText* text = _text.Get()) text->SetText(_value);
}

bool Desktop() {
    return !Tools::PlatformOverride::IsMobile() && !Tools::PlatformOverride::IsConsole();
}

// Null when there is no player or the player's point is not initialised yet; no linked point then
// counts as the current one.
const Navigation::POI* CurrentPoiOfPlayer() {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    return player != nullptr && player->CurrentPOIInitialized() ? player->CurrentPOI() : nullptr;
}

// Serves the missing-icon report in Refresh; the visible icons are chosen by index, not by these
// names.
const char* IconName(PoiTypeIcon _icon) {
    switch (_icon) {
        case PoiTypeIcon::Sun:
            return "sun";
        case PoiTypeIcon::Planet:
            return "planet";
        case PoiTypeIcon::Station:
            return "station";
        case PoiTypeIcon::Omniforge:
            return "omniforge";
        case PoiTypeIcon::Satellite:
            return "satellite";
        case PoiTypeIcon::Wreckage:
            return "wreckage";
        case PoiTypeIcon::Beacon:
            return "beacon";
        case PoiTypeIcon::Pod:
            return "pod";
        case PoiTypeIcon::Unknown:
            return "unknown";
        case PoiTypeIcon::Undiscovered:
            return "undiscovered";
        case PoiTypeIcon::None:
            break;
    }
    return "none";
}

}  // namespace

// The link to a point, the planet, OnClick, the content, the subscription and the tween all start
// empty in the copy. The subscription's callback captures the source's `this`, so it must not be
// carried over. A copy needs its own InitFromPOI, SetPlanetViz and OnClick before it is of use.
SystemPOIButton::SystemPOIButton(const SystemPOIButton& _other)
    : ComponentOf(_other),
      title(_other.title),
      ShopMercenaryInfoLine(_other.ShopMercenaryInfoLine),
      ShopShipInfoLine(_other.ShopShipInfoLine),
      ShopArmyInfoLine(_other.ShopArmyInfoLine),
      GroundAnomalyInfoLine(_other.GroundAnomalyInfoLine),
      zavozadPresenceInfoLine(_other.zavozadPresenceInfoLine),
      phalanxPresenceInfoLine(_other.phalanxPresenceInfoLine),
      OmniForgeInfoLine(_other.OmniForgeInfoLine),
      QuestInfoLine(_other.QuestInfoLine),
      FuelDepletedLine(_other.FuelDepletedLine),
      FuelLine(_other.FuelLine),
      ShopMercenaryInfoText(_other.ShopMercenaryInfoText),
      ShopShipInfoText(_other.ShopShipInfoText),
      ShopArmyInfoText(_other.ShopArmyInfoText),
      GroundAnomalyInfoText(_other.GroundAnomalyInfoText),
      OmniForgeInfoText(_other.OmniForgeInfoText),
      QuestInfoText(_other.QuestInfoText),
      type(_other.type),
      shipPresence(_other.shipPresence),
      alreadyVisitedText(_other.alreadyVisitedText),
      currentSystem(_other.currentSystem),
      statusBackground(_other.statusBackground),
      lockOverlay(_other.lockOverlay),
      lockReason(_other.lockReason),
      typeIcons(_other.typeIcons),
      showControlIndicator(_other.showControlIndicator) {}

// The link is weak, so the button does not keep the point alive and LinkedPOI turns null once the
// point is gone. A null argument clears the link, and Refresh then stops after dropping the
// subscription.
void SystemPOIButton::InitFromPOI(Navigation::POI* _poi) {
    linkedPoi = _poi != nullptr ? _poi->weak_from_this() : std::weak_ptr<Navigation::POI>();
    Refresh();
    if (Engine::CanvasGroup* hint = showControlIndicator.Get()) {
        // On consoles the hint stays active at zero opacity, because TweenHighlightTo fades its
        // alpha. Elsewhere nothing fades it, so the whole object is switched off.
        if (Tools::PlatformOverride::IsConsole()) {
            hint->alpha = 0.0f;
        } else {
            hint->gameObject().SetActive(false);
        }
    }
}

// Null unlinks the planet; HighlightBoth and UnHighlightBoth then act on the button alone.
void SystemPOIButton::SetPlanetViz(Navigation::PlanetViz* _planetViz) {
    planetViz = _planetViz != nullptr ? Engine::ObjectHandle<Navigation::PlanetViz>(*_planetViz)
                                      : Engine::ObjectHandle<Navigation::PlanetViz>();
}

// Asks the point itself rather than the stored content, which is only renewed by Refresh. Without
// a point the mark is hidden.
void SystemPOIButton::UpdateThreat() {
    const Navigation::POI* poi = LinkedPOI();
    SetShown(shipPresence, poi != nullptr && poi->HasPotentialThreat());
}

void SystemPOIButton::Refresh() {
    Navigation::POI* poi = LinkedPOI();
    // Dropped before the null test, so a button that has lost its point also stops listening to
    // the earlier one.
    threatChanged.Reset();
    if (poi == nullptr) return;
    // The callback ignores its argument and goes through LinkedPOI. It captures `this`, which is
    // why OnDestroy has to reset the subscription.
    threatChanged = poi->OnThreatChange.Subscribe([this](Navigation::POI*) { UpdateThreat(); });
    UpdateThreat();
    content = DescribePoiButton(*poi, CurrentPoiOfPlayer());
    SetText(title, content.title);
    // All icons go off first, since the one left on by an earlier refresh may belong to another
    // type.
    for (const auto& icon : typeIcons) SetShown(icon, false);
    SetText(type, content.type);
    // The enum value is the array index: Station is 2 and lights typeIcons[2], Undiscovered is 9
    // and lights the last of the ten. None is -1 and would become a huge index after the cast, so
    // it must be kept out here.
    if (content.icon != PoiTypeIcon::None) SetShown(typeIcons[static_cast<std::size_t>(content.icon)], true);
    if (content.missingIcon)
        Engine::PlatformLog::Assert(std::string("No point-of-interest icon for the type of ") +
                                    content.title + ", showing " + IconName(content.icon));
    // Here and below, a text is written only when its line is about to show; a hidden line may
    // keep its old text.
    if (content.expeditionLine) SetText(GroundAnomalyInfoText, content.expeditionText);
    SetShown(GroundAnomalyInfoLine, content.expeditionLine);
    if (content.forgeLine) SetText(OmniForgeInfoText, content.forgeText);
    SetShown(OmniForgeInfoLine, content.forgeLine);
    SetShown(zavozadPresenceInfoLine, content.zavozadLine);
    SetShown(phalanxPresenceInfoLine, content.phalanxLine);
    // shopLine holds a single value, so at most one of the three shop lines shows, and None hides
    // them all.
    SetShown(ShopArmyInfoLine, content.shopLine == PoiShopLine::Army);
    SetShown(ShopMercenaryInfoLine, content.shopLine == PoiShopLine::Mercenary);
    SetShown(ShopShipInfoLine, content.shopLine == PoiShopLine::Ship);
    if (!content.shopText.empty()) {
        switch (content.shopLine) {
            case PoiShopLine::Mercenary:
                SetText(ShopMercenaryInfoText, content.shopText);
                break;
            case PoiShopLine::Ship:
                SetText(ShopShipInfoText, content.shopText);
                break;
            // Takes Army and also None, which a shop of a kind without its own line leaves behind.
            // In that case the army line has already been hidden above.
            default:
                SetText(ShopArmyInfoText, content.shopText);
                break;
        }
    }
    if (content.questLine) SetText(QuestInfoText, content.questText);
    SetShown(QuestInfoLine, content.questLine);
    SetShown(FuelDepletedLine, content.fuelDepletedLine);
    SetShown(FuelLine, content.fuelLine);
    // Cyan stands for an unvisited point; the two tests below replace it with white for the
    // current point or grey for a visited one.
    Engine::Color background{0.0f, 1.0f, 1.0f, 1.0f};
    if (content.status == PoiButtonStatus::Current) background = {1.0f, 1.0f, 1.0f, 1.0f};
    if (content.status == PoiButtonStatus::Visited) background = {0.5f, 0.5f, 0.5f, 1.0f};
    if (Engine::UIText* label = currentSystem.Get())
        label->gameObject().SetActive(content.status == PoiButtonStatus::Current);
    if (Engine::UIText* label = alreadyVisitedText.Get())
        label->gameObject().SetActive(content.status == PoiButtonStatus::Visited);
    if (Engine::Graphic* graphic = statusBackground.Get()) {
        // The status colours carry an alpha of 1. Without this saved value, refreshing a
        // highlighted button at 0.4 would make its background fully opaque, and refreshing one at
        // rest would make it appear.
        const float alpha = graphic->color.a;
        graphic->color = background;
        // The highlight drives the opacity; the status sets the colour.
        graphic->color.a = alpha;
    }
    SetShown(lockOverlay, content.lockOverlay);
    SetShown(lockReason, content.lockOverlay && content.status != PoiButtonStatus::Current);
}

// The hint reaches only 0.25 on a locked, current or missing point, where OnSubmit does nothing,
// and full opacity where it would report a choice.
void SystemPOIButton::Highlight() {
    TweenHighlightTo(0.4f, HIGHLIGHTED_X, LockedOrCurrent() ? 0.25f : 1.0f);
}

void SystemPOIButton::UnHighlight() {
    TweenHighlightTo(0.25f, REST_X, 0.0f);
}

// The background's opacity, the button's slide and (on consoles) the control hint, together
// over HIGHLIGHT_DURATION; a new call replaces the running one.
void SystemPOIButton::TweenHighlightTo(float _backgroundAlpha, float _x, float _hintAlpha) {
    // Two live sequences would write the same opacity, position and hint against each other.
    if (highlightTween.IsActive()) highlightTween.Kill();
    highlightTween = Engine::Tweens::Sequence();
    // The lambdas hold a copy of the handle, not `this`, and resolve it on each call, so a
    // background destroyed during the tween is skipped.
    Engine::ObjectHandle<Engine::Graphic> background = statusBackground;
    // Every part is inserted at time 0, so they run side by side. The getters supply the present
    // value instead of a fixed start: a button caught at x 130 heads for 125 from there, not from
    // 135.
    highlightTween.Insert(
        0.0f, Engine::Tweens::To([background] { return background ? background.Get()->color.a : 0.0f; },
                                 [background](float _a) {
                                     if (Engine::Graphic* g = background.Get()) g->color.a = _a;
                                 },
                                 _backgroundAlpha, HIGHLIGHT_DURATION));
    // An object without a RectTransform has no anchored position, so its slide is left out and the
    // other parts still run.
    if (dynamic_cast<Engine::RectTransform*>(&gameObject().transform()) != nullptr) {
        Engine::ObjectHandle<Engine::GameObject> handle(gameObject());
        const auto rectOf = [](const Engine::ObjectHandle<Engine::GameObject>& _object) {
            return _object ? dynamic_cast<Engine::RectTransform*>(&_object.Get()->transform()) : nullptr;
        };
        highlightTween.Insert(0.0f, Engine::Tweens::To(
                                        [handle, rectOf] {
                                            const Engine::RectTransform* r = rectOf(handle);
                                            return r != nullptr ? r->AnchoredPosition().x : 0.0f;
                                        },
                                        [handle, rectOf](float _value) {
                                            // Only x is driven; y is read again at each step, so a
                                            // vertical move of the entry during the slide is kept.
                                            if (Engine::RectTransform* r = rectOf(handle))
                                                r->SetAnchoredPosition({_value, r->AnchoredPosition().y});
                                        },
                                        _x, HIGHLIGHT_DURATION));
    }
    if (Tools::PlatformOverride::IsConsole()) {
        Engine::ObjectHandle<Engine::CanvasGroup> hint = showControlIndicator;
        highlightTween.Insert(0.0f, Engine::Tweens::To([hint] { return hint ? hint.Get()->alpha : 0.0f; },
                                                       [hint](float _a) {
                                                           if (Engine::CanvasGroup* g = hint.Get())
                                                               g->alpha = _a;
                                                       },
                                                       _hintAlpha, HIGHLIGHT_DURATION));
    }
}

// A missing point counts as locked, so callers need no null test of their own. Testing it first
// also keeps a null link from matching a null current point.
bool SystemPOIButton::LockedOrCurrent() const {
    const Navigation::POI* poi = LinkedPOI();
    return poi == nullptr || poi->lockedForTuto || poi == CurrentPoiOfPlayer();
}

void SystemPOIButton::HighlightBoth() {
    Highlight();
    if (Navigation::PlanetViz* planet = planetViz.Get()) planet->Highlight();
}

void SystemPOIButton::UnHighlightBoth() {
    UnHighlight();
    if (Navigation::PlanetViz* planet = planetViz.Get()) planet->UnHighlight();
}

void SystemPOIButton::ReleaseSelectionForPointer(const SystemPOIButton* _hovered) {
    Engine::GameObject* selected = UI::EventSystemTools::GetCurrentSelectedObject();
    // The hovered button may keep the selection. With a null argument no button is exempt, and
    // whichever point button is selected lets go.
    if (selected == nullptr || (_hovered != nullptr && selected == &_hovered->gameObject())) return;
    // A selected object that is not a point button, such as another control of the screen, keeps
    // its selection.
    if (selected->GetComponent<SystemPOIButton>() != nullptr)
        UI::EventSystemTools::SetCurrentSelectedObject(nullptr);
}

void SystemPOIButton::OnPointerEnter(Engine::PointerEventData& _eventData) {
    Selectable::OnPointerEnter(_eventData);
    // Off desktop, entering does not highlight; a tap, a long press or the selection does that
    // instead.
    if (!Desktop()) return;
    // Releasing comes before highlighting, so the old button's OnDeselect cannot undo the
    // highlight of a planet that both buttons might share.
    ReleaseSelectionForPointer(this);
    HighlightBoth();
}

void SystemPOIButton::OnPointerExit(Engine::PointerEventData& _eventData) {
    Selectable::OnPointerExit(_eventData);
    if (Desktop()) UnHighlightBoth();
}

// Tests the tutorial lock and not LockedOrCurrent, so a click on the player's current point still
// goes through, unlike a submit or a long press.
void SystemPOIButton::OnPointerClick(Engine::PointerEventData& _eventData) {
    const Navigation::POI* poi = LinkedPOI();
    if (_eventData.button != Engine::PointerEventData::InputButton::Left || poi == nullptr ||
        poi->lockedForTuto)
        return;
    // Off desktop a tap only highlights the point; the long press or the submit makes the choice.
    if (!Desktop()) {
        HighlightBoth();
        return;
    }
    // Calling an empty std::function throws, so an unset OnClick is tested here and in the other
    // handlers that report a choice.
    if (OnClick) OnClick(LinkedPOI());
}

// Holds the whole check for a long press: left button, and a point that exists, is not locked and
// is not the current one.
bool SystemPOIButton::ValidateLongPressStart(Engine::PointerEventData& _eventData) {
    return _eventData.button == Engine::PointerEventData::InputButton::Left && !LockedOrCurrent();
}

void SystemPOIButton::OnPointerLongPressStart(Engine::PointerEventData&) {
    if (UI::MouseFeedback* cursor = UI::MouseFeedback::Instance())
        cursor->SetLongPressActionText(i18n::t("velx.navigation.navigateToSystem.action"));
    HighlightBoth();
}

// Tests no lock itself and relies on ValidateLongPressStart having refused such a press at its
// start.
void SystemPOIButton::OnPointerLongPressEnd(Engine::PointerEventData&) {
    if (OnClick) OnClick(LinkedPOI());
}

// Has no platform test, unlike the hover handlers: keys and pad reach the highlight through the
// selection on every platform.
void SystemPOIButton::OnSelect(Engine::BaseEventData& _eventData) {
    Selectable::OnSelect(_eventData);
    HighlightBoth();
}

void SystemPOIButton::OnDeselect(Engine::BaseEventData& _eventData) {
    Selectable::OnDeselect(_eventData);
    UnHighlightBoth();
}

void SystemPOIButton::OnSubmit(Engine::BaseEventData&) {
    // Locked, current and missing points are turned away, so OnClick receives a live point here.
    if (LockedOrCurrent()) return;
    if (OnClick) OnClick(LinkedPOI());
}

void SystemPOIButton::OnMove(Engine::AxisEventData& _eventData) {
    // Every key of the vertical axis, the arrows as W and S, moves the selection; the map turns
    // flat or moving on Page Down and Page Up (SystemViz).
    Selectable::OnMove(_eventData);
}

// The threat callback captures `this` and must be gone before the button is.
void SystemPOIButton::OnDestroy() {
    threatChanged.Reset();
    if (highlightTween.IsActive()) highlightTween.Kill();
    Selectable::OnDestroy();
}

}  // namespace Velmora::Exploration
