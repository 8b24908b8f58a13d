#pragma once

#include "1_foundation/engine/ParticleCore.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/Vector3.h"

#include <cstddef>
#include <vector>

namespace Velmora::Engine {

// A simple particle effect: while emitting, `rate` particles a second leave the object in random
// directions of its XY plane at `startSpeed`, live `lifetime` seconds of scaled game time and
// fade from the start to the end colour. They are drawn as flat squares (a placeholder look until
// effects get art). Stopping ends the emission and lets the living particles run out; an emitter
// that has stopped and has no particle left is no longer alive. At most `maxParticles` live at
// once, and never more than particleLimit: a larger maximum is capped, with one warning.
// With an `area` the particles leave from random points of that box around the object (a field
// of drifting motes rather than a burst); `prewarm` fills it at once, as if it had emitted for a
// lifetime. A non-zero `seed` gives the emitter a generator of its own, so a decoration never
// shifts the picks of the shared cosmetic source (a replay's other picks stay as they were).
class ParticleEmitter : public ComponentOf<ParticleEmitter, Renderer> {
public:
    static constexpr int particleLimit = ParticleCore::particleLimit;

    bool emitting = true;
    float rate = 10.0f;
    float lifetime = 1.0f;
    float startSpeed = 1.0f;
    float startSize = 0.1f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    int maxParticles = 100;
    Vector3 area{0.0f, 0.0f, 0.0f};
    bool prewarm = false;
    unsigned seed = 0;

    void Play() { emitting = true; }
    // Stops emitting; with `clear` the living particles go at once as well.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles now, whether emitting or not (within the limit).
    void Emit(int count);
    bool IsEmitting() const { return emitting; }
    bool IsAlive() const { return emitting || !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }

    RenderKind Kind() const override { return RenderKind::Particles; }
    void BuildGeometry(RenderGeometry& out) override;
    void Read(FieldReader& fields) override;

protected:
    void Update() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
    };

    // The particles that may live at once: maxParticles within 0..particleLimit.
    std::size_t Limit();
    // A cosmetic value in [0, 1]: from the emitter's own generator when it has a seed.
    float Next();
    void Spawn(int count, bool aged);

    std::vector<Particle> particles_;
    bool capReported_ = false;
    ParticleCore::Budget budget_;
    ParticleCore::Sequence sequence_;
    bool warmed_ = false;
};

}  // namespace Velmora::Engine
