#pragma once

#include "1_foundation/definitions/SquadronFormationType.h"
#include "1_foundation/engine/Vector2.h"

#include <vector>

namespace Velmora::Fight {

// Where the ships of one squadron sit around its centre, by formation: offsets in the unit square
// around the centre, at least one per ship, nearest first for the line and the hexagon.
class SquadronFormationTypeExtensions {
public:
    static std::vector<Engine::Vector2> GetPositions(SquadronFormationType _type, int _shipCount);

    // The builders, one per formation shape. The grid draws from the cosmetic random source.
    static std::vector<Engine::Vector2> Zero(int _shipCount);
    static std::vector<Engine::Vector2> Line(int _shipCount);
    static std::vector<Engine::Vector2> Hexa(int _shipCount);
    static std::vector<Engine::Vector2> Grid(int _shipCount);
    static std::vector<Engine::Vector2> Arrowhead(int _shipCount);
};

}  // namespace Velmora::Fight
