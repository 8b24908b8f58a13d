/*
 * Shows one system of the star map as a star with rings and turns pointer and gamepad input into
 * events or navigation. Init places the view, binds it to its model and builds the shapes, which
 * later calls recolour, show and animate. The view keeps two alert levels beside the model's: the
 * one now visible and the one from before the propagation, which the links use for a wave's
 * direction and colours. StartPropagating passes a wave on to the links, and at its end a link
 * gives the receiving view its new visible level.
 */
#include "6_screens/navigation/view/NavigationSystemViz.h"

#include "6_screens/navigation/view/NavigationControllerBehaviour.h"
#include "6_screens/navigation/view/NavigationGraphViz.h"
#include "6_screens/navigation/view/NavigationSystemLinkViz.h"
#include "6_screens/navigation/view/StarMapStyle.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "5_kit/widgets/Palette.h"

namespace Velmora::Navigation {

using Widgets::Palette;

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

constexpr int LEFT_BUTTON = 0;

}  // namespace

// Only the collider radius is carried over; a copy has no model, shapes or links until it gets its
// own Init.
NavigationSystemViz::NavigationSystemViz(const NavigationSystemViz& _other)
    : ComponentOf(_other), colliderRadius(_other.colliderRadius) {}

// Creates the shapes once, with sun as the sign that they exist. Methods that need a shape call it
// first, so they also work ahead of Init, but the radius is then the one for a Normal system and
// isn't updated afterwards.
void NavigationSystemViz::Build() {
    if (sun != nullptr) return;
    Engine::GameObject& self = gameObject();
    NavigationSystem* system = SystemModel();
    const float radius = StarMapStyle::SystemRadius(system != nullptr ? system->Type() : SystemType::Normal);
    // The star keeps its own colour whatever the alert; the outer ring tells the alert level.
    sunLight =
        &StarMapStyle::Disc(self, "SunLight", radius * 1.9f, Palette::WithAlpha(StarMapStyle::STAR, 0.1f), 1);
    hoverEffect = &StarMapStyle::Ring(self, "Hover", radius * 2.1f, 0.035f, Palette::ACCENT, 2);
    hoverEffect->gameObject().SetActive(false);
    alertRing = &StarMapStyle::Ring(self, "AlertRing", radius * 1.5f, 0.05f, Palette::WHITE, 3);
    sun = &StarMapStyle::Disc(self, "Sun", radius, StarMapStyle::STAR, 4);
    visibilityFeedback =
        &StarMapStyle::Ring(self, "VisibilityFeedback", radius * 3.0f, 0.02f, Palette::WHITE, 5);
    visibilityFeedback->gameObject().SetActive(false);
    alertChangedFeedBack = &StarMapStyle::Ring(self, "AlertChanged", radius * 1.2f, 0.02f, Palette::WHITE, 5);
    alertChangedFeedBack->gameObject().SetActive(false);
}

void NavigationSystemViz::Init(NavigationGraphViz& _graphViz, NavigationSystem& _system) {
    graphUI = &_graphViz;
    gameObject().SetName(_system.Name() + " System");
    transform().SetLocalPosition(_graphViz.ModelToUIPosition(_system.position));
    // The view doesn't own its model. The model has to be held by a shared_ptr for this to give a
    // usable handle.
    systemModel = _system.weak_from_this();
    // Has to follow the model's assignment, since the system's type decides the radius.
    Build();
    // Both levels are set before the refresh, so it sees no change: the alert ring gets its
    // colour, but no sound or change animation plays.
    alertLevelBreforePropagation = _system.AlertLevel();
    visibleAlertLevel = _system.AlertLevel();
    RefreshSystemVisibleAlertLevel(false);
    RefreshHiddenFromTuto();
    hiddenForTutoSubscription = _system.OnHiddenForTutoChanged.Subscribe(
        [this](NavigationSystem* _changed) { OnHiddenForTutoChangedCb(_changed); });
}

NavigationGraphViz* NavigationSystemViz::GraphViz() const {
    return graphUI.Get();
}

