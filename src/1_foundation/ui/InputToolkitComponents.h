#pragma once

namespace Velmora::UI {

// Makes the scene components of the input toolkit known to scene layouts by type name:
// "InputContext", "AdvancedStandaloneInputModule", "InputReceiver", "SwipeListener",
// "LocalSwipeReceiver", "VirtualCursor", "VirtualCursorEventTarget", "MouseFeedback",
// "InputContextUI", "FirstExpeditionInputContextUI", "UINavigationGroup", "UINavSelector",
// "SelectableListenerUI", "ShowUpon", "ShowControlOnSelect" and "InputImage".
void RegisterInputToolkitComponents();

}  // namespace Velmora::UI
