#pragma once

namespace Velmora::Navigation {

// The kind of event placed at a point of interest.
enum class EventType : int {
    None = 0,
    PotentialThreat = 1,
    Normal = 2,
    Boss = 3,
    Suspicious = 4,
    Hostile = 5
};

}  // namespace Velmora::Navigation
