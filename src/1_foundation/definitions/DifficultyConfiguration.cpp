/*
 * Works out an enemy's squadron docks from the sector's list entry and a correction for its
 * faction.
 */
#include "1_foundation/definitions/DifficultyConfiguration.h"

#include "1_foundation/definitions/FactionNameExtensions.h"

#include "1_foundation/tools/ListExtensions.h"

#include <algorithm>
#include <string>

namespace Velmora {

int DifficultyConfiguration::GetMaxSquadronDock(int _sector, FactionName _faction) const {
    const int docks = Tools::ListExtensions::GetClamped(
        maxSquadronDockPerSector, _sector - 1, "maxSquadronDockPerSector", [_sector](int _index) {
            return "maxSquadronDockPerSector has no value for sector " + std::to_string(_sector) +
                   ", using index " + std::to_string(_index);
        });
    // The faction difference can be negative: 2 docks with a difference of -3 make -1, which is
    // raised to 1.
    return std::max(1, docks + FactionNameExtensions::GetSquadronDockDifferenceFromBase(_faction));
}

}  // namespace Velmora
