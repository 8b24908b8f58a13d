#include "tools/ToolsComponents.h"

#include "engine/ComponentRegistry.h"
#include "tools/DeviceOrientationManager.h"
#include "tools/ShowByStore.h"
#include "tools/WwiseEventBehaviour.h"

namespace Velmora::Tools {

void RegisterToolsComponents() {
    Engine::ComponentRegistry::Register<Audio::WwiseEventBehaviour>("WwiseEventBehaviour");
    Engine::ComponentRegistry::Register<ShowByStore>("ShowByStore");
    Engine::ComponentRegistry::Register<DeviceOrientationManager>("DeviceOrientationManager");
}

}  // namespace Velmora::Tools
