/*
 * Plays a timed blast made of a flash disc, two rings and a set of debris lines. Create builds all
 * the shapes once, and Update then advances the clock and has Apply rewrite their radii, end
 * points and colours. Apply keeps no history: the picture follows from the progress it is given
 * and from whether the delay has passed. When the progress reaches 1 the whole object is
 * destroyed, its child renderers with it.
 */
#include "6_screens/fight/view/FinalExplosionViz.h"

#include "6_screens/fight/view/FightShapes.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Fight {

namespace {

constexpr Engine::Color FLASH_COLOR{1.0f, 0.97f, 0.88f, 1.0f};

// Blends linearly, alpha included, and doesn't clamp, so callers keep _t within 0 to 1.
Engine::Color Mix(Engine::Color _a, Engine::Color _b, float _t) {
    return {_a.r + (_b.r - _a.r) * _t, _a.g + (_b.g - _a.g) * _t, _a.b + (_b.b - _a.b) * _t,
            _a.a + (_b.a - _a.a) * _t};
}

// Eases out: fast at first, slow at the end, as a blast loses its push.
float Out(float _t) {
    // With half the time gone, u cubed is 0.125, so 0.875 of the way is already covered.
    const float u = 1.0f - _t;
    return 1.0f - u * u * u;
}

}  // namespace

FinalExplosionViz& FinalExplosionViz::Create(Engine::GameObject& _parent, Engine::Vector3 _position,
                                             float _delay) {
    Engine::GameObject& object = _parent.CreateChild("FinalExplosion");
    object.transform().SetLocalPosition(_position);
    auto& viz = object.AddComponent<FinalExplosionViz>();
    // A negative delay becomes zero, which starts the blast at once.
    viz.delay = std::max(_delay, 0.0f);
    // The radius of 1 is a placeholder that Apply replaces. One order higher puts the flash over
    // the rings and streaks, yet still below the labels.
    viz.flash = &FightShapes::Disc(object, "Flash", 1.0f, FightShapes::Fill(), FightShapes::ORDER_EFFECT + 1);
    viz.shock =
        &FightShapes::Disc(object, "Shock", 1.0f, FightShapes::Stroke(0.07f), FightShapes::ORDER_EFFECT);
    viz.echo =
        &FightShapes::Disc(object, "Echo", 1.0f, FightShapes::Stroke(0.035f), FightShapes::ORDER_EFFECT);
    Engine::GameObject& streakObject = object.CreateChild("Streaks");
    // All streaks share one renderer, hence one colour. Shape i belongs to entry i of directions
    // and speeds, so the three must be filled in the same order.
    viz.streaks = &streakObject.AddComponent<Engine::VectorShapeRenderer>();
    viz.streaks->sortingOrder = FightShapes::ORDER_EFFECT;
    // The debris leave all round, not evenly: each streak turned a little off its share of the
    // circle and flying at its own speed, from a fixed pattern so every death looks alike.
    for (int i = 0; i < STREAKS; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(STREAKS);
        const float wobble = 0.35f * std::sin(static_cast<float>(i) * 2.7f);
        // The shift is at most 0.175 radians, about 10 degrees, against a spacing of 30 degrees,
        // so neighbouring streaks can't swap places or overlap.
        const float angle =
            2.0f * std::numbers::pi_v<float> * share + wobble / static_cast<float>(STREAKS) * 6.0f;
        viz.directions[static_cast<std::size_t>(i)] = {std::cos(angle), std::sin(angle), 0.0f};
        // Speeds lie between 0.5 and 1.
        viz.speeds[static_cast<std::size_t>(i)] = 0.75f + 0.25f * std::cos(static_cast<float>(i) * 1.9f);
        viz.streaks->Add(Engine::VectorShape::Line({}, {}, FightShapes::Stroke(0.045f)));
    }
    // Replaces the placeholder sizes and hides a delayed blast before its first Update. It reads
    // the delay, so that must be set by now.
    viz.Apply(0.0f);
    return viz;
}

float FinalExplosionViz::Progress() const {
    // The clamp holds the result at 0 during the wait, when the difference is negative. With a
    // delay of 1, an elapsed time of 1.8 gives 0.8 / 1.6 = 0.5.
    return std::clamp((elapsed - delay) / DURATION, 0.0f, 1.0f);
}

void FinalExplosionViz::Apply(float _t) {
    // Waiting is shown through zero alpha alone; the objects stay active.
    const bool shown = HasStarted();
    const Engine::Color warning = FightShapes::Palette("DefaultWarning");
    // The flash swells at once and cools to the warning colour as it shrinks away.
    if (flash != nullptr) {
        const float swell = std::min(1.0f, _t / 0.12f);
        const float cool = std::clamp((_t - 0.08f) / 0.5f, 0.0f, 1.0f);
        // The flash is fully swollen at 0.12 and cools from 0.08 to 0.58. At 0.33, cool is 0.5, so
        // the radius is 0.9 * 0.7 = 0.63 and the alpha 0.5.
        const float radius = 0.9f * swell * (1.0f - 0.6f * cool);
        if (Engine::VectorShape* disc = flash->ShapeAt(0)) disc->radius = radius;
        flash->color = FightShapes::WithAlpha(Mix(FLASH_COLOR, warning, cool), shown ? 1.0f - cool : 0.0f);
    }
    // The shock wave runs out to its reach and thins away; the echo follows at half its pace.
    if (shock != nullptr) {
        // The ring reaches REACH at 0.7 of the course, just before its alpha runs out at 0.75.
        const float radius = 0.3f + (REACH - 0.3f) * Out(std::min(1.0f, _t / 0.7f));
        if (Engine::VectorShape* ring = shock->ShapeAt(0)) ring->radius = radius;
        shock->color = FightShapes::WithAlpha(warning, shown ? std::max(0.0f, 1.0f - _t / 0.75f) : 0.0f);
    }
    if (echo != nullptr) {
        const float radius = 0.2f + 0.6f * REACH * Out(_t);
        if (Engine::VectorShape* ring = echo->ShapeAt(0)) ring->radius = radius;
        echo->color = FightShapes::WithAlpha(FLASH_COLOR, shown ? 0.7f * (1.0f - _t) : 0.0f);
    }
    if (streaks != nullptr) {
        const float travel = Out(_t);
        for (int i = 0; i < STREAKS; ++i) {
            Engine::VectorShape* line = streaks->ShapeAt(static_cast<std::size_t>(i));
            if (line == nullptr || line->points.size() < 2) continue;
            const Engine::Vector3 direction = directions[static_cast<std::size_t>(i)];
            const float head = 0.25f + REACH * 0.9f * speeds[static_cast<std::size_t>(i)] * travel;
            // Streaks shorten from about 0.4 to 0.05 as they fly. The floor of 0.2 keeps the tail
            // from passing through the centre: at the start, head is 0.25 and the unfloored tail
            // would be -0.15.
            const float tail = std::max(0.2f, head - 0.35f * (1.0f - _t) - 0.05f);
            line->points[0] = direction * tail;
            line->points[1] = direction * head;
        }
        streaks->color = FightShapes::WithAlpha(Mix(FLASH_COLOR, warning, std::min(1.0f, _t * 2.0f)),
                                                shown ? std::max(0.0f, 1.0f - _t) : 0.0f);
    }
}

void FinalExplosionViz::Update() {
    elapsed += Engine::Time::DeltaTime();
    const float t = Progress();
    Apply(t);
    // By now every alpha has reached 0, so the removal isn't visible.
    if (HasStarted() && t >= 1.0f) Destroy(gameObject());
}

}  // namespace Velmora::Fight
