/*
 * Drives a unit's shield ring through short queued tweens of its opacity, edge and scale. Init
 * binds a unit and subscribes Refresh to its shield, visibility and modifier events; Refresh
 * compares the unit's state with what is shown and calls Show, TakeDamage or Hide. These put steps
 * into one queue, which Update plays from the front, writing the values to the shape through
 * PushColors and SetScale. The unit is held weakly, so a shield outliving it stops refreshing, and
 * Release must come before a new unit is bound.
 */
#include "6_screens/fight/view/ShieldViz.h"

#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/FightViewStyle.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "5_kit/behaviours/SceneBehaviours.h"

#include <algorithm>

namespace Velmora::Fight {

namespace {

// At this rate a full turn takes 30 seconds once the shield is fully opaque, and longer while its
// opacity is lower.
constexpr float SHIELD_TURN_DEGREES_PER_SECOND = 12.0f;

}  // namespace

// A copy takes only the settings. The unit, subscriptions, running steps and renderer pointer
// start empty, and PushColors finds the copy's own renderer on first use.
ShieldViz::ShieldViz(const ShieldViz& _other)
    : Engine::ComponentOf<ShieldViz>(_other), scaleFactor(_other.scaleFactor), width(_other.width) {}

ShieldViz& ShieldViz::Create(Engine::GameObject& _parent, float _radius) {
    Engine::GameObject& object = _parent.CreateChild("Shield");
    auto& shield = object.AddComponent<ShieldViz>();
    shield.width = FightViewStyle::Get().shield.width;
    shield.steps.reserve(4);
    shield.sphereRenderer = &object.AddComponent<Engine::VectorShapeRenderer>();
    Engine::VectorShapeStyle style = FightShapes::FillAndStroke(0.125f, shield.width);
    shield.sphereRenderer->Add(Engine::VectorShape::Disc({}, _radius, style));
    shield.sphereRenderer->sortingOrder = FightShapes::ORDER_SHIELD;
    // The sphere turns slowly, as much as it shows (FadeTurnWithAlpha).
    auto& turn = object.AddComponent<InfoPanels::AutoRotate>();
    turn.zAngleFactor = SHIELD_TURN_DEGREES_PER_SECOND;
    object.SetActive(false);
    return shield;
}

Engine::Vector3 ShieldViz::Scale() const {
    return transform().LocalScale();
}

// Binding again is allowed, since the old unit is released first; a null unit just leaves the
// shield unbound. The subscriptions capture this object, which is why OnDestroy drops them too.
void ShieldViz::Init(const std::shared_ptr<HexCellObject>& _hco) {
    Release();
    hexCellObject = _hco;
    if (_hco == nullptr) return;
    const auto refresh = [this](HexCellObject&) { Refresh(); };
    subscriptions.push_back(_hco->OnShieldChanged.Subscribe(refresh));
    subscriptions.push_back(_hco->OnVisibilityChanged.Subscribe(refresh));
    subscriptions.push_back(
        _hco->AttributeSet().OnModifierAdded.Subscribe([this](const auto&...) { Refresh(); }));
    subscriptions.push_back(
        _hco->AttributeSet().OnModifierRemoved.Subscribe([this](const auto&...) { Refresh(); }));
    showingOrShown = false;
    KillSequence();
    if (_hco->CurrentShield() > 0.0f) {
        Show();
    } else {
        gameObject().SetActive(false);
    }
    // Sets the baseline for the next Refresh, so that a value left from an earlier unit isn't
    // taken for damage to this one.
    previousShield = _hco->CurrentShield();
}

void ShieldViz::Release() {
    subscriptions.clear();
    hexCellObject.reset();
    KillSequence();
}

void ShieldViz::OnDestroy() {
    Release();
}

void ShieldViz::FadeTurnWithAlpha() {
    // A shield that turns (its template carries an AutoRotate) turns as much as it shows.
    if (auto* turn = gameObject().GetComponent<InfoPanels::AutoRotate>()) turn->SetRotationFactor(alpha);
}

void ShieldViz::Refresh() {
    const std::shared_ptr<HexCellObject> unit = hexCellObject.lock();
    if (unit == nullptr) return;
    const float current = unit->CurrentShield();
    if (current > 0.0f && !unit->IsInvincible() && unit->CanPlayerSeeSomething()) {
        if (!showingOrShown) Show();
    } else if (showingOrShown) {
        Hide(true);
    }
    // When a shield falls from 50 to 0, the branch above has already queued a hide. TakeDamage
    // clears it and queues the flash, then Hide(false) adds the burst behind it, so the flash
    // plays for 0.15 seconds before the burst's 0.25.
    if (previousShield > 0.0f && previousShield > current) {
        TakeDamage();
        if (current == 0.0f) Hide(false);
    }
    previousShield = current;
}

void ShieldViz::Show() {
    showingOrShown = true;
    KillSequence();
    SetScale(0.25f);
    alpha = 0.0f;
    edge = 3.0f;
    PushColors();
    gameObject().SetActive(true);
    Step step;
    step.duration = 0.35f;
    step.toAlpha = 1.0f;
    step.toScale = 1.0f;
    steps.push_back(step);
}

void ShieldViz::TakeDamage() {
    // A hit while the shield grows in finishes its appearing first: killing it would leave a shield
    // that is up but drawn transparent.
    if (!steps.empty() && steps.front().toAlpha == 1.0f) {
        alpha = 1.0f;
        SetScale(1.0f);
    }
    KillSequence();
    // At edge 0.1 PushColors draws the stroke at 1 + (3 - 0.1) = 3.9 times its width; the step
    // then brings the edge back to 3, which is the plain width.
    edge = 0.1f;
    PushColors();
    SetScale(0.95f);
    Step step;
    step.duration = 0.15f;
    step.toEdge = 3.0f;
    step.toScale = 1.0f;
    steps.push_back(step);
}

// With _cleanBefore the hide replaces whatever is running; without it the hide waits its turn
// behind the queued steps.
void ShieldViz::Hide(bool _cleanBefore) {
    showingOrShown = false;
    if (_cleanBefore) KillSequence();
    Step step;
    step.duration = 0.25f;
    step.toAlpha = 0.0f;
    step.toScale = 1.5f;
    step.deactivateAtEnd = true;
    steps.push_back(step);
}

void ShieldViz::SetScale(float _factor) {
    scale = _factor;
    transform().SetLocalScale({scaleFactor.x * _factor, scaleFactor.y * _factor, scaleFactor.z * _factor});
}

void ShieldViz::PushColors() {
    if (sphereRenderer == nullptr) sphereRenderer = gameObject().GetComponent<Engine::VectorShapeRenderer>();
    Engine::VectorShape* sphere = sphereRenderer != nullptr ? sphereRenderer->ShapeAt(0) : nullptr;
    if (sphere == nullptr) return;
    const std::shared_ptr<HexCellObject> unit = hexCellObject.lock();
    const Engine::Color team =
        PlayerStatus::TeamExtensions::GetTeamColor(unit ? unit->GetVisualTeam() : PlayerStatus::Team::none);
    sphere->style.strokeColor = FightShapes::WithAlpha(team, alpha);
    sphere->style.fillColor = FightShapes::WithAlpha(FightShapes::Darken(team, 0.75f), 0.125f * alpha);
    // A thin edge is the bright flash of a hit: the ring widens as the edge value drops.
    sphere->style.strokeWidth = width * (1.0f + (3.0f - std::clamp(edge, 0.0f, 3.0f)));
}

void ShieldViz::Update() {
    FadeTurnWithAlpha();
    if (steps.empty()) return;
    float dt = Engine::Time::DeltaTime();
    while (!steps.empty() && dt >= 0.0f) {
        Step& step = steps.front();
        // The start values are taken when a step begins, not when it is queued, so a queued burst
        // starts from where the flash left off.
        if (!step.started) {
            step.started = true;
            step.fromAlpha = alpha;
            step.fromEdge = edge;
            step.fromScale = scale;
        }
        const float used = std::min(dt, step.duration - step.elapsed);
        step.elapsed += used;
        dt -= used;
        const float t = step.duration > 0.0f ? std::min(step.elapsed / step.duration, 1.0f) : 1.0f;
        // A negative target means that the step leaves this value alone, as the flash does with
        // alpha. Scale has no such mark, so each step sets one.
        if (step.toAlpha >= 0.0f) alpha = step.fromAlpha + (step.toAlpha - step.fromAlpha) * t;
        if (step.toEdge >= 0.0f) edge = step.fromEdge + (step.toEdge - step.fromEdge) * t;
        SetScale(step.fromScale + (step.toScale - step.fromScale) * t);
        PushColors();
        if (t < 1.0f) break;
        // Read before the erase, because the step reference is no longer valid after it.
        const bool deactivate = step.deactivateAtEnd;
        steps.erase(steps.begin());
        if (deactivate) {
            gameObject().SetActive(false);
            break;
        }
        if (dt <= 0.0f) break;
    }
}

}  // namespace Velmora::Fight
