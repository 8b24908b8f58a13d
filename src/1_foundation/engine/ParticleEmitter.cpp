/*
 * Simulates and draws a particle effect. Each Update prewarms once if asked, ages and moves the
 * living particles, then emits what the rate owes for the frame. Prewarming, steady emission and
 * manual bursts all create particles through Spawn, which enforces the limit. BuildGeometry only
 * reads the particles and turns them into screen quads.
 */
#include "1_foundation/engine/ParticleEmitter.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/RenderGeometry.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UnseededRandom.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Velmora::Engine {

void ParticleEmitter::Stop(bool clear) {
    emitting = false;
    // Dropping the owed fraction makes a later Play start from zero. warmed_ stays set, so a
    // restart does not prewarm again.
    budget_.Reset();
    if (clear) particles_.clear();
}

std::size_t ParticleEmitter::Limit() {
    if (maxParticles > particleLimit && !capReported_) {
        capReported_ = true;
        PlatformLog::Write(LogType::Warning,
                           "Particle emitter \"" + gameObject().Name() + "\": maxParticles " +
                               std::to_string(maxParticles) + " is more than " +
                               std::to_string(particleLimit) + "; at most " + std::to_string(particleLimit) +
                               " are drawn",
                           "Particles");
    }
    return ParticleCore::Cap(maxParticles);
}

float ParticleEmitter::Next() {
    if (seed == 0) return UnseededRandom::Value();
    // The seed counts only at the first draw; changing it later to another non-zero value does not
    // restart the sequence.
    return sequence_.Next(seed);
}

void ParticleEmitter::Emit(int count) {
    Spawn(count, false);
}

void ParticleEmitter::Spawn(int count, bool aged) {
    const std::size_t limit = Limit();
    // Reserving the full limit up front keeps the push_back calls below from reallocating.
    if (particles_.capacity() < limit) particles_.reserve(limit);
    const Transform& t = transform();
    const Vector3 origin = t.Position();
    const Quaternion rotation = t.Rotation();
    const bool spread = area.x != 0.0f || area.y != 0.0f || area.z != 0.0f;
    for (int i = 0; i < count && particles_.size() < limit; ++i) {
        // The order of draws is angle, then three offsets if there is an area, then age if asked
        // for. Changing it changes the pattern a given seed produces.
        const float angle = 2.0f * std::numbers::pi_v<float> * Next();
        const Vector3 direction = rotation * Vector3{std::cos(angle), std::sin(angle), 0.0f};
        Vector3 from = origin;
        if (spread)
            from += rotation *
                    Vector3{area.x * (Next() - 0.5f), area.y * (Next() - 0.5f), area.z * (Next() - 0.5f)};
        const float age = aged ? Next() * std::max(lifetime, 0.0f) : 0.0f;
        // An aged particle starts where it would have drifted by now: at speed 2 and age 0.5 it
        // sits 1 unit from its origin.
        particles_.push_back({from + direction * startSpeed * age, direction * startSpeed, age});
    }
}

void ParticleEmitter::Update() {
    const float dt = Time::DeltaTime();
    const float life = std::max(lifetime, 0.0f);
    if (prewarm && emitting && !warmed_) {
        warmed_ = true;
        // Rate 10 and lifetime 3 give 30 particles, or fewer if Limit() is lower.
        Spawn(ParticleCore::PrewarmCount(rate, life, Limit()), true);
    }
    // Ageing comes before emission, so expired particles free room under the limit and new ones
    // are first drawn at age 0. It also runs while stopped, letting the rest die out.
    ParticleCore::Age(particles_, dt, life, [dt](Particle& _p) { _p.position += _p.velocity * dt; });
    if (!emitting) return;
    const int owed = budget_.Take(rate, dt);
    // Take has already deducted these, so particles that do not fit under the limit are lost, not
    // postponed.
    if (owed > 0) Emit(owed);
}

void ParticleEmitter::BuildGeometry(RenderGeometry& out) {
    if (particles_.empty()) return;
    const Color tint = ResolvedColor();
    // The fallback of 1 avoids dividing by zero below, since Emit can add particles even when the
    // lifetime is 0.
    const float life = lifetime > 0.0f ? lifetime : 1.0f;
    out.SetTexture(ResolvedTexture(nullptr));
    for (const Particle& p : particles_) {
        Vector3 s;
        if (!out.Project(p.position, s)) continue;
        // startSize is a world length, so its pixel size is worked out for each particle from its
        // projected z.
        const float half = 0.5f * startSize * out.Camera().PixelsPerUnit(s.z);
        const Color c = Modulate(Color::Lerp(startColor, endColor, p.age / life), tint);
        out.AddQuad({{s.x - half, s.y - half}, {0.0f, 1.0f}, c}, {{s.x + half, s.y - half}, {1.0f, 1.0f}, c},
                    {{s.x + half, s.y + half}, {1.0f, 0.0f}, c}, {{s.x - half, s.y + half}, {0.0f, 0.0f}, c});
    }
}

void ParticleEmitter::Read(FieldReader& fields) {
    Renderer::Read(fields);
    fields.Read("emitting", emitting);
    fields.Read("rate", rate);
    fields.Read("lifetime", lifetime);
    fields.Read("startSpeed", startSpeed);
    fields.Read("startSize", startSize);
    RenderFields::ReadColor(fields, "startColor", startColor);
    RenderFields::ReadColor(fields, "endColor", endColor);
    fields.Read("maxParticles", maxParticles);
    fields.Read("area", area);
    fields.Read("prewarm", prewarm);
    // The mask keeps the default passed to the reader a non-negative int. seed is assigned only if
    // the read succeeds, so otherwise it keeps all its bits.
    int seeded = static_cast<int>(seed & 0x7fffffffu);
    if (fields.Read("seed", seeded)) seed = static_cast<unsigned>(seeded);
}

}  // namespace Velmora::Engine
