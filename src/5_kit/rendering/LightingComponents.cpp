/*
 * Registers the lighting components under their names in one call, so that start-up code needs no
 * include for each of them.
 */
#include "5_kit/rendering/LightingComponents.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "5_kit/rendering/DiffuseLights.h"
#include "5_kit/rendering/FakeLight.h"
#include "5_kit/rendering/FakeLightConsumerProxy.h"
#include "5_kit/rendering/FightDirectionalLightSetup.h"
#include "5_kit/rendering/MaterialPropertyBlockConsumer.h"
#include "5_kit/rendering/MaterialPropertyBlockGroup.h"
#include "5_kit/rendering/RimLights.h"

namespace Velmora::Rendering {

// The strings are keys of their own: renaming a class does not change its key.
// GradientTextureAnimation and LayerOrder are not covered here, as each has its own Register().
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
