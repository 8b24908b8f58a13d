/*
 * Ties the platform component classes to the text names under which the engine's component
 * registry knows them. One call registers them all, and it keeps no state of its own.
 */
#include "platform/PlatformComponents.h"

#include "platform/AppsFlyerObjectCustomScript.h"
#include "platform/ContiguousPlayTimeTracker.h"
#include "platform/EpicOnlineServicesManager.h"
#include "platform/GOGGalaxyConnector.h"
#include "platform/GameCenterConnector.h"
#include "platform/GameSightTracker.h"
#include "platform/GooglePlayGamesConnector.h"
#include "platform/RegionRestrictionChecker.h"
#include "platform/SteamManager.h"
#include "platform/SwitchManager.h"
#include "platform/TarnwellCollectionManager.h"

#include "engine/ComponentRegistry.h"

namespace Velmora::Platform {

// A component class added to this module needs its own line here, as nothing collects the classes
// by itself.
void PlatformComponents::Register() {
    using Engine::ComponentRegistry;
    // The text is independent of the C++ class name: renaming the class leaves it unchanged, and
    // changing the text changes the key, so whatever names the component by that key must change
    // with it.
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
