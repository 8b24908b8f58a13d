#pragma once

namespace Velmora::Fight {

// The kinds of battlefield unit that the cell rules tell apart. A turret, tower or capturable
// battery is a `Squadron`; `Spawned` is the plain spawned unit only (its specialised kinds are
// `Other`).
enum class HexCellObjectKind { Other, Squadron, BattleshipPart, Spawned, AsteroidBig, AsteroidField };

}  // namespace Velmora::Fight
