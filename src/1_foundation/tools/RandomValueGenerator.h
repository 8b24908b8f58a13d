#pragma once

#include "1_foundation/engine/AnimationCurve.h"

#include <string>

namespace Velmora::Tools {

// A curve-shaped random value for boss super powers. `GetValue` is a cosmetic roll from the
// unseeded source; a value that changes the fight is shaped from a seeded draw with `GetValueAt`.
struct RandomValueGenerator {
    std::string editorName;
    float minValue = 0.0f;
    float maxValue = 0.0f;
    // Maps a uniform 0..1 to a factor, normally 0..1.
    Engine::AnimationCurve distributionCurve;

    // minValue + curve(u) × (maxValue − minValue), u uniform in [0, 1].
    float GetValue() const;
    float GetValueAt(float _uniform) const;
};

}  // namespace Velmora::Tools
