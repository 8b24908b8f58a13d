#pragma once

namespace Velmora::Tools {

// Makes the scene components of the foundation utilities known to scene layouts by type name:
// "WwiseEventBehaviour", "ShowByStore", "UITranslate", "DeviceOrientationManager", "ObjectDisabler",
// "ObjectRemover", "GameObjectIdentifier", "NormalDebugger", "FpsRecorderMB"; and the animator
// state behaviour "StateBehaviourParameterChange".
void RegisterToolsComponents();

}  // namespace Velmora::Tools
