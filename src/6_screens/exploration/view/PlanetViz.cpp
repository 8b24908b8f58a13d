/*
 * Shows one point of interest on the map and turns pointer input into highlights and callbacks.
 * Init links it to its model, its paired button and its ellipsis; Refresh then derives icons and
 * colours from the model and the player's current position. On desktop hovering highlights and a
 * click reports the point, while elsewhere a tap highlights and a long press reports it. Highlight
 * and UnHighlight share one sequence and slide the icons between the rest positions recorded by
 * Init and a column below, and Fade runs on a sequence of its own.
 */
#include "6_screens/exploration/view/PlanetViz.h"

#include "6_screens/exploration/view/SystemPOIButton.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/widgets/Palette.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Navigation {

using Widgets::Palette;

namespace {

using Tools::Internationalization::i18n;

Engine::Color PrimaryColor() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ColorsConfiguration().PrimaryColor() : Palette::ACCENT;
}

// Unity's spherical interpolation of two positions: the direction turns, the length blends.
Engine::Vector3 SlerpPosition(Engine::Vector3 _a, Engine::Vector3 _b, float _t) {
    const float la = _a.Magnitude();
    const float lb = _b.Magnitude();
    // A vector of almost no length has no direction to turn, and dividing by its length would blow
    // up, so the positions are blended in a straight line.
    if (la < 1e-6f || lb < 1e-6f) return _a + (_b - _a) * _t;
    const Engine::Vector3 ua = _a / la;
    const Engine::Vector3 ub = _b / lb;
    // Rounding can push the dot product just past 1, for which acos would return NaN.
    const float cosine = std::clamp(Engine::Vector3::Dot(ua, ub), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    Engine::Vector3 direction;
    // For nearly equal directions the sine below approaches 0 and cannot be divided by, so a
    // normalised straight blend takes its place.
    if (angle < 1e-4f) {
        direction = (ua + (ub - ua) * _t).Normalized();
    } else {
        const float s = std::sin(angle);
        // From (2,0,0) to (0,4,0) at 0.5 the angle is 90 degrees and both weights are about 0.71.
        // The length blends to 3, which gives roughly (2.12, 2.12, 0).
        direction = ua * (std::sin((1.0f - _t) * angle) / s) + ub * (std::sin(_t * angle) / s);
    }
    return direction * (la + (lb - la) * _t);
}

bool Desktop() {
    return !Tools::PlatformOverride::IsMobile() && !Tools::PlatformOverride::IsConsole();
}

void SetShown(const Engine::ObjectHandle<Engine::GameObject>& _object, bool _shown) {
    if (Engine::GameObject* object = _object.Get()) object->SetActive(_shown);
}

}  // namespace

// Copies the icons, colours and collider setting. The links to model, button and ellipsis, the
// icon lists and the tweens are not taken over, so a copy needs its own Init.
PlanetViz::PlanetViz(const PlanetViz& _other)
    : ComponentOf(_other),
      threatIcon(_other.threatIcon),
      expeditionIcon(_other.expeditionIcon),
      stationIcon(_other.stationIcon),
      forgeIcon(_other.forgeIcon),
      lockedIcon(_other.lockedIcon),
      questIcon(_other.questIcon),
      fuelIcon(_other.fuelIcon),
      haloHover(_other.haloHover),
      here(_other.here),
      statusMaterial(_other.statusMaterial),
      body(_other.body),
      colliderRadius(_other.colliderRadius) {}

