/*
 * Keeps a system's card placed next to its view on the star map and animates the card's alpha and
 * scale. Init binds the label to a view and subscribes to the model's tutorial flag; Update then
 * follows the view's position and scale and chooses the hold hint. Emphasis changes go through
 * EmphasizeTo, which replaces the running sequence, so the latest request decides where the card
 * ends up.
 */
#include "6_screens/navigation/view/NavigationSystemUI.h"

#include "6_screens/navigation/view/MiniSystemUI.h"
#include "6_screens/navigation/view/NavigationControllerBehaviour.h"
#include "6_screens/navigation/view/NavigationSystemViz.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "2_rules/navigation/NavigationSystem.h"

namespace Velmora::Navigation {

NavigationSystemUI::NavigationSystemUI(const NavigationSystemUI& _other)
    : ComponentOf(_other), offsetY(_other.offsetY), referenceScale(_other.referenceScale) {}

void NavigationSystemUI::Awake() {
    // Init calls Awake directly, so this may run twice; the check keeps the first card.
    if (miniSystem == nullptr) {
        miniSystem = gameObject().GetComponent<MiniSystemUI>();
        if (miniSystem == nullptr) miniSystem = &gameObject().AddComponent<MiniSystemUI>();
    }
}

float NavigationSystemUI::AlphaFactor() {
    return Tools::PlatformOverride::IsConsole() ? 0.65f : 1.0f;
}

void NavigationSystemUI::Init(NavigationSystemViz* _trackedSystemViz) {
    Awake();
    // Binding the same view again leaves card and subscription alone and only refreshes
    // visibility.
    if (_trackedSystemViz != trackedSystemViz.Get()) {
        // Dropped before the switch, so the previous system can no longer show or hide this label.
        hiddenForTutoSubscription = {};
        trackedSystemViz = _trackedSystemViz;
        NavigationSystem* system = _trackedSystemViz != nullptr ? _trackedSystemViz->SystemModel() : nullptr;
        miniSystem->InitSystem(system);
        gameObject().SetActive(true);
        if (system != nullptr) {
            hiddenForTutoSubscription = system->OnHiddenForTutoChanged.Subscribe(
                [this](NavigationSystem*) { RefreshHiddenFromTuto(); });
        }
    }
    // Settles the active state after the activation above: a label without a system, or with a
    // hidden one, ends up inactive.
    RefreshHiddenFromTuto();
}

void NavigationSystemUI::RefreshHiddenFromTuto() {
    const NavigationSystemViz* viz = trackedSystemViz.Get();
    const NavigationSystem* system = viz != nullptr ? viz->SystemModel() : nullptr;
    const bool active = system != nullptr && !system->HiddenForTuto();
    if (gameObject().ActiveSelf() != active) gameObject().SetActive(active);
}

void NavigationSystemUI::Update() {
    NavigationSystemViz* viz = trackedSystemViz.Get();
    if (viz == nullptr) {
        gameObject().SetActive(false);
        return;
    }
    const Engine::Vector3 at = viz->transform().Position();
    // Keeps the gap in proportion to the map: at half the reference scale an offset of -0.42
    // becomes -0.21. A reference of zero or less falls back to 1, which avoids a division by zero.
    const float scale = referenceScale > 0.0f ? viz->transform().LossyScale().y / referenceScale : 1.0f;
    transform().SetPosition({at.x, at.y + offsetY * scale, at.z});
    MiniSystemHoldHint hint = MiniSystemHoldHint::None;
    if ((Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole()) && viz->Hovered()) {
        const NavigationSystem* system = viz->SystemModel();
        if (system != nullptr && NavigationControllerBehaviour::CanNavigateToSystem(*system)) {
            // Near the bottom of the map the hint goes above the card.
            hint = at.y < -5.0f / 3.0f ? MiniSystemHoldHint::Top : MiniSystemHoldHint::Bottom;
        }
    }
    // The card is touched only when the hint changes, not on every frame.
    if (hint != miniSystem->HoldHint()) miniSystem->ShowHoldHint(hint);
}

void NavigationSystemUI::SetSystemHoveredOn(NavigationSystemViz* _viz) {
    // Hovering another system clears the hover here, since the comparison is then false.
    if (NavigationSystemViz* tracked = trackedSystemViz.Get()) tracked->SetHovered(tracked == _viz);
}

void NavigationSystemUI::SetSystemHoveredOff() {
    if (NavigationSystemViz* tracked = trackedSystemViz.Get()) tracked->SetHovered(false);
}

// The tracked system grows to 1.1. Another system fades to 0.125 if the others are to be
// de-emphasized, and otherwise returns to its normal look.
void NavigationSystemUI::SetSystemEmphasized(NavigationSystemViz* _viz, bool _deEmphasizeOthers) {
    KillEmphasis();
    if (_viz == trackedSystemViz.Get()) {
        // On console the emphasized card is fully opaque while the others keep their normal look;
        // in the remaining cases it goes to 0.75.
        const float alpha = Tools::PlatformOverride::IsConsole() && !_deEmphasizeOthers ? 1.0f : 0.75f;
        EmphasizeTo(alpha, 1.1f);
    } else if (_deEmphasizeOthers) {
        EmphasizeTo(0.125f, 1.0f);
    } else {
        SetSystemNormalEmphasizement();
    }
}

void NavigationSystemUI::SetSystemNormalEmphasizement() {
    KillEmphasis();
    // The card's plain alpha is scaled by platform: a plain alpha of 1 gives 0.65 on console and 1
    // elsewhere.
    EmphasizeTo(miniSystem->PlainAlpha() * AlphaFactor(), 1.0f);
}

void NavigationSystemUI::EmphasizeTo(float _alpha, float _scale) {
    // The targets are known at once, while the card needs 0.25 seconds to reach them from its
    // current alpha and scale.
    targetAlpha = _alpha;
    targetScale = _scale;
    // The tweens hold these raw pointers, so the sequence must not outlive the label; OnDestroy
    // kills it.
    MiniSystemUI* card = miniSystem;
    Engine::Transform* self = &transform();
    emphasizeSequence = Engine::Tweens::Sequence();
    emphasizeSequence
        .Insert(0.0f, Engine::Tweens::To([card] { return card->Alpha(); },
                                         [card](float _a) { card->SetAlpha(_a); }, _alpha, 0.25f))
        .Insert(0.0f, Engine::Tweens::To([self] { return self->LocalScale(); },
                                         [self](Engine::Vector3 _s) { self->SetLocalScale(_s); },
                                         Engine::Vector3{_scale, _scale, _scale}, 0.25f));
}

void NavigationSystemUI::KillEmphasis() {
    if (emphasizeSequence.IsActive()) emphasizeSequence.Kill();
    emphasizeSequence = {};
}

void NavigationSystemUI::Refresh() {
    if (miniSystem != nullptr) miniSystem->RefreshVisuals();
}

void NavigationSystemUI::OnDestroy() {
    KillEmphasis();
    hiddenForTutoSubscription = {};
}

NavigationSystemViz* NavigationSystemUI::TrackedSystemViz() const {
    return trackedSystemViz.Get();
}

}  // namespace Velmora::Navigation
