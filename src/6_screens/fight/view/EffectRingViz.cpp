/*
 * Animates one ring, with an optional core, from a start radius to an end radius and then hands
 * the object back. Play sets the whole state, and Blast and Hold call it first and then change
 * what differs. Update turns elapsed time into a fraction from 0 to 1, Apply turns that fraction
 * into radii and alphas, and Stop ends the run at 1. A held ring skips Update's work, so it stays
 * until something calls Stop.
 */
#include "6_screens/fight/view/EffectRingViz.h"

#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/FightViewStyle.h"
#include "6_screens/fight/view/VisualPool.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"

#include <algorithm>

namespace Velmora::Fight {

Engine::GameObject& EffectRingViz::Create(Engine::GameObject& _parent) {
    Engine::GameObject& object = _parent.CreateChild("Effect");
    auto& effect = object.AddComponent<EffectRingViz>();
    effect.ring = &object.AddComponent<Engine::VectorShapeRenderer>();
    // The order of the two Add calls matters: Apply finds the ring at index 0 and the core at
    // index 1.
    effect.ring->Add(
        Engine::VectorShape::Disc({}, 1.0f, FightShapes::Stroke(FightViewStyle::Get().effect.width)));
    effect.ring->Add(Engine::VectorShape::Disc({}, 1.0f, FightShapes::Fill(0.0f)));
    effect.ring->sortingOrder = FightShapes::ORDER_EFFECT;
    return object;
}

void EffectRingViz::Play(Engine::Color _color, float _startRadius, float _endRadius, float _duration,
                         std::shared_ptr<VisualPool> _pool) {
    color = _color;
    startRadius = _startRadius;
    endRadius = _endRadius;
    // Update divides by the duration, so it is kept above zero.
    duration = std::max(_duration, 0.01f);
    elapsed = 0.0f;
    delay = 0.0f;
    core = 0.0f;
    playing = true;
    held = false;
    pool = std::move(_pool);
    Apply(0.0f);
}

void EffectRingViz::Blast(Engine::Color _color, float _startRadius, float _endRadius, float _duration,
                          float _delay, std::shared_ptr<VisualPool> _pool) {
    Play(_color, _startRadius, _endRadius, _duration, std::move(_pool));
    // Play has just cleared the delay and the core and drawn the ring visible; these are set after
    // it, and the second Apply hides the ring while it waits.
    delay = std::max(_delay, 0.0f);
    core = 0.85f;
    Apply(0.0f);
}

void EffectRingViz::Hold(Engine::Color _color, float _radius, std::shared_ptr<VisualPool> _pool) {
    Play(_color, _radius, _radius, 1.0f, std::move(_pool));
    held = true;
}

void EffectRingViz::Apply(float _t) {
    if (ring == nullptr) ring = gameObject().GetComponent<Engine::VectorShapeRenderer>();
    if (ring == nullptr) return;
    const bool waiting = elapsed < delay;
    const float radius = startRadius + (endRadius - startRadius) * _t;
    if (Engine::VectorShape* shape = ring->ShapeAt(0)) shape->radius = radius;
    // At _t = 0.5 left is 0.2, so a blast's core has alpha 0.85 * 0.04 = 0.034; it reaches 0 at _t
    // = 0.625.
    if (Engine::VectorShape* shape = ring->ShapeAt(1)) {
        // The core flares at once and is gone before the ring.
        const float left = std::max(0.0f, 1.0f - 1.6f * _t);
        shape->radius = radius * 0.75f;
        shape->style.fillColor.a = core * left * left;
    }
    ring->color = FightShapes::WithAlpha(color, waiting ? 0.0f : color.a * (held ? 1.0f : 1.0f - _t));
}

void EffectRingViz::Stop() {
    playing = false;
    held = false;
    // The ring gives up its share of the pool before it goes back, while the local pointer keeps
    // the pool alive through Give.
    if (const std::shared_ptr<VisualPool> owner = std::exchange(pool, nullptr)) {
        owner->Give(gameObject());
    } else {
        Destroy(gameObject());
    }
}

void EffectRingViz::Update() {
    if (!playing || held) return;
    elapsed += Engine::Time::DeltaTime();
    // The delay counts in elapsed: with a delay of 0.2 and a duration of 0.5, t is 0 until 0.2,
    // 0.5 at 0.45 and 1 at 0.7.
    const float t = std::clamp((elapsed - delay) / duration, 0.0f, 1.0f);
    Apply(t);
    if (t >= 1.0f) Stop();
}

}  // namespace Velmora::Fight