void PlanetViz::Init(POI* _poi, Exploration::SystemPOIButton* _systemPoiButton, Engine::Graphic* _ellipsis) {
    // Held weakly, so this view does not keep the point alive. Once the point is gone, PoiModel
    // returns null and Refresh does nothing.
    poi = _poi != nullptr ? _poi->weak_from_this() : std::weak_ptr<POI>();
    POIButton = _systemPoiButton != nullptr
                    ? Engine::ObjectHandle<Exploration::SystemPOIButton>(*_systemPoiButton)
                    : Engine::ObjectHandle<Exploration::SystemPOIButton>();
    ellipsis = _ellipsis != nullptr ? Engine::ObjectHandle<Engine::Graphic>(*_ellipsis)
                                    : Engine::ObjectHandle<Engine::Graphic>();
    Refresh();
    iconList.clear();
    iconPositionList.clear();
    // Just these two icons slide. Both lists grow together, so an index means the same icon in
    // each, and a missing icon is in neither.
    for (const auto* icon : {&questIcon, &threatIcon}) {
        if (Engine::GameObject* object = icon->Get()) {
            iconList.push_back(*icon);
            // Recorded as the rest position, so Init expects the icons not to be slid away at this
            // moment.
            iconPositionList.push_back(object->transform().LocalPosition());
        }
    }
    if (Engine::GameObject* halo = haloHover.Get()) {
        // The same flat scale that UnHighlight shrinks to, so the first highlight grows from where
        // later ones do.
        halo->transform().SetLocalScale({0.2f, 0.1f, 1.0f});
        halo->SetActive(false);
    }
    resolvedColliderRadius = colliderRadius.Value();
}

POI* PlanetViz::PoiModel() const {
    // The temporary shared pointer ends with this line, so the result is valid only while another
    // owner keeps the point. Use it within the call and do not store it.
    return poi.lock().get();
}

bool PlanetViz::IsCurrent() const {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    const POI* model = PoiModel();
    // The point is compared by address, and it is asked for only after the player state says it is
    // initialised.
    return player != nullptr && model != nullptr && player->CurrentPOIInitialized() &&
           player->CurrentPOI() == model;
}

void PlanetViz::Refresh() {
    POI* model = PoiModel();
    if (model == nullptr) return;
    const bool current = IsCurrent();
    const bool locked = model->lockedForTuto;
    // The threat icon ignores the tutorial lock, while the lock hides the expedition, station,
    // forge, quest and fuel icons.
    SetShown(threatIcon, model->HasVisibleThreat());
    SetShown(lockedIcon, locked);
    SetShown(expeditionIcon, !locked && model->HasExpedition());
    SetShown(stationIcon, !locked && model->HasShopFlag());
    SetShown(forgeIcon, !locked && model->HasVisibleForge());
    SetShown(questIcon, !locked && model->HasQuest());
    // The icon needs a negative GeneratedFuel(), so a result of 0 hides it just as a larger one
    // does.
    SetShown(fuelIcon, !locked && model->CanGenerateFuel() && model->GeneratedFuel() < 0);
    SetShown(here, current);
    Engine::Color bodyColor = statusMaterial[0];
    Engine::Color lineColor = PrimaryColor();
    lineColor.a = 0.5f;
    // Being the current point wins over visited or locked, so a visited point the player stands on
    // keeps the current colours.
    if (current) {
        bodyColor = statusMaterial[1];
        lineColor = {1.0f, 1.0f, 1.0f, 0.75f};
    } else if (model->visited || locked) {
        bodyColor = statusMaterial[3];
        lineColor = {0.5f, 0.5f, 0.5f, 0.5f};
    }
    if (Engine::Graphic* graphic = body.Get()) {
        // The body keeps its alpha, which Fade may have changed; the status colour replaces the
        // other channels. The ellipsis, in contrast, gets a fixed alpha with its colour.
        const float alpha = graphic->color.a;
        graphic->color = bodyColor;
        graphic->color.a = alpha;
    }
    if (Engine::Graphic* line = ellipsis.Get()) line->color = lineColor;
    if (Exploration::SystemPOIButton* button = POIButton.Get()) button->Refresh();
}

