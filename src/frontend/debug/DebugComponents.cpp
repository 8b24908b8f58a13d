/*
 * Puts the debug shortcuts and the build manifest into the component registry, each under a name
 * equal to its class name.
 */
#include "frontend/debug/DebugComponents.h"

#include "frontend/debug/BuildManifest.h"
#include "frontend/debug/DebugShortcuts.h"

#include "engine/ComponentRegistry.h"

namespace Velmora::Platform {

void DebugComponents::Register() {
    Engine::ComponentRegistry::Register<DebugShortcuts>("DebugShortcuts");
    Engine::ComponentRegistry::Register<BuildManifest>("BuildManifest");
}

}  // namespace Velmora::Platform