// Null before Init and once the model is gone. The pointer doesn't keep the model alive, so fetch
// it anew instead of storing it.
NavigationSystem* NavigationSystemViz::SystemModel() const {
    return systemModel.lock().get();
}

// Before Build there is no ring to show, and only the flag is kept.
void NavigationSystemViz::SetHovered(bool _hovered) {
    hovered = _hovered;
    if (hoverEffect != nullptr) hoverEffect->gameObject().SetActive(_hovered);
}

// Shows the model's current level; without a model the view stays as it is.
void NavigationSystemViz::RefreshSystemVisibleAlertLevel(bool _issuedByPropagation) {
    NavigationSystem* system = SystemModel();
    if (system == nullptr) return;
    RefreshSystemVisibleAlertLevel(system->AlertLevel(), _issuedByPropagation);
}

// Takes the level to show from the caller, as a wave may deliver one that differs from the
// model's. A changed level plays the expanding ring, and also a sound if it came by propagation;
// an unchanged level only tints the alert ring again.
void NavigationSystemViz::RefreshSystemVisibleAlertLevel(NavigationAlertLevel _alertLevel,
                                                         bool _issuedByPropagation) {
    Build();
    NavigationSystem* system = SystemModel();
    if (_alertLevel != visibleAlertLevel) {
        if (_issuedByPropagation && system != nullptr) {
            // The sound follows the level the model holds now, not the one being shown.
            switch (system->AlertLevel()) {
                case NavigationAlertLevel::Allied:
                    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::NavigationSystemAlertToAllied,
                                                      &gameObject());
                    break;
                case NavigationAlertLevel::Hostile:
                    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::NavigationSystemAlertRiseToHostile,
                                                      &gameObject());
                    break;
                case NavigationAlertLevel::Suspicious:
                    WwiseEventLinks::TriggerNamedLink(
                        WwiseEventLinkNames::NavigationSystemAlertRiseToSuspicious, &gameObject());
                    break;
                // A system whose model is Neutral changes without a sound.
                case NavigationAlertLevel::Neutral:
                    break;
            }
        }
        visibleAlertLevel = _alertLevel;
        Engine::VectorShapeRenderer* ring = alertChangedFeedBack;
        StarMapStyle::Tint(*ring, StarMapStyle::AlertColor(_alertLevel));
        ring->gameObject().SetActive(true);
        // The previous run is stopped before a new one starts, so two sequences don't drive the
        // same ring and the old completion can't hide it midway.
        CleanAlertSequence();
        Engine::Transform* ringTransform = &ring->gameObject().transform();
        alertSequence = Engine::Tweens::Sequence();
        // Growth takes 1.25 seconds and the fade 1 second, so the ring is already transparent when
        // it is switched off.
        alertSequence
            .Insert(0.0f, Engine::Tweens::To(
                              [ringTransform] { return ringTransform->LocalScale(); },
                              [ringTransform](Engine::Vector3 _s) { ringTransform->SetLocalScale(_s); },
                              Engine::Vector3{6.0f, 6.0f, 6.0f}, 1.25f))
            .Insert(0.0f, Engine::Tweens::ToAlpha([ring] { return ring->color; },
                                                  [ring](Engine::Color _c) { ring->color = _c; }, 0.0f, 1.0f))
            .OnComplete([ringTransform, ring] {
                // Back to normal size, so that the next change grows from 1 again and not from 6.
                ringTransform->SetLocalScale(Engine::Vector3::One());
                ring->gameObject().SetActive(false);
            });
    }
    // Runs even without a change, because this is what gives the ring its first colour after
    // Build.
    StarMapStyle::Tint(*alertRing, StarMapStyle::AlertColor(visibleAlertLevel));
}

