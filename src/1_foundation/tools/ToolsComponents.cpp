/*
 * Binds component types to the text names that scene layouts use, and one state behaviour to its
 * name in a separate animator registry. Everything happens in a single function that keeps no
 * state of its own.
 */
#include "1_foundation/tools/ToolsComponents.h"

#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/tools/AudioSource.h"
#include "1_foundation/tools/DeviceOrientationManager.h"
#include "1_foundation/tools/FpsRecorderMB.h"
#include "1_foundation/tools/GameObjectIdentifier.h"
#include "1_foundation/tools/NormalDebugger.h"
#include "1_foundation/tools/ObjectDisabler.h"
#include "1_foundation/tools/ObjectRemover.h"
#include "1_foundation/tools/ShowByStore.h"
#include "1_foundation/tools/StateBehaviourParameterChange.h"
#include "1_foundation/tools/UITranslate.h"
#include "1_foundation/tools/WwiseEventBehaviour.h"

namespace Velmora::Tools {

// The strings are spelled out by hand and do not follow a renamed class. Changing one changes the
// name a layout has to use, while renaming only the C++ type leaves layouts alone.
void RegisterToolsComponents() {
    // Names carry no namespace, so types from Audio, Internationalization and Profiling share one
    // set of names with the rest and need distinct ones.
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
    Engine::AnimatorStateBehaviourRegistry::Register<StateBehaviourParameterChange>(
        "StateBehaviourParameterChange");
}

}  // namespace Velmora::Tools
