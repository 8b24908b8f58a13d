/*
 * Enters the lighting components in the engine's component registry, all in one call.
 */
#include "rendering/LightingComponents.h"

#include "engine/ComponentRegistry.h"
#include "rendering/DiffuseLights.h"
#include "rendering/FakeLight.h"
#include "rendering/FakeLightConsumerProxy.h"
#include "rendering/FightDirectionalLightSetup.h"
#include "rendering/MaterialPropertyBlockConsumer.h"
#include "rendering/MaterialPropertyBlockGroup.h"
#include "rendering/RimLights.h"

namespace Velmora::Rendering {

// Each string is the name its type is registered under and is independent of the C++ class name:
// renaming a class can leave the string alone, while changing the string changes the registered
// name. A component added to this group needs its own line here.
void RegisterLightingComponents() {
    Engine::ComponentRegistry::Register<FakeLight>("FakeLight");
    Engine::ComponentRegistry::Register<MaterialPropertyBlockGroup>("MaterialPropertyBlockGroup");
    Engine::ComponentRegistry::Register<MaterialPropertyBlockConsumer>("MaterialPropertyBlockConsumer");
    Engine::ComponentRegistry::Register<DiffuseLights>("DiffuseLights");
    Engine::ComponentRegistry::Register<RimLights>("RimLights");
    Engine::ComponentRegistry::Register<FakeLightConsumerProxy>("FakeLightConsumerProxy");
    Engine::ComponentRegistry::Register<FightDirectionalLightSetup>("FightDirectionalLightSetup");
}

}  // namespace Velmora::Rendering
