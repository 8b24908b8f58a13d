/*
 * Enters the platform components in the engine's component registry, pairing each C++ type with
 * the text that scene layouts use for it. Register does this in one pass and keeps no state of its
 * own. The includes bring in the full class definitions that the template calls name.
 */
#include "3_services/platform/PlatformComponents.h"

#include "3_services/platform/AppsFlyerObjectCustomScript.h"
#include "3_services/platform/ContiguousPlayTimeTracker.h"
#include "3_services/platform/EpicOnlineServicesManager.h"
#include "3_services/platform/GOGGalaxyConnector.h"
#include "3_services/platform/GameCenterConnector.h"
#include "3_services/platform/GameSightTracker.h"
#include "3_services/platform/GooglePlayGamesConnector.h"
#include "3_services/platform/RegionRestrictionChecker.h"
#include "3_services/platform/SteamManager.h"
#include "3_services/platform/SwitchManager.h"
#include "3_services/platform/TarnwellCollectionManager.h"

#include "1_foundation/engine/ComponentRegistry.h"

namespace Velmora::Platform {

void PlatformComponents::Register() {
    using Engine::ComponentRegistry;
    // The type and its text are written separately and nothing here compares them. After a class
    // rename, changing the text too would break layouts that still use the old one.
    ComponentRegistry::Register<RegionRestrictionChecker>("RegionRestrictionChecker");
    ComponentRegistry::Register<ContiguousPlayTimeTracker>("ContiguousPlayTimeTracker");
    ComponentRegistry::Register<AppsFlyerObjectCustomScript>("AppsFlyerObjectCustomScript");
    ComponentRegistry::Register<GameSightTracker>("GameSightTracker");
    ComponentRegistry::Register<GooglePlayGamesConnector>("GooglePlayGamesConnector");
    ComponentRegistry::Register<GameCenterConnector>("GameCenterConnector");
    ComponentRegistry::Register<SteamManager>("SteamManager");
    ComponentRegistry::Register<GOGGalaxyConnector>("GOGGalaxyConnector");
    ComponentRegistry::Register<EpicOnlineServicesManager>("EpicOnlineServicesManager");
    ComponentRegistry::Register<SwitchManager>("SwitchManager");
    ComponentRegistry::Register<TarnwellCollectionManager>("TarnwellCollectionManager");
}

}  // namespace Velmora::Platform
