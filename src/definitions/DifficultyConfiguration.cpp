/*
 * Works out how many squadron docks a sector allows: the sector's base value plus the faction's
 * difference, and at least 1 whatever the data holds.
 */
#include "definitions/DifficultyConfiguration.h"

#include "definitions/FactionNameExtensions.h"

#include "engine/PlatformLog.h"

#include <algorithm>
#include <string>

namespace Velmora {

int DifficultyConfiguration::GetMaxSquadronDock(int _sector, FactionName _faction) const {
    int docks = 0;
    if (maxSquadronDockPerSector.empty()) {
        Engine::PlatformLog::Assert("maxSquadronDockPerSector is empty and should not");
    } else {
        const int last = static_cast<int>(maxSquadronDockPerSector.size()) - 1;
        // Sectors count from 1. With three values, sector 3 reads index 2, sector 5 is brought
        // back from 4 to 2, and sector 0 from -1 to 0.
        int index = _sector - 1;
        if (index < 0 || index > last) {
            index = std::clamp(index, 0, last);
            Engine::PlatformLog::Assert("maxSquadronDockPerSector has no value for sector " +
                                        std::to_string(_sector) + ", using index " + std::to_string(index));
        }
        docks = maxSquadronDockPerSector[static_cast<std::size_t>(index)];
    }
    return std::max(1, docks + FactionNameExtensions::GetSquadronDockDifferenceFromBase(_faction));
}

}  // namespace Velmora
