#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/ParticleCore.h"
#include "1_foundation/engine/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Velmora::Engine {

// Particles a canvas draws (a screen overlay has no camera for a ParticleEmitter): while emitting,
// `rate` motes a second appear at random places of the graphic's rect, drift at up to `speed` rect
// units a second in a random direction, live `lifetime` seconds of scaled game time and fade in
// over the first quarter of their life and out over the last, from `startColor` to `endColor`,
// as discs of `size` units. `prewarm` fills the rect at once as if it had emitted for a lifetime.
// The motes are cosmetic: they draw from their own generator, seeded by `seed`, never from a
// source a save or another picture reads, so a replay draws them the same. At most
// `maxParticles` live at once, within the particle limit every drawer keeps. The storage is reserved
// once.
class UIParticles : public ComponentOf<UIParticles, Graphic> {
public:
    bool emitting = true;
    bool prewarm = true;
    float rate = 8.0f;
    float lifetime = 4.0f;
    float speed = 6.0f;
    float size = 2.0f;
    Color startColor{1.0f, 1.0f, 1.0f, 0.5f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.5f};
    int maxParticles = 64;
    std::uint32_t seed = 20270102u;

    UIParticles() { raycastTarget = false; }

    void Play() { emitting = true; }
    // Stops emitting; with `clear` the living motes go at once as well.
    void Stop(bool clear = false);
    bool IsEmitting() const { return emitting; }
    std::size_t ParticleCount() const { return particles_.size(); }

    void PopulateMesh(std::vector<RenderVertex>& out, const Rect& rect, Color tint) override;
    void Read(FieldReader& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position;  // a share of the rect, 0..1 on each axis
        Vector2 velocity;  // rect units a second
        float age = 0.0f;
    };

    float Next();
    std::size_t Limit() const;
    void Emit(int count, bool aged);

    std::vector<Particle> particles_;
    ParticleCore::Sequence sequence_;
    ParticleCore::Budget budget_;
    bool warmed_ = false;
    Vector2 lastSize_{0.0f, 0.0f};
};

}  // namespace Velmora::Engine
