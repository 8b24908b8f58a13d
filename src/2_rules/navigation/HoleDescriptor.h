#pragma once

namespace Velmora::Navigation {

// A stretch of a base path whose systems keep only their path links.
struct HoleDescriptor {
    int pathIndex = 0;
    int fromSystemIndex = 0;
    int countSystems = 0;

    HoleDescriptor() = default;
    HoleDescriptor(int _pathIndex, int _fromSystemIndex, int _countSystems)
        : pathIndex(_pathIndex), fromSystemIndex(_fromSystemIndex), countSystems(_countSystems) {}
    bool operator==(const HoleDescriptor&) const = default;
};

}  // namespace Velmora::Navigation
