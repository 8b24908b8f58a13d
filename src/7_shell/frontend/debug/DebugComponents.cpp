/*
 * Registers the two debug components under fixed names; the strings are lookup keys, so renaming
 * one means changing whatever refers to it.
 */
#include "7_shell/frontend/debug/DebugComponents.h"

#include "7_shell/frontend/debug/BuildManifest.h"
#include "7_shell/frontend/debug/DebugShortcuts.h"

#include "1_foundation/engine/ComponentRegistry.h"

namespace Velmora::Platform {

void DebugComponents::Register() {
    Engine::ComponentRegistry::Register<DebugShortcuts>("DebugShortcuts");
    Engine::ComponentRegistry::Register<BuildManifest>("BuildManifest");
}

}  // namespace Velmora::Platform