// Plays the visibility ring once for each change: it does nothing when the visibility last seen is
// the current one.
void NavigationSystemViz::AknowledgeVisibilityChangeFeedbackIfNeeded() {
    NavigationSystem* system = SystemModel();
    if (system == nullptr || system->LastVisibilitySeen() == system->Visibility()) return;
    // Acknowledged before the next check, so the player's current system is marked as seen too,
    // though it shows no ring.
    VisibilityRefreshed();
    if (system == NavigationContext::Get().CurrentSystem()) return;
    Build();
    Engine::VectorShapeRenderer* ring = visibilityFeedback;
    Engine::Transform* ringTransform = &ring->gameObject().transform();
    // The ring starts at size zero and stays there for the first second, as all three tweens begin
    // at 1.0; it then grows, fades and turns for 1.5 seconds, 2.5 in total.
    ringTransform->SetLocalScale(Engine::Vector3::Zero());
    ring->color = Palette::WHITE;
    ring->gameObject().SetActive(true);
    CleanVisibilityFeedbackSequence();
    // A quarter turn from the present angle. It is read after the old sequence is killed, so no
    // running tween still moves it.
    const Engine::Vector3 turned = ringTransform->LocalEulerAngles() + Engine::Vector3{0.0f, 0.0f, 90.0f};
    visibilityChangeFeedbackSequence = Engine::Tweens::Sequence();
    visibilityChangeFeedbackSequence
        .Insert(1.0f,
                Engine::Tweens::To([ringTransform] { return ringTransform->LocalScale(); },
                                   [ringTransform](Engine::Vector3 _s) { ringTransform->SetLocalScale(_s); },
                                   Engine::Vector3::One(), 1.5f))
        .Insert(1.0f, Engine::Tweens::ToAlpha([ring] { return ring->color; },
                                              [ring](Engine::Color _c) { ring->color = _c; }, 0.0f, 1.5f))
        .Insert(1.0f, Engine::Tweens::To(
                          [ringTransform] { return ringTransform->LocalEulerAngles(); },
                          [ringTransform](Engine::Vector3 _e) { ringTransform->SetLocalEulerAngles(_e); },
                          turned, 1.5f))
        .OnComplete([ring] { ring->gameObject().SetActive(false); });
}

void NavigationSystemViz::VisibilityRefreshed() {
    if (NavigationSystem* system = SystemModel()) system->VisibilityAcknowledged();
}

void NavigationSystemViz::SetHoverColor(Engine::Color _color) {
    Build();
    StarMapStyle::Tint(*hoverEffect, _color);
}

// Before Build it returns ACCENT, the colour Build gives the ring.
Engine::Color NavigationSystemViz::HoverColor() const {
    return hoverEffect != nullptr ? StarMapStyle::TintOf(*hoverEffect) : Palette::ACCENT;
}

void NavigationSystemViz::RefreshHiddenFromTuto() {
    NavigationSystem* system = SystemModel();
    // Hiding depends on the model, so a call without one is reported and leaves the active state
    // alone.
    if (system == nullptr) {
        Engine::PlatformLog::Assert(
            "Calling RefreshHiddenFromTuto on a NavigationSystemViz without a systemModel");
        return;
    }
    gameObject().SetActive(!system->HiddenForTuto());
}

void NavigationSystemViz::OnHiddenForTutoChangedCb(NavigationSystem* /*_system*/) {
    RefreshHiddenFromTuto();
}

void NavigationSystemViz::AddLinkTo(NavigationSystemLinkViz& _linkViz) {
    systemsLinks.emplace_back(&_linkViz);
}

// Checks both ends of each link, because this system may be either of them. For that reason the
// system's own model also counts as linked as soon as one link exists.
bool NavigationSystemViz::IsLinkedTo(const NavigationSystem* _otherSystem) const {
    for (const auto& handle : systemsLinks) {
        const NavigationSystemLinkViz* link = handle.Get();
        if (link == nullptr) continue;
        const NavigationSystemViz* first = link->FirstSystem();
        const NavigationSystemViz* second = link->SecondSystem();
        if ((first != nullptr && first->SystemModel() == _otherSystem) ||
            (second != nullptr && second->SystemModel() == _otherSystem)) {
            return true;
        }
    }
    return false;
}

