/*
 * Simulates a field of drifting motes and draws each as a small hexagon. Update moves and ages the
 * live ones, then emits as many new ones as the rate owes for the frame; PopulateMesh only reads
 * the result. Positions are kept as shares of the rect, so the field follows when the rect is
 * resized, while velocities are in rect units per second. Randomness comes from one seeded
 * sequence, so adding or reordering draws changes the pattern a seed gives.
 */
#include "1_foundation/engine/UIParticles.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/RenderVertex.h"
#include "1_foundation/engine/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Engine {

namespace {

// The corners of a mote's hexagon, around its centre, for a radius of one.
constexpr int SIDES = 6;

// Subtracting the floor wraps in both directions and over any distance: 1.25 becomes 0.25 and
// -0.25 becomes 0.75.
float Wrapped(float _share) {
    _share -= std::floor(_share);
    return _share;
}

}  // namespace

// Without clear the live motes drift on and fade out, as Update ages them before it looks at
// emitting.
void UIParticles::Stop(bool clear) {
    emitting = false;
    budget_.Reset();
    if (clear) particles_.clear();
}

float UIParticles::Next() {
    return sequence_.Next(seed);
}

std::size_t UIParticles::Limit() const {
    return ParticleCore::Cap(maxParticles);
}

void UIParticles::Emit(int count, bool aged) {
    const std::size_t limit = Limit();
    // Reserving up to the limit at once spares the list from reallocating as it fills.
    if (particles_.capacity() < limit) particles_.reserve(limit);
    const float life = std::max(lifetime, 0.0f);
    for (int i = 0; i < count && particles_.size() < limit; ++i) {
        Particle p;
        // Braces evaluate left to right, so x always takes the first draw and y the second.
        p.position = {Next(), Next()};
        const float angle = Next() * 2.0f * std::numbers::pi_v<float>;
        // Varies the pace between motes: at speed 10 a draw of 0.5 gives 7, and a draw of 0 still
        // gives 4.
        const float pace = speed * (0.4f + 0.6f * Next());
        p.velocity = {std::cos(angle) * pace, std::sin(angle) * pace};
        // Random ages put prewarmed motes at different points of their fade, so they don't all
        // vanish together.
        p.age = aged ? Next() * life : 0.0f;
        particles_.push_back(p);
    }
}

void UIParticles::OnEnable() {
    // Shown again, the field is there at once rather than growing from nothing.
    if (prewarm && emitting && !warmed_) {
        warmed_ = true;
        Emit(ParticleCore::PrewarmCount(rate, std::max(lifetime, 0.0f), Limit()), true);
    }
}

void UIParticles::Update() {
    const float dt = Time::DeltaTime();
    const float life = std::max(lifetime, 0.0f);
    const RectTransform* rect = GetRectTransform();
    const Rect area = rect != nullptr ? rect->GetRect() : Rect{};
    // At least 1, because the drift below divides by it, and the rect may be empty or absent.
    const float width = std::max(area.width, 1.0f);
    const float height = std::max(area.height, 1.0f);
    // A mote drifting past an edge comes back in at the other: the field keeps to its rect.
    ParticleCore::Age(particles_, dt, life, [dt, width, height](Particle& _p) {
        // Dividing by the side turns units into a share: 20 units per second over 0.1 s in a rect
        // 200 wide moves x by 0.01.
        _p.position = {Wrapped(_p.position.x + _p.velocity.x * dt / width),
                       Wrapped(_p.position.y + _p.velocity.y * dt / height)};
    });
    if (!emitting) return;
    const int owed = budget_.Take(rate, dt);
    if (owed > 0) Emit(owed, false);
}

void UIParticles::PopulateMesh(std::vector<RenderVertex>& out, const Rect& rect, Color tint) {
    if (particles_.empty()) return;
    // The fallback only keeps the division below valid for a lifetime of zero or less.
    const float life = lifetime > 0.0f ? lifetime : 1.0f;
    const float radius = 0.5f * std::max(size, 0.0f);
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / life, 0.0f, 1.0f);
        // In over the first quarter of the life, out over the last.
        const float fade = std::min({1.0f, t * 4.0f, (1.0f - t) * 4.0f});
        Color c = Modulate(Color::Lerp(startColor, endColor, t), tint);
        c.a *= fade;
        // A mote of age 0 has a fade of 0 and so adds no vertices yet.
        if (c.a <= 0.0f) continue;
        const Vector2 centre{rect.x + p.position.x * rect.width, rect.y + p.position.y * rect.height};
        // Six triangles round the centre, 18 vertices for each visible mote.
        for (int k = 0; k < SIDES; ++k) {
            const float a0 = static_cast<float>(k) * 2.0f * std::numbers::pi_v<float> / SIDES;
            const float a1 = static_cast<float>(k + 1) * 2.0f * std::numbers::pi_v<float> / SIDES;
            out.push_back({centre, {0.0f, 0.0f}, c});
            out.push_back(
                {{centre.x + std::cos(a0) * radius, centre.y + std::sin(a0) * radius}, {0.0f, 0.0f}, c});
            out.push_back(
                {{centre.x + std::cos(a1) * radius, centre.y + std::sin(a1) * radius}, {0.0f, 0.0f}, c});
        }
    }
}

void UIParticles::Read(FieldReader& fields) {
    Graphic::Read(fields);
    fields.Read("emitting", emitting);
    fields.Read("prewarm", prewarm);
    fields.Read("rate", rate);
    fields.Read("lifetime", lifetime);
    fields.Read("speed", speed);
    fields.Read("size", size);
    RenderFields::ReadColor(fields, "startColor", startColor);
    RenderFields::ReadColor(fields, "endColor", endColor);
    fields.Read("maxParticles", maxParticles);
    // The mask makes the seed fit a non-negative int. It is written back only when the field was
    // read, so a seed using the top bit survives a layout without one.
    int seeded = static_cast<int>(seed & 0x7fffffffu);
    if (fields.Read("seed", seeded)) seed = static_cast<std::uint32_t>(seeded);
}

}  // namespace Velmora::Engine
