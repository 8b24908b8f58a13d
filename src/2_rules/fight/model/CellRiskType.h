#pragma once

namespace Velmora::Fight {

// The kinds of risk units and hazards project on cells. A risk query without a kind sums them all.
enum class CellRiskType { Skirmish = 0, Ranged = 1, DOT = 2, AsteroidField = 3, Other = 4 };

}  // namespace Velmora::Fight
