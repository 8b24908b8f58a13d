#pragma once

#include "1_foundation/engine/Vector3.h"
#include "1_foundation/tools/Ellipsis.h"

#include <vector>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Exploration {

// One orbit of the system map: the point of interest it carries (its index in the system), the
// ellipse with its speed, the turn of its line about the map's axis and the planet's scale.
struct SystemVizOrbit {
    int poiIndex = 0;
    Tools::Ellipsis ellipsis;
    float lineTurnDegrees = 0.0f;
    float planetScale = 1.0f;
};

// The seeded layout of a system's map: the tilt of the model, then per point of interest other
// than the sun, in the system's order, its orbit (each wider and taller than the one before),
// the turn of its line and the scale of its planet.
struct SystemVizLayout {
    float tiltX = 0.0f;
    float tiltY = 0.0f;
    std::vector<SystemVizOrbit> orbits;
};

// Draws the layout from `_randomizer` in the map's order: the tilt (two integer draws), then per
// point that is not a sun the width and height, the ellipse's speed, the line's turn and the
// planet's scale. `_isSun` has one entry per point of interest.
SystemVizLayout BuildSystemVizLayout(Tools::SeededRandomizer& _randomizer, const std::vector<bool>& _isSun,
                                     int _segmentsCount);

// When the point buttons of the map come in: once the halo's colour tween ends, one after the
// other.
struct SystemVizAppearance {
    static constexpr float ROTATION_DURATION = 1.25f;
    static constexpr float SCALE_DURATION = 0.75f;
    static constexpr float HALO_COLOR_DURATION = 0.25f;
    static constexpr float BUTTON_INTERVAL = 0.15f;
    static constexpr float HIDE_DURATION = 0.75f;
    static constexpr float SUN_SCALE = 0.75f;

    // Seconds after the halo's colour tween ends that the button at `_index` starts showing.
    static float ButtonDelay(int _index) { return BUTTON_INTERVAL * static_cast<float>(_index); }
};

// The turning of the planets on their orbits, slowed while one is hovered.
struct SystemVizMotion {
    static constexpr float STOP_BELOW = 0.1f;

    float elapsedAnimationTime = 0.0f;
    float rotationFactor = 1.0f;
    float deceleration = 1.0f;

    // One frame of `_deltaTime` over a cycle of `_animationLength` seconds; true when the planets
    // are to be placed again this frame (the factor is not 0).
    bool Step(float _deltaTime, float _animationLength, bool _staticPosition);
    // Where the cycle stands, from 0 to 1.
    float CycleTime(float _animationLength) const { return elapsedAnimationTime / _animationLength; }
};

}  // namespace Velmora::Exploration
