#pragma once

namespace Velmora::Navigation {

// The role of a star system on the sector map.
enum class SystemType : int { Normal = 0, Enter = 1, Exit = 2 };

}  // namespace Velmora::Navigation