void PlanetViz::SlideIcons(float _t, bool _out) {
    // Slots are given to visible icons alone: the first goes to 1.5 slide units below the origin,
    // the second to 2.5. If the quest icon is hidden, the threat icon takes the first slot.
    float offset = 0.5f;
    for (std::size_t i = 0; i < iconList.size(); ++i) {
        Engine::GameObject* icon = iconList[i].Get();
        if (icon == nullptr || !icon->ActiveSelf()) continue;
        offset += 1.0f;
        const Engine::Vector3 rest = iconPositionList[i];
        const Engine::Vector3 slid{0.0f, -offset * ICON_SLIDE_UNIT, 0.0f};
        icon->transform().SetLocalPosition(_out ? SlerpPosition(rest, slid, _t)
                                                : SlerpPosition(slid, rest, _t));
    }
}

void PlanetViz::Highlight() {
    // The callback runs before the flag is set, so a listener still sees the old state.
    // UnHighlight does the reverse and clears the flag first.
    if (OnPoiEntered) OnPoiEntered(this);
    Highlighted = true;
    // An unfinished sequence would go on writing the same scale and positions as the new one.
    if (highlightTween.IsActive()) highlightTween.Kill();
    highlightTween = Engine::Tweens::Sequence();
    Engine::ObjectHandle<Engine::GameObject> halo = haloHover;
    if (Engine::GameObject* object = halo.Get()) object->SetActive(true);
    highlightTween.Insert(
        0.0f, Engine::Tweens::To(
                  [halo] { return halo ? halo.Get()->transform().LocalScale() : Engine::Vector3::One(); },
                  [halo](Engine::Vector3 _v) {
                      if (Engine::GameObject* object = halo.Get()) object->transform().SetLocalScale(_v);
                  },
                  Engine::Vector3{HALO_HIGHLIGHTED_SCALE, HALO_HIGHLIGHTED_SCALE, HALO_HIGHLIGHTED_SCALE},
                  HIGHLIGHT_DURATION));
    highlightProgress = 0.0f;
    // Inserted at 0 like the halo tween, so both run side by side. The tween drives a plain number
    // from 0 to 1, and SlideIcons places the icons for each value.
    highlightTween.Insert(0.0f, Engine::Tweens::To([this] { return highlightProgress; },
                                                   [this](float _v) {
                                                       highlightProgress = _v;
                                                       SlideIcons(_v, true);
                                                   },
                                                   1.0f, HIGHLIGHT_DURATION));
}

void PlanetViz::UnHighlight() {
    Highlighted = false;
    if (OnPoiExited) OnPoiExited(this);
    if (highlightTween.IsActive()) highlightTween.Kill();
    highlightTween = Engine::Tweens::Sequence();
    Engine::ObjectHandle<Engine::GameObject> halo = haloHover;
    highlightTween.Insert(
        0.0f, Engine::Tweens::To(
                  [halo] { return halo ? halo.Get()->transform().LocalScale() : Engine::Vector3::One(); },
                  [halo](Engine::Vector3 _v) {
                      if (Engine::GameObject* object = halo.Get()) object->transform().SetLocalScale(_v);
                  },
                  Engine::Vector3{0.2f, 0.1f, 1.0f}, HIGHLIGHT_DURATION));
    highlightProgress = 0.0f;
    highlightTween.Insert(0.0f, Engine::Tweens::To([this] { return highlightProgress; },
                                                   [this](float _v) {
                                                       highlightProgress = _v;
                                                       SlideIcons(_v, false);
                                                   },
                                                   1.0f, HIGHLIGHT_DURATION));
    // The halo is switched off after it has shrunk, as doing so earlier would hide the animation.
    // A new Highlight kills this sequence, so the callback cannot switch off a halo that is wanted
    // again.
    highlightTween.AppendCallback([halo] {
        if (Engine::GameObject* object = halo.Get()) object->SetActive(false);
    });
}

