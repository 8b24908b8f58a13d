/*
 * Resolves a faction to its icon path by scanning the configured list, with a static empty string
 * as the fallback.
 */
#include "1_foundation/definitions/IconsConfiguration.h"

namespace Velmora {

const std::string& IconsConfiguration::GetIconForFaction(FactionName _factionName) const {
    static const std::string none;
    const std::string* icon = &none;
    for (const FactionIcon& entry : factionIcons) {
        if (entry.FactionName == _factionName) icon = &entry.Icon;
    }
    return *icon;
}

}  // namespace Velmora
