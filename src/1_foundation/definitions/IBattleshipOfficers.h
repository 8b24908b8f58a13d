#pragma once

#include "1_foundation/definitions/OfficerAbilityType.h"

namespace Velmora {

// What a procedural officer roll reads of the battleship it is rolled for: which abilities its
// officers already hold, so that a crew does not get the same ability twice. The battleship state
// implements it.
class IBattleshipOfficers {
public:
    virtual ~IBattleshipOfficers() = default;
    // The number of the battleship's officers whose definition has that ability.
    virtual int CountOfficerWithAbility(InfoPanels::OfficerAbilityType _type) const = 0;
};

}  // namespace Velmora