// Takes only icons active at the time of the call; the halo and the here marker are not among the
// candidates.
std::vector<Engine::GameObject*> PlanetViz::FadedParts() const {
    std::vector<Engine::GameObject*> parts;
    for (const auto* icon :
         {&expeditionIcon, &fuelIcon, &lockedIcon, &questIcon, &stationIcon, &forgeIcon, &threatIcon}) {
        if (Engine::GameObject* object = icon->Get(); object != nullptr && object->ActiveSelf())
            parts.push_back(object);
    }
    return parts;
}

void PlanetViz::Fade(float _alpha) {
    // Ends the previous fade but leaves the highlight sequence running, as the two change
    // different properties.
    if (fadeTween.IsActive()) fadeTween.Kill();
    fadeTween = Engine::Tweens::Sequence();
    std::vector<Engine::ObjectHandle<Engine::Graphic>> graphics;
    for (Engine::GameObject* part : FadedParts()) {
        if (Engine::Graphic* graphic = part->GetComponent<Engine::Graphic>()) graphics.emplace_back(*graphic);
    }
    if (body) graphics.push_back(body);
    if (ellipsis) graphics.push_back(ellipsis);
    for (const auto& handle : graphics) {
        // Each graphic starts from its own current alpha, so graphics with different values arrive
        // at _alpha together. The handles are copied into the tween, so one that goes away is
        // skipped.
        fadeTween.Insert(0.0f, Engine::Tweens::To([handle] { return handle ? handle.Get()->color.a : 1.0f; },
                                                  [handle](float _a) {
                                                      if (Engine::Graphic* graphic = handle.Get())
                                                          graphic->color.a = _a;
                                                  },
                                                  _alpha, FADE_DURATION));
    }
}

void PlanetViz::OnPointerClick(Engine::PointerEventData& _eventData) {
    if (_eventData.button != Engine::PointerEventData::InputButton::Left) return;
    // Without a hovering pointer the tap does the highlighting, for the paired button too, and
    // reporting the point is left to the long press.
    if (!Desktop()) {
        if (Exploration::SystemPOIButton* button = POIButton.Get()) button->Highlight();
        Highlight();
        return;
    }
    // The argument is null if the point no longer exists, so the receiver has to allow for that.
    if (OnPoiClicked) OnPoiClicked(PoiModel());
}

void PlanetViz::OnPointerEnter(Engine::PointerEventData&) {
    if (!Desktop()) return;
    // Done before this planet and its button are highlighted, so the release does not follow the
    // new highlight.
    Exploration::SystemPOIButton::ReleaseSelectionForPointer(POIButton.Get());
    if (Exploration::SystemPOIButton* button = POIButton.Get()) button->Highlight();
    Highlight();
}

void PlanetViz::OnPointerExit(Engine::PointerEventData&) {
    if (!Desktop()) return;
    if (Exploration::SystemPOIButton* button = POIButton.Get()) button->UnHighlight();
    UnHighlight();
}

// A locked point, the current one or one that is gone cannot be chosen by long press. Unlike the
// hover handlers, this does not ask for the platform.
bool PlanetViz::ValidateLongPressStart(Engine::PointerEventData& _eventData) {
    const POI* model = PoiModel();
    return _eventData.button == Engine::PointerEventData::InputButton::Left && model != nullptr &&
           !model->lockedForTuto && !IsCurrent();
}

void PlanetViz::OnPointerLongPressStart(Engine::PointerEventData&) {
    if (UI::MouseFeedback* cursor = UI::MouseFeedback::Instance())
        cursor->SetLongPressActionText(i18n::t("velx.navigation.navigateToSystem.action"));
}

// Reports the point through the same callback as a desktop click. The lock and position were
// tested when the press started and are not tested again here.
void PlanetViz::OnPointerLongPressEnd(Engine::PointerEventData&) {
    if (OnPoiClicked) OnPoiClicked(PoiModel());
}

void PlanetViz::OnDestroy() {
    // The slide tween captures this object, so it must not run on after destruction.
    if (highlightTween.IsActive()) highlightTween.Kill();
    if (fadeTween.IsActive()) fadeTween.Kill();
}

}  // namespace Velmora::Navigation
