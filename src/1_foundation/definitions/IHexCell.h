#pragma once

#include "1_foundation/definitions/Coords.h"

namespace Velmora::Fight {

// What the definitions read of a battlefield cell; HexCell implements it.
class IHexCell {
public:
    virtual ~IHexCell() = default;
    virtual Fight::Coords Coords() const = 0;
    // The cell can take one more unit.
    virtual bool HasSpace() const = 0;
};

}  // namespace Velmora::Fight
