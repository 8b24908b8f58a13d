/*
 * Ties the tools' component types to the text names they are registered under. One call fills two
 * engine registries: one for components, one for animator state behaviours. The call has to come
 * before anything looks these types up by name.
 */
#include "tools/ToolsComponents.h"

#include "engine/AnimatorStateBehaviourRegistry.h"
#include "engine/ComponentRegistry.h"
#include "tools/AudioSource.h"
#include "tools/DeviceOrientationManager.h"
#include "tools/FpsRecorderMB.h"
#include "tools/GameObjectIdentifier.h"
#include "tools/NormalDebugger.h"
#include "tools/ObjectDisabler.h"
#include "tools/ObjectRemover.h"
#include "tools/ShowByStore.h"
#include "tools/StateBehaviourParameterChange.h"
#include "tools/UITranslate.h"
#include "tools/WwiseEventBehaviour.h"

namespace Velmora::Tools {

void RegisterToolsComponents() {
    // Each name is the class name without its namespace, even for types from nested namespaces
    // such as Audio or Profiling. It is a plain literal, so renaming a class leaves its registered
    // name as it was.
    Engine::ComponentRegistry::Register<Audio::WwiseEventBehaviour>("WwiseEventBehaviour");
    Engine::ComponentRegistry::Register<Audio::AudioSource>("AudioSource");
    Engine::ComponentRegistry::Register<ShowByStore>("ShowByStore");
    Engine::ComponentRegistry::Register<Internationalization::UITranslate>("UITranslate");
    Engine::ComponentRegistry::Register<DeviceOrientationManager>("DeviceOrientationManager");
    Engine::ComponentRegistry::Register<ObjectDisabler>("ObjectDisabler");
    Engine::ComponentRegistry::Register<ObjectRemover>("ObjectRemover");
    Engine::ComponentRegistry::Register<GameObjectIdentifier>("GameObjectIdentifier");
    Engine::ComponentRegistry::Register<NormalDebugger>("NormalDebugger");
    Engine::ComponentRegistry::Register<Profiling::FpsRecorderMB>("FpsRecorderMB");
    // A state behaviour goes to its own registry, not to the component one.
    Engine::AnimatorStateBehaviourRegistry::Register<StateBehaviourParameterChange>(
        "StateBehaviourParameterChange");
}

}  // namespace Velmora::Tools