// Passing -1 starts a new wave with the next id, for example 4 after 3; links hand on an existing
// id. An id already seen is ignored, which stops a wave from circling in a graph with loops.
void NavigationSystemViz::StartPropagating(int _propagationId) {
    if (_propagationId == -1) {
        _propagationId = lastPropagationId + 1;
    } else if (_propagationId == lastPropagationId) {
        return;
    }
    lastPropagationId = _propagationId;
    // A link may end the wave and so change the list's owners' state, never the list itself.
    for (std::size_t i = 0; i < systemsLinks.size(); ++i) {
        // The link that brought the wave is offered it too, but has recorded the id and ignores
        // it.
        if (NavigationSystemLinkViz* link = systemsLinks[i].Get())
            link->StartPropagating(*this, _propagationId);
    }
}

void NavigationSystemViz::SetGraphPropagationInProgress(bool _propagationInProgress) {
    // While a propagation runs the old level stays frozen, so the links keep their direction and
    // colours. When it is over the level catches up with the model, ready for the next wave.
    if (_propagationInProgress) return;
    if (NavigationSystem* system = SystemModel()) alertLevelBreforePropagation = system->AlertLevel();
}

void NavigationSystemViz::CleanVisibilityFeedbackSequence() {
    if (visibilityChangeFeedbackSequence.IsActive()) visibilityChangeFeedbackSequence.Kill();
    visibilityChangeFeedbackSequence = {};
}

void NavigationSystemViz::CleanAlertSequence() {
    if (alertSequence.IsActive()) alertSequence.Kill();
    alertSequence = {};
}

void NavigationSystemViz::OnPointerClick(int _button) {
    // While a long press is in progress a click is ignored, so holding on a system doesn't also
    // select it.
    if (_button != LEFT_BUTTON || longPressInProgress) return;
    OnClicked.Raise(this);
}

void NavigationSystemViz::OnPointerEnter() {
    OnSystemHoveredOn.Raise(this);
}

void NavigationSystemViz::OnPointerExit() {
    OnSystemHoveredOff.Raise(this);
}

// Selecting raises the same event as the pointer entering, so listeners handle both alike.
void NavigationSystemViz::OnSelect() {
    OnSystemHoveredOn.Raise(this);
}

// Counts as a click, without the button and long press checks.
void NavigationSystemViz::OnSubmit() {
    OnClicked.Raise(this);
}

// A press is accepted only with the left button, on a system that isn't of type Enter, while the
// controller is in its Idle state and the system can be reached.
bool NavigationSystemViz::ValidateLongPressStart(int _button) const {
    NavigationSystem* system = SystemModel();
    if (_button != LEFT_BUTTON || system == nullptr || system->Type() == SystemType::Enter) return false;
    NavigationControllerBehaviour* controller = NavigationControllerBehaviour::Instance();
    if (controller == nullptr || controller->CurrentStateStr() != "Idle") return false;
    return NavigationControllerBehaviour::CanNavigateToSystem(*system);
}

void NavigationSystemViz::OnPointerLongPressStart() {
    longPressInProgress = true;
    if (UI::MouseFeedback* cursor = UI::MouseFeedback::Instance()) {
        cursor->SetLongPressActionText(
            Tools::Internationalization::i18n::t("velx.navigation.navigateToSystem.action"));
    }
}

void NavigationSystemViz::OnPointerLongPressEnd() {
    // Cleared before navigating, so clicks work again whatever the controller does with the
    // request.
    longPressInProgress = false;
    if (NavigationControllerBehaviour* controller = NavigationControllerBehaviour::Instance()) {
        controller->TryNavigateToSystem(this);
    }
}

void NavigationSystemViz::OnPointerLongPressCancel() {
    longPressInProgress = false;
}

void NavigationSystemViz::OnDisable() {
    // A view disabled during a press may get no end or cancel, and a flag left set would block
    // later clicks.
    longPressInProgress = false;
}

void NavigationSystemViz::OnDestroy() {
    hiddenForTutoSubscription = {};
    // The long press text may still be on the cursor when the view goes away.
    if (UI::MouseFeedback* cursor = UI::MouseFeedback::Instance()) cursor->ResetTextAndCursor();
    // Both sequences hold raw pointers to the rings, so they must not run on after the view is
    // destroyed.
    CleanVisibilityFeedbackSequence();
    CleanAlertSequence();
}

}  // namespace Velmora::Navigation
