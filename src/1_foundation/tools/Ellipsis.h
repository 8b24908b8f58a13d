#pragma once

#include "1_foundation/engine/Vector3.h"

#include <vector>

namespace Velmora::Tools {

class SeededRandomizer;

// An elliptic orbit on which the system view places a point of interest: the closed loop of
// points around the centre, starting at the top (0, height) and running clockwise, and the
// orbit's speed in turns per animation cycle.
class Ellipsis {
public:
    // Computes the points, then draws the speed, 1 or 2, with one Range(1, 3) draw.
    Ellipsis(int segmentCount, float width, float height, SeededRandomizer& randomizer);

    // The point of each of the `segmentsCount` equal fractions of a turn, then the first again to
    // close the loop. Fewer than one segment is reported and leaves no point.
    void ComputePoints();
    // (sin(u) × width, cos(v) × height, 0) with u = v = percent × speed × 2π; spherical holds the
    // percent within [0, 1] first.
    Engine::Vector3 ComputeVecFromPercent(float percent, bool spherical, float speedFactor) const;
    // The point at that fraction of an animation cycle, at the orbit's own speed.
    Engine::Vector3 GetPositionForTime(float time, bool spherical = false) const;

    const std::vector<Engine::Vector3>& Points() const { return points; }
    float Width() const { return width; }
    float Height() const { return height; }

    int segmentsCount = 0;
    float speed = 1.0f;

private:
    std::vector<Engine::Vector3> points;
    float width = 0.0f;
    float height = 0.0f;
};

}  // namespace Velmora::Tools
