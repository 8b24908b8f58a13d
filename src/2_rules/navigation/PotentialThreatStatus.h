#pragma once

namespace Velmora::Navigation {

// The anomaly of a point of interest: waiting, played, or none.
enum class PotentialThreatStatus : int { Present = 0, Overcome = 1, Absent = 2 };

}  // namespace Velmora::Navigation
