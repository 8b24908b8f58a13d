#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Velmora::Engine {

// What the particle drawers (ParticleEmitter in a scene, UIParticles on a canvas) share: how many
// particles a rate owes each frame, the seeded cosmetic generator, and the ageing of the living ones.
namespace ParticleCore {

// The most particles any drawer keeps alive at once.
inline constexpr int particleLimit = 10000;

// The particles that may live at once: a drawer's maximum within 0..particleLimit.
std::size_t Cap(int _maxParticles);

// How many particles a prewarmed field starts with: a lifetime's worth at `_rate`, within `_cap`;
// none for a rate or lifetime that is negative or not a number.
int PrewarmCount(float _rate, float _lifetime, std::size_t _cap);

// The fraction of a particle a rate owes from frame to frame. Take returns the whole particles owed
// after `_dt` seconds at `_rate` a second and keeps the rest for the next frame. A rate of zero or
// less owes nothing; an amount past particleLimit (a huge rate or step) is held at the limit, and one
// that is not a number is forgotten rather than stopping the emission for good.
class Budget {
public:
    int Take(float _rate, float _dt);
    void Reset() { owed_ = 0.0f; }
    float Owed() const { return owed_; }

private:
    float owed_ = 0.0f;
};

// A cosmetic value in [0, 1) from a small generator of the drawer's own, started from the seed it
// holds at its first draw, so a decoration never shifts the picks of any other source.
class Sequence {
public:
    float Next(std::uint32_t _seed);

private:
    std::uint32_t state_ = 0;
    bool seeded_ = false;
};

// Ages every particle by `_dt`; one at or past `_lifetime` is dropped (the last takes its place, so
// nothing is allocated), every other one is handed to `_move`.
template <class Particle, class Move>
void Age(std::vector<Particle>& _particles, float _dt, float _lifetime, Move&& _move) {
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += _dt;
        if (p.age >= _lifetime) {
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        _move(p);
        ++i;
    }
}

}  // namespace ParticleCore

}  // namespace Velmora::Engine
