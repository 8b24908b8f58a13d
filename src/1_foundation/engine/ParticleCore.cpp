/*
 * Does the arithmetic behind particle emission: population limits, whole particles per frame, and
 * repeatable random values. Budget and Sequence carry state between calls, so each drawer needs
 * its own.
 */
#include "1_foundation/engine/ParticleCore.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine::ParticleCore {

std::size_t Cap(int _maxParticles) {
    return static_cast<std::size_t>(std::clamp(_maxParticles, 0, particleLimit));
}

int PrewarmCount(float _rate, float _lifetime, std::size_t _cap) {
    const float worth = _rate * _lifetime;
    // The negated comparisons also reject NaN, which a plain <= 0 test would let through.
    if (!(_rate > 0.0f) || !(_lifetime > 0.0f) || !(worth > 0.0f)) return 0;
    return static_cast<int>(std::min(static_cast<float>(_cap), worth));
}

int Budget::Take(float _rate, float _dt) {
    if (_rate <= 0.0f) return 0;
    owed_ += _rate * _dt;
    if (!(owed_ < static_cast<float>(particleLimit))) {
        // More than could ever live at once (or not a number): emit what fits, owe nothing more.
        owed_ = std::isnan(owed_) ? 0.0f : static_cast<float>(particleLimit);
    }
    // At rate 10 and a step of 0.25, 2.5 are owed: 2 are returned and 0.5 stays.
    const auto whole = static_cast<int>(std::floor(owed_));
    if (whole > 0) owed_ -= static_cast<float>(whole);
    return std::max(whole, 0);
}

float Sequence::Next(std::uint32_t _seed) {
    if (!seeded_) {
        seeded_ = true;
        state_ = _seed;
    }
    state_ = state_ * 1664525u + 1013904223u;
    // A float holds 24 bits exactly, so the quotient cannot round up to 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

}  // namespace Velmora::Engine::ParticleCore
