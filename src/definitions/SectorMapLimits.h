#pragma once

namespace Velmora {

class NavigationConfiguration;

// The most systems a generated sector map can hold with these parameters: every path at the
// largest average count, plus the entrance and the exit. A saved map above it is corrupt.
int MaxSectorMapSystemCount(const NavigationConfiguration& _parameters);

}  // namespace Velmora
