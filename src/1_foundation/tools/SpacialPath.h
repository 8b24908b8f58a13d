#pragma once

#include "1_foundation/engine/Vector3.h"

namespace Velmora::Tools {

// A path in space that units, ship visuals and the stellar camera travel along.
class SpacialPath {
public:
    virtual ~SpacialPath() = default;

    virtual float GetLength(float startPercent, float endPercent) const = 0;
    virtual Engine::Vector3 GetPointAtPercent(float percent) const = 0;
    // Sets `position` to the point `distance` along the path and returns the distance covered.
    virtual float GetPointAtDistance(float distance, Engine::Vector3& position) const = 0;

protected:
    SpacialPath() = default;
    SpacialPath(const SpacialPath&) = default;
    SpacialPath& operator=(const SpacialPath&) = default;
};

}  // namespace Velmora::Tools
